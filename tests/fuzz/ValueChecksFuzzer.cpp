#include "core/snmp/ValueChecks.h"
#include "core/update/ValidIp.h"

#include <QString>
#include <cstdlib>

// The three checks of typed addresses and OIDs, over the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const int oid = checkOid(text);
    if (oid < OidCheck::Valid || oid > OidCheck::EmptyOid)
        std::abort();
    // A valid address gives the same bytes either way.
    const std::optional<std::array<quint8, 4>> bytes = parseIpAddress(text);
    if (bytes && *bytes != ipAddressBytesOrZero(text))
        std::abort();
    splitIpAddress(text);
    return 0;
}
