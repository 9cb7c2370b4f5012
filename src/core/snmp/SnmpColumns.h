#pragma once

#include "core/snmp/GridTable.h"

#include <QString>
#include <QStringList>

struct SnmpByteCounts;

// The columns of the SNMP access table: 513 rows (the header and the 512 rules) by 16 columns,
// the row number first and then one column per attribute of a rule, in document order.
namespace SnmpColumns {

enum Column : int {
    Number = 0,
    Enable,
    IpAddress,
    Version,
    Community,
    Oid,
    Type,
    Mode,
    OnChange,
    OnCommand, // kept hidden by the editor, loaded and saved all the same
    OnTimer,
    Time,
    Position,
    NumBytes,
    ConvertFrom,
    Mnemonic,
    Count
};

constexpr int RuleRows = 512;
constexpr int RowCount = RuleRows + 1;
constexpr int AttributeCount = Count - 1;

// The document attribute of a data column, columns 1 to 15.
QString attributeName(int column);
// The catalog entries of the column headers, columns 0 to 15.
int headerEntry(int column);
// The catalog entries of the hints, one per column the user sees, in display order.
const QVector<int> &hintEntries();
int columnWidth(int column);

// A table of the right shape, with each column's editor and the fixed choices. The Position
// choices depend on the byte counts and are set at each opening.
GridTable createTable();

// The state of every rule row when the editor opens: its number, Enable ticked, the rest empty.
void resetRows(GridTable &table);

// A table as the editor holds it before it reads the document: every row reset, the Position
// choices those of `counts`.
GridTable openedTable(const SnmpByteCounts &counts);

} // namespace SnmpColumns
