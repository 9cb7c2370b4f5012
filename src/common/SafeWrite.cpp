#include "common/SafeWrite.h"

#include "common/Errors.h"

#include <QSaveFile>

void writeFileAtomically(const QString &filePath, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(filePath, QStringLiteral("write"), file.errorString());
    if (!write(file) || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileError(filePath, QStringLiteral("write"), reason);
    }
    if (!file.commit())
        throw FileError(filePath, QStringLiteral("write"), file.errorString());
}
