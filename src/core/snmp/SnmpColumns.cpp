#include "core/snmp/SnmpColumns.h"

#include <array>

namespace SnmpColumns {

namespace {

struct ColumnInfo
{
    const char *attribute;
    int headerEntry;
    int width;
    GridTable::Editor editor;
};

using E = GridTable::Editor;

const std::array<ColumnInfo, Count> Columns = {{
    {"", 193, 40, E::Fixed},                             // "N"
    {"Enable", 194, 50, E::CheckBox},                    // "Enable"
    {"IP_Address", 195, 90, E::Text},                    // "IP Address"
    {"Version", 196, 60, E::DropDownList},               // "Version"
    {"Community_String", 197, 106, E::EditableDropDown}, // "Community Name"
    {"OID", 198, 100, E::Text},                          // "OID"
    {"Type", 199, 65, E::DropDownList},                  // "Type"
    {"Mode", 200, 65, E::DropDownList},                  // "Mode"
    {"On_Change", 201, 75, E::CheckBox},                 // "OnChange"
    {"On_Command", 202, 50, E::CheckBox},                // "OnCMD"
    {"On_Timer", 203, 65, E::CheckBox},                  // "OnTimer"
    {"Time", 204, 65, E::Text},                          // "Time"
    {"Position", 205, 75, E::DropDownList},              // "Position"
    {"Number_Bytes", 206, 75, E::Text},                  // "Num Bytes"
    {"ConvertFrom", 269, 95, E::DropDownList},           // "Convertion"
    {"Mnemonic", 207, 90, E::Text},                      // "Mnemonic"
}};

} // namespace

QString attributeName(int column)
{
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
    static const QVector<int> entries = {208, 209, 210, 211, 212, 213, 214, 215, 217, 218, 219, 220, 270, 221};
    return entries;
}

int columnWidth(int column)
{
    return Columns[column].width;
}

GridTable createTable()
{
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
    for (int row = 1; row < table.rowCount(); ++row) {
        table.setCell(row, Number, QString::number(row));
        table.setCell(row, Enable, GridTable::Checked);
        for (int column = Enable + 1; column < table.columnCount(); ++column)
            table.setCell(row, column, QString());
    }
}

} // namespace SnmpColumns
