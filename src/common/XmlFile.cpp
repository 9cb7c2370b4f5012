/*
 * Loads and parses XML through QDom, turning a file that cannot be opened into FileError and a
 * parse failure into XmlParseError with the line, column and message QDom reports. The path given
 * to the parser is used only in those messages.
 */
#include "common/XmlFile.h"

#include "common/Errors.h"

#include <QFile>

QDomDocument parseXmlDocument(QIODevice &device, const QString &filePathForMessages)
{
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&device, &message, &line, &column))
        throw XmlParseError(filePathForMessages, line, column, message);
    return document;
}

QDomDocument loadXmlDocument(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(filePath, QStringLiteral("open"), file.errorString());
    return parseXmlDocument(file, filePath);
}

QDomElement firstTopLevelElement(const QDomDocument &document)
{
    // A document with no element at top level, such as an empty one, gives a null element.
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            return node.toElement();
    }
    return {};
}
