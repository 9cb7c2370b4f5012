#pragma once

#include <QDomDocument>
#include <QString>

class QIODevice;

// Reads a whole XML document. Throws XmlParseError when it is not well-formed and FileError when
// the file cannot be opened.
QDomDocument loadXmlDocument(const QString &filePath);
QDomDocument parseXmlDocument(QIODevice &device, const QString &filePathForMessages);

// The first element among the document's top-level nodes: a declaration, comment or processing
// instruction before it is passed over, as any XML tool may have added one.
QDomElement firstTopLevelElement(const QDomDocument &document);
