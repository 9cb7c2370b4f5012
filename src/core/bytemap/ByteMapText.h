#pragma once

#include "core/bytemap/ByteMapAnalysis.h"

#include <QString>

class MessageCatalog;

// The texts of the byte map, from the message catalog.
namespace ByteMapText {

QString severity(ByteMapFinding::Severity severity, const MessageCatalog &catalog);
QString what(ByteMapFinding::Kind kind, const MessageCatalog &catalog);
// "3" or "3..7".
QString byteRange(int firstByte, int lastByte);
// One line: severity, rows, bytes, what.
QString finding(const ByteMapFinding &finding, const MessageCatalog &catalog);
// The findings of one severity (or of one kind as well), one a line, for a message box: at most
// `maxLines`, the rest said by "...".
QString findingLines(const ByteMapResult &result, ByteMapFinding::Severity severity,
                     std::optional<ByteMapFinding::Kind> kind, const MessageCatalog &catalog, int maxLines = 20);
// Row, mnemonic, agent and OID of a rule.
QString ruleHint(const MappedRule &rule, const MessageCatalog &catalog);
QString areaTitle(const ByteMapArea &area, const MessageCatalog &catalog);
QString counts(const ByteMapResult &result, const MessageCatalog &catalog);

} // namespace ByteMapText
