#include "core/common/XmlFile.h"

#include "core/common/Errors.h"
#include "core/common/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>

namespace {

[[noreturn]] void refuse(const QXmlStreamReader &xml, const QString &filePath, const QString &reason)
{
    throw XmlParseError(filePath, int(xml.lineNumber()), int(xml.columnNumber()), reason);
}

QByteArray readAtMost(QIODevice &device, const QString &filePath)
{
    const QByteArray bytes = device.read(XmlLimits::MaxDocumentBytes + 1);
    if (bytes.size() > XmlLimits::MaxDocumentBytes)
        throw XmlParseError(filePath, 0, 0,
                            QStringLiteral("the document is larger than %1 bytes, the most this program reads")
                                .arg(XmlLimits::MaxDocumentBytes));
    return bytes;
}

// The stream reader checks an element's attributes for duplicates pair by pair before it hands
// over the element, so one with 100,000 of them takes half a minute; they are counted on the bytes
// first. Comments, CDATA sections, instructions and declarations are passed over; an apostrophe or
// quote opens a value in which "=" and ">" do not count. Returns the offset of the first tag with
// too many, or -1.
qsizetype tagWithTooManyAttributes(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    const auto skipPast = [&](qsizetype from, const char *end) {
        const qsizetype found = bytes.indexOf(end, from);
        return found < 0 ? size : found + qsizetype(std::strlen(end));
    };
    const auto startsAt = [&](qsizetype from, const char *text) {
        const qsizetype length = qsizetype(std::strlen(text));
        return from + length <= size && std::memcmp(bytes.constData() + from, text, length) == 0;
    };
    qsizetype i = bytes.indexOf('<');
    while (i >= 0 && i < size) {
        const qsizetype tag = i;
        if (startsAt(tag, "<!--")) {
            i = skipPast(tag + 4, "-->");
        } else if (startsAt(tag, "<![CDATA[")) {
            i = skipPast(tag + 9, "]]>");
        } else if (startsAt(tag, "<?")) {
            i = skipPast(tag + 2, "?>");
        } else {
            int equals = 0;
            char quote = 0;
            int brackets = 0; // a declaration's internal subset holds ">" of its own
            for (i = tag + 1; i < size; ++i) {
                const char c = bytes[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '[') {
                    ++brackets;
                } else if (c == ']') {
                    --brackets;
                } else if (c == '=' && ++equals > XmlLimits::MaxAttributesPerElement) {
                    return tag;
                } else if (c == '>' && brackets <= 0) {
                    break;
                }
            }
        }
        i = bytes.indexOf('<', i);
    }
    return -1;
}

QString tooManyAttributesText()
{
    return QStringLiteral("an element has more than %1 attributes, the most this program reads")
        .arg(XmlLimits::MaxAttributesPerElement);
}

bool hasInternalSubset(const QXmlStreamReader &xml)
{
    return !xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty() ||
           xml.text().contains(QLatin1Char('['));
}

// A streaming pass over the whole document that enforces the limits before any tree is built.
// Returns whether the document has more rows than are read; given a writer, it copies the document
// up to the last row read and from the root's end on.
bool passWithinLimits(const QByteArray &bytes, const QString &filePath, QXmlStreamWriter *writer)
{
    if (const qsizetype tag = tagWithTooManyAttributes(bytes); tag >= 0) {
        const qsizetype lineStart = bytes.lastIndexOf('\n', tag) + 1;
        throw XmlParseError(filePath, int(bytes.left(tag).count('\n') + 1), int(tag - lineStart + 1),
                            tooManyAttributesText());
    }
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false); // as the tree is built
    int depth = 0;
    int rows = 0;
    int elements = 0;
    bool cut = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD && hasInternalSubset(xml))
            refuse(xml, filePath, QStringLiteral("a document type declaration with an internal subset is not read"));
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > XmlLimits::MaxDepth)
                refuse(xml, filePath,
                       QStringLiteral("elements nest deeper than %1 levels, the most this program reads")
                           .arg(XmlLimits::MaxDepth));
            if (xml.attributes().size() > XmlLimits::MaxAttributesPerElement)
                refuse(xml, filePath, tooManyAttributesText());
            if (depth == 2 && ++rows > XmlLimits::MaxRows)
                cut = true;
            if (!cut && ++elements > XmlLimits::MaxElementsRead)
                refuse(xml, filePath,
                       QStringLiteral("the document holds more than %1 elements, the most this program reads")
                           .arg(XmlLimits::MaxElementsRead));
        }
        const bool keep = !cut || depth == 0 || (depth == 1 && token == QXmlStreamReader::EndElement);
        if (writer && keep && token != QXmlStreamReader::Invalid)
            writer->writeCurrentToken(xml);
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (xml.hasError()) // the tree builder reads the same way and gives the same message
        refuse(xml, filePath, xml.errorString());
    return cut;
}

// An ordinary document comes back as it was; one with more rows than are read comes back as a
// copy that ends after the last row read, so the tree never holds the rest.
QByteArray withinLimits(const QByteArray &bytes, const QString &filePath)
{
    if (!passWithinLimits(bytes, filePath, nullptr))
        return bytes;
    QByteArray copy;
    QXmlStreamWriter writer(&copy);
    passWithinLimits(bytes, filePath, &writer);
    return copy;
}

} // namespace

QByteArray boundedXmlBytes(QIODevice &device, const QString &filePathForMessages)
{
    return withinLimits(readAtMost(device, filePathForMessages), filePathForMessages);
}

QDomDocument parseXmlDocument(QIODevice &device, const QString &filePathForMessages)
{
    const QByteArray bytes = boundedXmlBytes(device, filePathForMessages);
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, &message, &line, &column))
        throw XmlParseError(filePathForMessages, line, column, message);
    return document;
}

QDomDocument loadXmlDocument(const QString &filePath)
{
    QFile file;
    openRegularFile(file, filePath);
    return parseXmlDocument(file, filePath);
}

QDomElement firstTopLevelElement(const QDomDocument &document)
{
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            return node.toElement();
    }
    return {};
}
