#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

class GridTable;
class QIODevice;

// SNMP_Manager.xml: the SNMP access table of one configuration, one `row` element per rule
// with the 15 attributes of the table's data columns.
class SnmpManagerDocument
{
public:
    static inline const QString RootName = QStringLiteral("SNMP_Agent_Access");
    static inline const QString RowName = QStringLiteral("row");
    static inline const QString VersionComment = QStringLiteral("SW_VERSION = 1.000");
    static constexpr int MaxRows = 512;

    // One rule as the file holds it: the 15 attribute texts in table order, an absent one empty.
    struct Row
    {
        std::array<std::optional<QString>, 15> values;
        std::optional<QString> attribute(const QString &name) const;
    };

    // The 15 attribute names in table order (data columns 1 to 15).
    static const QStringList &attributeNames();
    // What the editor puts in the cell of an absent attribute, by index into attributeNames().
    static QString defaultValue(int attributeIndex);

    // The rows in document order, at most MaxRows. Only element children of the root are rows:
    // a comment or processing instruction inside it is no rule. A missing file has no rows; one
    // that is not well-formed throws XmlParseError, one that cannot be opened FileError.
    static QVector<Row> read(const QString &filePath);
    static QVector<Row> parse(QIODevice &device, const QString &filePathForMessages);

    // Fills table rows 1, 2, ... with the rows read, absent attributes taking their defaults.
    // Rows beyond the table are ignored; the other table rows are left as they are.
    static void loadInto(const QVector<Row> &rows, GridTable &table);

    // The rows a save keeps: the unbroken run from row 1 down to the first row whose IP address,
    // trimmed as RuleRows trims, is empty, and never more than MaxRows.
    static int savedRowCount(const GridTable &table);
    // The first row after that run that still holds data (the row without an IP address
    // included), which a save would drop; 0 when none.
    static int firstDroppedRow(const GridTable &table);

    // write() returns false when the device failed or a cell holds a character XML 1.0 cannot
    // hold, in which case what was written is not a document. save() replaces the file only when
    // everything was written and throws FileError naming the file and why.
    static bool write(const GridTable &table, QIODevice &device);
    static void save(const GridTable &table, const QString &filePath);

    // The first saved cell whose text XML 1.0 cannot hold, as "row R, column NAME"; empty if none.
    static QString firstUnwritableCell(const GridTable &table);
};
