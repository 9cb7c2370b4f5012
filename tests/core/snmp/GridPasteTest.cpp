/*
 * Checks how GridPaste::plan lays tab-separated, CSV-quoted text over the SNMP grid from a start
 * cell. Fields follow the columns the editor shows, and each value goes through the same
 * acceptance as typing. The plan either lists every cell change, or holds a single error with its
 * line, field and message and no changes. It also counts the rows whose existing texts a paste
 * would replace.
 */
#include "core/snmp/GridPaste.h"
#include "core/lang/Msg.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"

#include <gtest/gtest.h>

namespace {

using namespace SnmpColumns;

// The columns the editor shows: all data columns but the hidden On_Command.
QVector<int> shownColumns()
{
    // Column 0 is left out, along with OnCommand.
    QVector<int> columns;
    for (int column = 1; column < Count; ++column) {
        if (column != OnCommand)
            columns.append(column);
    }
    return columns;
}

// One parameterised case. changes lists the expected changes in order, and a non-zero errorLine
// means the plan must fail instead.
struct PasteCase
{
    const char *name;
    int startRow;
    int startColumn;
    const char *text;
    std::vector<std::tuple<int, int, const char *>> changes; // row, column, text
    int errorLine = 0;                                       // 0: no error
    int errorColumn = 0;
    int errorMessage = 0;
};

// Lets gtest print a case by its name in failure output.
std::ostream &operator<<(std::ostream &out, const PasteCase &c)
{
    return out << c.name;
}

// In HiddenColumnSkipped, OnCommand is left out, so the second field lands in OnTimer.
// PastTheLastRow starts at row 511, so its third line would need row 513. PastTheLastColumn fills
// ConvertFrom and the column after it, which leaves the third field no column.
// SameValueChangesNothing pastes the text that row 2 already holds.
const PasteCase PasteCases[] = {
    {"TwoRowsTwoColumns",
     3,
     IpAddress,
     "10.0.0.1\t2\n10.0.0.2\t3\n",
     {{3, IpAddress, "10.0.0.1"}, {3, Version, "2"}, {4, IpAddress, "10.0.0.2"}, {4, Version, "3"}}},
    {"CrLfAndNoLastLineEnd", 3, Mnemonic, "a\r\nb", {{3, Mnemonic, "a"}, {4, Mnemonic, "b"}}},
    {"HiddenColumnSkipped", 1, OnChange, "true\t0\t250", {{1, OnChange, "Y"}, {1, OnTimer, "N"}, {1, Time, "250"}}},
    {"ChoicesAsTheListSpellsThem", 1, Type, " int \tget", {{1, Type, "Int"}, {1, Mode, "Get"}}},
    {"QuotedFieldWithTabAndQuote", 1, Mnemonic, "\"Pump \"\"A\"\"\tleft\"", {{1, Mnemonic, "Pump \"A\"\tleft"}}},
    {"SameValueChangesNothing", 2, Mnemonic, "kept", {}},
    {"EmptyTextChangesNothing", 1, IpAddress, "", {}},
    {"PastTheLastRow", 511, Mnemonic, "a\nb\nc", {}, 3, 1, Msg::PastePastLastRow},
    {"PastTheLastColumn", 1, ConvertFrom, "None\ttag\textra", {}, 1, 3, Msg::PastePastLastColumn},
    {"ValueNotAmongTheChoices", 1, Mode, "Get\nFetch", {}, 2, 1, Msg::CellValueRefused},
    {"CheckBoxWord", 1, OnTimer, "Y\nyes", {}, 2, 1, Msg::CellValueRefused},
    {"UnbalancedQuote", 1, Mnemonic, "a\n\"b\nc", {}, 2, 1, Msg::CsvUnclosedQuote},
    // A quoted line break makes the next record start two lines further down.
    {"LineAfterAQuotedBreak", 1, Mnemonic, "\"a\nb\"\n\"c\"\td", {}, 3, 2, Msg::PastePastLastColumn},
};

class GridPasteTest : public ::testing::TestWithParam<PasteCase>
{
};

TEST_P(GridPasteTest, LaysTheTextOverTheShownColumnsOrNamesWhereItDoesNotFit)
{
    const PasteCase &c = GetParam();
    GridTable table = createTable();
    resetRows(table);
    // Row 2's mnemonic gives SameValueChangesNothing something to match.
    table.setCell(2, Mnemonic, QStringLiteral("kept"));
    const GridPaste::Plan plan =
        GridPaste::plan(table, QString::fromUtf8(c.text), c.startRow, c.startColumn, shownColumns());
    if (c.errorLine) {
        ASSERT_TRUE(plan.error.has_value());
        EXPECT_EQ(plan.error->line, c.errorLine);
        EXPECT_EQ(plan.error->column, c.errorColumn);
        EXPECT_EQ(plan.error->message, c.errorMessage);
        // A failed plan carries no partial changes.
        EXPECT_TRUE(plan.changes.isEmpty());
        return;
    }
    ASSERT_FALSE(plan.error.has_value()) << plan.error->what.toStdString();
    ASSERT_EQ(plan.changes.size(), qsizetype(c.changes.size()));
    for (std::size_t i = 0; i < c.changes.size(); ++i) {
        const auto &[row, column, text] = c.changes[i];
        EXPECT_EQ(plan.changes[qsizetype(i)].row, row) << i;
        EXPECT_EQ(plan.changes[qsizetype(i)].column, column) << i;
        EXPECT_EQ(plan.changes[qsizetype(i)].text, QString::fromUtf8(text)) << i;
    }
    // Only row 2 holds text, and the one case that reaches it pastes the same value, so nothing
    // counts as overwritten.
    EXPECT_EQ(plan.overwrittenRows, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, GridPasteTest, ::testing::ValuesIn(PasteCases),
                         [](const ::testing::TestParamInfo<PasteCase> &info) { return info.param.name; });

TEST(GridPasteOverwriteTest, CountsTheRowsWhoseTextsWouldBeReplaced)
{
    GridTable table = createTable();
    resetRows(table);
    table.setCell(2, Mnemonic, QStringLiteral("old"));
    table.setCell(3, Mnemonic, QStringLiteral("same"));
    table.setCell(4, Mnemonic, QStringLiteral("   "));
    table.setCell(5, OnTimer, QStringLiteral("Y"));
    table.setCell(6, Mnemonic, QStringLiteral("also old"));
    // Row 1 is empty, row 3 keeps its text, row 4 holds blanks only, row 5 only a tick.
    const GridPaste::Plan plan = GridPaste::plan(table, u"n1\nn2\nsame\nn4\nn5\nn6", 1, Mnemonic, shownColumns());
    ASSERT_FALSE(plan.error.has_value());
    EXPECT_EQ(plan.overwrittenRows, 2);
    EXPECT_EQ(plan.firstOverwrittenRow, 2);
    EXPECT_EQ(plan.changes.size(), 5);
}

} // namespace
