/*
 * Parses arbitrary bytes as Tarsido.xml settings and writes any accepted result back out. A
 * TarsidoError counts as an accepted rejection, while any other exception or crash reaches the
 * fuzzer.
 */
#include "core/common/Errors.h"
#include "core/program/SettingsFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    try {
        const ProgramSettings settings = SettingsFile::parse(buffer, QStringLiteral("Tarsido.xml"));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        SettingsFile::write(settings, out);
    } catch (const TarsidoError &) {
    }
    return 0;
}
