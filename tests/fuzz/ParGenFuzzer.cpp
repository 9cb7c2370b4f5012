/*
 * Parses arbitrary bytes as a ParGen.xml document and reads every known element with its default.
 * A TarsidoError counts as an accepted rejection, while any other exception or crash reaches the
 * fuzzer.
 */
#include "core/common/Errors.h"
#include "core/params/ParGenDocument.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    try {
        const ParGenDocument document = ParGenDocument::parse(buffer, QStringLiteral("ParGen.xml"));
        for (const QString &name : ParGenDocument::elementNames())
            document.textOrDefault(name);
    } catch (const TarsidoError &) {
    }
    return 0;
}
