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
    quint8 b1 = 7, b2 = 7, b3 = 7, b4 = 7;
    parseIpAddress(text, b1, b2, b3, b4);
    QString ip1, ip2, ip3, ip4;
    splitIpAddress(text, ip1, ip2, ip3, ip4);
    return 0;
}
