/*
 * Decodes arbitrary bytes as UTF-8 and passes them to both version helpers, discarding the results
 * so that only crashes count.
 */
#include "core/lang/VersionCheck.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    VersionCheck::versionNumber(reply);
    VersionCheck::isNewerVersion(reply);
    return 0;
}
