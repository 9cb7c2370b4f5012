/*
 * Keeps one fixed table of per-column facts, indexed by Column, and builds the editor's GridTable
 * from it. createTable sets the shape, the editor of each column and the fixed drop-down choices.
 * openedTable adds the Position choices that depend on the byte counts and then resets every rule
 * row. The lookup functions read the same array, so names, headers and widths always come from one
 * place.
 */
#include "core/snmp/SnmpColumns.h"
#include "core/lang/Msg.h"
#include "core/snmp/SnmpByteCounts.h"

#include <array>

namespace SnmpColumns {

namespace {

// The attribute name (empty for the row-number column), the message catalog entry of the header,
// the width and the cell editor.
struct ColumnInfo
{
    const char *attribute;
    int headerEntry;
    int width;
    GridTable::Editor editor;
};

using E = GridTable::Editor;

// Entries must stay in the order of the Column enum, since every lookup indexes this array by
// column number.
const std::array<ColumnInfo, Count> Columns = {{
    {"", Msg::ColumnNumber, 40, E::Fixed},
    {"Enable", Msg::ColumnEnable, 50, E::CheckBox},
    {"IP_Address", Msg::ColumnIpAddress, 90, E::Text},
    {"Version", Msg::ColumnVersion, 60, E::DropDownList},
    {"Community_String", Msg::ColumnCommunity, 106, E::EditableDropDown},
    {"OID", Msg::ColumnOid, 100, E::Text},
    {"Type", Msg::ColumnType, 65, E::DropDownList},
    {"Mode", Msg::ColumnMode, 65, E::DropDownList},
    {"On_Change", Msg::ColumnOnChange, 75, E::CheckBox},
    {"On_Command", Msg::ColumnOnCommand, 50, E::CheckBox},
    {"On_Timer", Msg::ColumnOnTimer, 65, E::CheckBox},
    {"Time", Msg::ColumnTime, 65, E::Text},
    {"Position", Msg::ColumnPosition, 75, E::DropDownList},
    {"Number_Bytes", Msg::ColumnNumBytes, 75, E::Text},
    {"ConvertFrom", Msg::ColumnConversion, 95, E::DropDownList},
    {"Mnemonic", Msg::ColumnMnemonic, 90, E::Text},
}};

} // namespace

QString attributeName(int column)
{
    // There is no range check, so the column must be 0..Count-1; column 0 gives an empty name.
    return QString::fromLatin1(Columns[column].attribute);
}

int headerEntry(int column)
{
    return Columns[column].headerEntry;
}

const QVector<int> &hintEntries()
{
    // Enable, IP Address, Version, Community Name, OID, Type, Mode, OnChange, OnTimer, Time,
    // Position, Num Bytes, Convertion, Mnemonic: OnCMD is hidden and has none.
    static const QVector<int> entries = {Msg::EnableColumnHint,     Msg::IpAddressColumnHint, Msg::VersionColumnHint,
                                         Msg::CommunityColumnHint,  Msg::OidColumnHint,       Msg::TypeColumnHint,
                                         Msg::ModeColumnHint,       Msg::OnChangeColumnHint,  Msg::OnTimerColumnHint,
                                         Msg::TimeColumnHint,       Msg::PositionColumnHint,  Msg::NumBytesColumnHint,
                                         Msg::ConversionColumnHint, Msg::MnemonicColumnHint};
    // Fourteen entries for fifteen data columns, because On_Command has no hint, so an index into
    // this list is a display position, not a Column value.
    return entries;
}

int columnWidth(int column)
{
    return Columns[column].width;
}

GridTable createTable()
{
    // Row 0 is the header, so the rule rows are 1..512.
    GridTable table(RowCount, Count);
    for (int column = 0; column < Count; ++column)
        table.setEditor(column, Columns[column].editor);
    table.setChoices(Version, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    table.setChoices(Community, {QStringLiteral("Public"), QStringLiteral("Private")});
    table.setChoices(Type, {QStringLiteral("String"), QStringLiteral("Int")});
    table.setChoices(Mode, {QStringLiteral("Get"), QStringLiteral("Set"), QStringLiteral("Trap")});
    table.setChoices(ConvertFrom, {QStringLiteral("None"), QStringLiteral("Float"), QStringLiteral("Float * 10"),
                                   QStringLiteral("Float * 100")});
    return table;
}

void resetRows(GridTable &table)
{
    // Starts at 1 so the header row is left alone; each row's Number cell shows its own index.
    for (int row = 1; row < table.rowCount(); ++row) {
        table.setCell(row, Number, QString::number(row));
        table.setCell(row, Enable, GridTable::Checked);
        // Every column after Enable gets an empty text, the check-box columns included.
        for (int column = Enable + 1; column < table.columnCount(); ++column)
            table.setCell(row, column, QString());
    }
}

GridTable openedTable(const SnmpByteCounts &counts)
{
    GridTable table = createTable();
    table.setChoices(Position, counts.positionChoices());
    resetRows(table);
    return table;
}

} // namespace SnmpColumns
