/*
 * Writes each fuzz input to a file and builds a configuration image twice: once with the input as
 * the first document and a missing file as the second, then the other way round. A build may
 * refuse its input by throwing TarsidoError, which is caught and ignored. A build that succeeds
 * must give exactly 67584 bytes, or the run aborts; any other exception reaches the fuzzer.
 */
#include "core/common/Errors.h"
#include "core/image/ConfigurationImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

// The loaders read files, so each input becomes both documents of a configuration in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString documentPath = folder.filePath(QStringLiteral("document.xml"));
    // This file is never written here, so in each build one of the two documents is absent.
    const QString missingPath = folder.filePath(QStringLiteral("missing.xml"));
    QFile file(documentPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    for (const bool asParameters : {true, false}) {
        ConfigurationImage image;
        try {
            image.buildImage(asParameters ? documentPath : missingPath, asParameters ? missingPath : documentPath);
            // Every image that builds must have this one size, whatever the input held.
            if (image.bytes().size() != 67584)
                std::abort();
        } catch (const TarsidoError &) {
        }
    }
    return 0;
}
