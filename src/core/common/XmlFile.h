#pragma once

#include <QDomDocument>
#include <QString>

class QIODevice;

// What this program reads of any XML document. Every real document is far inside these: the
// largest SNMP table is about 150 KB and no document nests deeper than three levels or holds more
// than 21 attributes on one element. A document past a limit is refused as not well-formed, so
// a small hostile file cannot take minutes or gigabytes.
namespace XmlLimits {
constexpr qint64 MaxDocumentBytes = 4 * 1024 * 1024;
constexpr int MaxDepth = 32;
constexpr int MaxAttributesPerElement = 64;
// Elements under the root past this count are checked for well-formedness only and are not read.
constexpr int MaxRows = 512;
// Elements read in all, rows and whatever they hold.
constexpr int MaxElementsRead = 16384;
} // namespace XmlLimits

// Reads a whole XML document within XmlLimits. A document type declaration with an internal
// subset (entity declarations) is refused outright: no document of ours has one, and an entity
// referenced many times is the cheapest way to make a small file expand to gigabytes.
// Throws XmlParseError when the document is not well-formed or passes a limit, and FileError when
// the file cannot be opened or is not a regular file.
QDomDocument loadXmlDocument(const QString &filePath);
QDomDocument parseXmlDocument(QIODevice &device, const QString &filePathForMessages);

// The document's bytes when they stay within XmlLimits, cut after the last row read when there
// are more rows; throws XmlParseError as parseXmlDocument does. For readers that go through the
// text with their own stream.
QByteArray boundedXmlBytes(QIODevice &device, const QString &filePathForMessages);

// The first element among the document's top-level nodes: a declaration, comment or processing
// instruction before it is passed over, as any XML tool may have added one.
QDomElement firstTopLevelElement(const QDomDocument &document);
