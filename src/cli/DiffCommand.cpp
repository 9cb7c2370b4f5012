/*
 * Compares two configuration folders or two images. Each side becomes a list of named values: a
 * folder through ConfigurationText::values with default-text column headers, an image through its
 * decoded fields. valueDifferences pairs the two lists, and the result is printed as lines or as
 * one compact JSON object. Both arguments must be of the same kind; a folder against a file is a
 * usage error.
 */
#include "cli/DiffCommand.h"

#include "core/common/Errors.h"
#include "core/config/ConfigurationText.h"
#include "core/image/ImageDecoder.h"
#include "core/image/ImageFieldTexts.h"
#include "core/image/ImageLayout.h"
#include "core/lang/MessageCatalog.h"
#include "core/snmp/SnmpColumns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The diff command has its own two-line usage, which explains what A and B may be.
const char *const Usage = "usage: tarsido-cli diff A B [--json]\n"
                          "  A and B are two configuration folders or two configuration images (bank.bin)\n";

QVector<NamedValue> imageValues(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened throws FileError, which the caller catches as a TarsidoError
    // and turns into exit code 2.
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, QStringLiteral("read"), file.errorString());
    // Anything longer than an image is not one; its size shows in the comparison.
    DecodedImage image = decodeImage(file.read(ImageLayout::ImageSize + 1));
    // The size is the file size capped at one byte past an image, so two overlong files of
    // different lengths show the same size here.
    image.size = int(qMin<qint64>(file.size(), ImageLayout::ImageSize + 1));
    return ImageFieldTexts::namedFields(image);
}

QVector<NamedValue> folderValues(const QString &folder, const MessageCatalog &catalog)
{
    // Rule columns are named by their default-text headers, so the differences name columns as the
    // editor's header does.
    return ConfigurationText::values(folder,
                                     [&catalog](int column) { return catalog.text(SnmpColumns::headerEntry(column)); });
}

QString shown(const std::optional<QString> &value)
{
    // A value present on one side only shows as "(none)" on the other.
    return value ? ConfigurationText::quoted(*value) : QStringLiteral("(none)");
}

QJsonValue jsonValue(const std::optional<QString> &value)
{
    // A missing value becomes JSON null, not an empty string.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

int runDiffCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    // --json may appear anywhere among the arguments.
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    if (arguments.size() != 2 || arguments[0].startsWith(QLatin1String("--")) ||
        arguments[1].startsWith(QLatin1String("--"))) {
        context.err << Usage;
        return CliExit::Usage;
    }
    const QFileInfo first(arguments[0]);
    const QFileInfo second(arguments[1]);
    // The kind comes from QFileInfo; a path that does not exist is neither a folder nor a file, so
    // it fails the check below.
    const bool folders = first.isDir() && second.isDir();
    const bool files = first.isFile() && second.isFile();
    if (!folders && !files) {
        context.err << "not two configuration folders or two images: " << QDir::toNativeSeparators(arguments[0]) << ", "
                    << QDir::toNativeSeparators(arguments[1]) << '\n';
        return CliExit::Usage;
    }

    QVector<ValueDifference> differences;
    try {
        if (folders) {
            MessageCatalog catalog;
            catalog.useDefaultTexts();
            differences = valueDifferences(folderValues(arguments[0], catalog), folderValues(arguments[1], catalog));
        } else {
            differences = valueDifferences(imageValues(arguments[0]), imageValues(arguments[1]));
        }
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Usage;
    }

    if (json) {
        QJsonArray list;
        for (const ValueDifference &d : differences)
            list.append(QJsonObject{{QStringLiteral("section"), d.section},
                                    {QStringLiteral("name"), d.name},
                                    {QStringLiteral("before"), jsonValue(d.before)},
                                    {QStringLiteral("after"), jsonValue(d.after)}});
        // "equal" is true exactly when no difference was found, which matches exit code 0.
        const QJsonObject result{{QStringLiteral("equal"), differences.isEmpty()},
                                 {QStringLiteral("differences"), list}};
        context.out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << '\n';
    } else {
        for (const ValueDifference &d : differences)
            context.out << d.section << ", " << d.name << ": " << shown(d.before) << " -> " << shown(d.after) << '\n';
    }
    // Exit 0 when equal and 1 when different; errors already returned 2.
    return differences.isEmpty() ? CliExit::Ok : CliExit::Failed;
}
