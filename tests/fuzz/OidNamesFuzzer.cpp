#include "core/probe/OidNames.h"
#include "core/probe/OidText.h"

#include <QString>
#include <cstdlib>

// What a user types into an OID cell or gives `tarsido-cli oid`: a name, a number or anything.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const OidNames names;
    const std::optional<QString> number = names.numberOf(text);
    // Whatever a name becomes is a number that names again.
    if (number && !OidText::parse(*number))
        std::abort();
    names.nameOf(text);
    return 0;
}
