/*
 * Checks which typed texts each SNMP grid column accepts and what it stores in their place, where
 * an empty optional means the text is refused.
 */
#include "core/snmp/GridCellInput.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"

#include <gtest/gtest.h>

namespace {

using namespace SnmpColumns;

TEST(GridCellInput, TakesWhatEachColumnCanHold)
{
    GridTable table = createTable();
    // Position is a drop-down whose choices must be set first.
    table.setChoices(Position, {"0", "1", "2"});
    const std::optional<QString> refused;
    // Check boxes take y, n, true, false, 1 or 0 in any case and with surrounding blanks, and
    // store Y or N. Drop-downs take a whole choice in any case and store the list's own spelling.
    // Free text is kept exactly as typed, including tab, CR and LF, but other control characters
    // are refused. Number, Count and -1 take nothing, and the empty text fits every editable
    // column tried.
    const struct
    {
        int column;
        QString text;
        std::optional<QString> stored;
    } cases[] = {
        {Enable, "y", "Y"},
        {Enable, "TRUE", "Y"},
        {Enable, " 1 ", "Y"},
        {Enable, "0", "N"},
        {Enable, "False", "N"},
        {Enable, "n", "N"},
        {Enable, "", ""},
        {Enable, "yes", refused},
        {Enable, "2", refused},
        {Enable, "Y N", refused},
        {OnCommand, "true", "Y"},
        {OnTimer, "\tN\t", "N"},
        {Version, "2", "2"},
        {Version, " 3 ", "3"},
        {Version, "4", refused},
        {Version, "", ""},
        {Mode, "get", "Get"},
        {Mode, "TRAP", "Trap"},
        {Mode, "Ge", refused},
        {Mode, "Gets", refused},
        {Type, "int", "Int"},
        {ConvertFrom, "float * 10", "Float * 10"},
        {ConvertFrom, "Float*10", refused},
        {Position, "1", "1"},
        {Position, "3", refused},
        {Community, "public", "public"},
        {Community, " Private ", " Private "},
        {Community, "any text", "any text"},
        {Oid, " 1.3.6 ", " 1.3.6 "},
        {Mnemonic, "a,b\r\nc \"d\"", "a,b\r\nc \"d\""},
        {IpAddress, "", ""},
        {Mnemonic, QStringLiteral("bell\u0007"), refused},
        {Community, QStringLiteral("nul\u0000"), refused},
        {Mnemonic, "tab\tand line\r\n", "tab\tand line\r\n"},
        {Number, "5", refused},
        {Count, "x", refused},
        {-1, "x", refused},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GridCellInput::accept(table, c.column, c.text), c.stored)
            << "column " << c.column << " text '" << c.text.toStdString() << "'";
}

TEST(GridCellInput, ADropDownWithoutChoicesTakesOnlyTheEmptyText)
{
    // The Position choices come from the byte counts; until they are known nothing fits.
    const GridTable table = createTable();
    // 0 is refused until Position has choices, while the empty text is still taken.
    EXPECT_EQ(GridCellInput::accept(table, Position, "0"), std::nullopt);
    EXPECT_EQ(GridCellInput::accept(table, Position, ""), QString());
}

} // namespace
