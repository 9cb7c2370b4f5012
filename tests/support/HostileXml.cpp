/*
 * Builds the hostile XML documents as byte arrays. repeated joins a piece count times into a
 * buffer reserved up front, and document picks the structure for each kind.
 */
#include "support/HostileXml.h"

#include "core/common/XmlFile.h"

namespace HostileXml {

namespace {

QByteArray repeated(const QByteArray &piece, qint64 count)
{
    QByteArray out;
    out.reserve(piece.size() * count);
    for (qint64 i = 0; i < count; ++i)
        out += piece;
    return out;
}

} // namespace

QByteArray document(Kind kind)
{
    switch (kind) {
    case Kind::EntityAmplification:
        // Expanded, the 250,000 references to a 4,000-character entity would give 1,000,000,000
        // characters.
        return "<?xml version=\"1.0\"?>\n<!DOCTYPE Conf_Settings [<!ENTITY big \"" + QByteArray(4000, 'A') +
               "\">]>\n<Conf_Settings><lastproj><projectname>" + repeated("&big;", 250000) +
               "</projectname></lastproj></Conf_Settings>\n";
    case Kind::DeepNesting:
        return repeated("<a>", 100000) + repeated("</a>", 100000);
    case Kind::ManyAttributes: {
        QByteArray row = "<SNMP_Manager><Row";
        for (int i = 0; i < 100000; ++i)
            row += " a" + QByteArray::number(i) + "=\"1\"";
        return row + "/></SNMP_Manager>";
    }
    case Kind::Oversized:
        // Each row is 40 bytes, and there is one more row than MaxDocumentBytes / 40, so the rows
        // alone already pass MaxDocumentBytes.
        return "<SNMP_Manager>" +
               repeated("<Row IP_Address=\"10.0.0.1\" Enable=\"Y\"/>\n", XmlLimits::MaxDocumentBytes / 40 + 1) +
               "</SNMP_Manager>";
    case Kind::ManyElementsInOneRow:
        return "<SNMP_Manager><Row>" + repeated("<c/>", 20000) + "</Row></SNMP_Manager>";
    case Kind::ManyRows:
        // The 4-byte rows use at most MaxDocumentBytes - 40 bytes, and the 29 bytes of wrapper
        // tags fit in the 40 left over, so the document stays within the limit.
        return "<SNMP_Manager>" + repeated("<R/>", (XmlLimits::MaxDocumentBytes - 40) / 4) + "</SNMP_Manager>";
    }
    return {};
}

} // namespace HostileXml
