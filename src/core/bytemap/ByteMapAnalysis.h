#pragma once

#include "core/bytemap/MappedRule.h"

#include <QVector>

#include <array>

struct SnmpByteCounts;

// What the rules make of the two PROFIBUS data areas: which rules occupy each byte, and the
// mapping faults the editor's own checks leave alone. Nothing here blocks a save or a build.
struct ByteMapFinding
{
    enum class Severity { Error, Warning, Note };
    enum class Kind {
        PastTheEnd,   // Position + Num Bytes beyond the area's byte count
        Overlap,      // rules that send data to the master share bytes
        SharedSource, // rules that take data from the master read the same bytes
        EmptyRule,    // Num Bytes 0
        Duplicate,    // same agent address, OID and mode
        TypeAndSize,  // an Int rule wider than a 32-bit SNMP integer
        UnusedBytes,  // bytes no rule touches
    };

    Severity severity = Severity::Note;
    Kind kind = Kind::UnusedBytes;
    MappedRule::Area area = MappedRule::Area::ToMaster;
    QVector<int> rows; // table rows, increasing
    // The bytes concerned, within the area; -1 when the finding is about rules, not bytes.
    int firstByte = -1;
    int lastByte = -1;

    bool hasBytes() const { return firstByte >= 0; }
    friend bool operator==(const ByteMapFinding &a, const ByteMapFinding &b)
    {
        return a.severity == b.severity && a.kind == b.kind && a.area == b.area && a.rows == b.rows &&
               a.firstByte == b.firstByte && a.lastByte == b.lastByte;
    }
};

struct ByteMapArea
{
    MappedRule::Area area = MappedRule::Area::ToMaster;
    int byteCount = 0;               // the count the parameters give, negative counted as 0
    QVector<QVector<int>> occupants; // per byte shown, the rows of the rules on it, increasing
};

struct ByteMapResult
{
    std::array<ByteMapArea, 2> areas; // ToMaster, then FromMaster
    QVector<ByteMapFinding> findings; // errors first, then warnings, then notes
    QVector<MappedRule> rules;        // every rule looked at, in row order

    const ByteMapArea &area(MappedRule::Area which) const { return areas[which == MappedRule::Area::ToMaster ? 0 : 1]; }
    int count(ByteMapFinding::Severity severity) const;
    // The rule of a table row, or nullptr.
    const MappedRule *rule(int row) const;
    // The rows that take part in at least one error.
    QVector<int> rowsWithErrors() const;
};

namespace ByteMapAnalysis {

// PROFIBUS DP carries at most 244 data bytes each way: the map never shows more, whatever a
// hand-edited count says, and a rule beyond them is past the end.
constexpr int MaxAreaBytes = 244;
// An SNMP INTEGER is 32 bits wide.
constexpr int IntegerBytes = 4;

ByteMapResult analyse(const QVector<MappedRule> &rules, const SnmpByteCounts &counts);

// The analysis of a configuration's two documents, with the byte counts the SNMP editor would
// take: 244 each when ParGen.xml is missing. Throws XmlParseError or FileError as their readers do.
ByteMapResult analyseDocuments(const QString &parGenPath, const QString &snmpManagerPath);

// An enabled rule whose Position and Num Bytes are numbers the map can place: at least one byte,
// at most 244, from a position not below 0. Others are left to the editor's own checks.
bool isPlaced(const MappedRule &rule);

} // namespace ByteMapAnalysis
