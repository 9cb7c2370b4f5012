/*
 * Tests the SNMP rule table check: validate walks a grid of rules and returns the first failure as
 * a catalog message, or nothing when every checked rule passes. Each test builds a table of rules
 * that pass, spoils chosen cells, and compares the exact message. A message joins the catalog's
 * row prefix, the row number and the text of the failing step, with no separator. SnmpByteCounts
 * supplies the two byte counts that bound the Position column, and the last tests cover how those
 * counts are read from a parameters document and turned into position choices.
 */
#include "core/snmp/SnmpTableCheck.h"
#include "core/lang/MessageCatalog.h"
#include "core/params/ParGenDocument.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using namespace SnmpColumns;

// The catalog's default texts are the English messages that every expected string in this file is
// compared with.
MessageCatalog englishCatalog()
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    return catalog;
}

// A rule that passes every step with both counts at 244.
void setValidRule(GridTable &table, int row)
{
    // The fourteen values fill columns 1 to 14 in order; column 0 is left as resetRows made it.
    const QStringList values = {
        "Y", "192.168.1.125", "2", "Public", "1.3.6.1.2.1.1.5.0", "Int", "Get", "N", "N", "Y", "1000", "10",
        "2", "None"};
    for (int i = 0; i < values.size(); ++i)
        table.setCell(row, i + 1, values[i]);
}

// Rows 1 to rules hold passing rules; the rows after them stay as resetRows left them.
GridTable tableWithRules(int rules)
{
    GridTable table = createTable();
    resetRows(table);
    for (int row = 1; row <= rules; ++row)
        setValidRule(table, row);
    return table;
}

// With both counts at 244, positions 0 to 243 pass, so the Position cell of 2 set by setValidRule
// is accepted.
SnmpByteCounts counts(int nbIn, int nbOut)
{
    SnmpByteCounts result;
    result.managerInputBytes = nbIn;
    result.managerOutputBytes = nbOut;
    return result;
}

// One row of the step table: the named cells are written over a passing rule in row 1.
struct StepCase
{
    const char *name;
    // Pairs of column and cell text, written in order, so a later pair wins over an earlier one
    // for the same column.
    std::vector<std::pair<int, const char *>> cells;
    const char *expected; // after "Error row 1"; nullptr when the rule passes
};

class ValidationStepTest : public ::testing::TestWithParam<StepCase>
{
};

// The message is the prefix and row number followed by the step text, so a case only states the
// part after "Error row 1".
TEST_P(ValidationStepTest, ReportsTheFirstFailingStep)
{
    const StepCase &c = GetParam();
    GridTable table = tableWithRules(1);
    for (const auto &[column, text] : c.cells)
        table.setCell(1, column, QString::fromUtf8(text));
    // Both counts at 244 keep the position bound out of the way, so only the spoiled cells can
    // fail.
    const std::optional<QString> message = validate(table, counts(244, 244), englishCatalog());
    if (!c.expected)
        EXPECT_EQ(message, std::nullopt) << c.name;
    else
        EXPECT_EQ(message, QStringLiteral("Error row 1") + QString::fromUtf8(c.expected)) << c.name;
}

const char *const BadIp = "!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)";

// Where a case spoils two cells, the expected text shows which step comes first: a bad address is
// reported before a bad OID, an empty OID before a missing timer, and a missing timer before a bad
// Time.
INSTANTIATE_TEST_SUITE_P(
    Steps, ValidationStepTest,
    ::testing::Values(
        StepCase{"valid", {}, nullptr},
        StepCase{"disabled rows are not checked", {{Enable, "N"}, {IpAddress, "999.1"}, {Oid, ""}}, nullptr},
        StepCase{"an empty Enable is not ticked", {{Enable, ""}, {Oid, "x"}}, nullptr},
        StepCase{
            "Enable is trimmed", {{Enable, " Y "}, {Oid, "x"}}, "!! OID string can contains only number and \".\""},
        StepCase{"bad address", {{IpAddress, "192.168.1"}, {Oid, "x"}}, BadIp},
        StepCase{"address not trimmed", {{IpAddress, "192.168.1.125 "}}, BadIp},
        StepCase{"oid too long",
                 {{Oid, "1111111111111111111111111111111111111111111111111111111111111111.1"}},
                 "!! OID string is too much length"},
        StepCase{"oid letter", {{Oid, "1.3.a"}}, "!! OID string can contains only number and \".\""},
        StepCase{"oid not trimmed", {{Oid, " 1.3"}}, "!! OID string can contains only number and \".\""},
        StepCase{"oid leading dot", {{Oid, ".1.3"}}, "!! OID string cannot start with a \".\""},
        StepCase{"oid trailing dot", {{Oid, "1.3."}}, "!! OID string cannot finish with a \".\""},
        StepCase{"oid double dot", {{Oid, "1..3"}}, "!! OID string cannot contains two or more consecutive \".\""},
        StepCase{
            "oid arc", {{Oid, "1.65536"}}, "!! OID string cannot contains number major of 65535 between two \".\""},
        StepCase{"empty oid", {{Oid, ""}, {Mode, "Get"}, {OnTimer, "N"}}, "!! OID string cannot be empty"},
        StepCase{
            "get without timer", {{OnTimer, "N"}, {Time, "0"}}, "!! If Mode equal to Get, OnTimer must be selected"},
        StepCase{"get with blank timer", {{OnTimer, ""}}, "!! If Mode equal to Get, OnTimer must be selected"},
        StepCase{"set without timer or time", {{Mode, "Set"}, {OnTimer, "N"}, {Time, ""}}, nullptr},
        StepCase{"timer without time", {{Mode, "Set"}, {Time, ""}}, "!! Time must be between 1 and 100000000 ms"},
        StepCase{"time zero", {{Time, "0"}}, "!! Time must be between 1 and 100000000 ms"},
        StepCase{"time above", {{Time, "100000001"}}, "!! Time must be between 1 and 100000000 ms"},
        StepCase{"time bounds", {{Time, "100000000"}}, nullptr}, StepCase{"time one", {{Time, "1"}}, nullptr},
        StepCase{"time not a number", {{Time, "1s"}}, "!! Time must be between 1 and 100000000 ms"},
        StepCase{"bytes above", {{NumBytes, "245"}}, "!! Number bytes must be between 0 and 244"},
        StepCase{"bytes empty", {{NumBytes, ""}}, "!! Number bytes must be between 0 and 244"},
        StepCase{"bytes bounds", {{NumBytes, "244"}, {Position, "243"}}, nullptr},
        StepCase{"bytes zero", {{NumBytes, "0"}}, nullptr},
        StepCase{"position above", {{Position, "244"}}, "!! Position must be between 0 and 243"},
        StepCase{"position empty", {{Position, ""}}, "!! Position must be between 0 and 243"},
        StepCase{"position negative", {{Position, "-1"}}, "!! Position must be between 0 and 243"},
        StepCase{"no conversion", {{ConvertFrom, " "}}, "!! Convertion not selected"},
        // Not checked: version, community, type, the hidden column, mnemonic, position plus length.
        StepCase{"unchecked columns",
                 {{Version, "9"},
                  {Community, ""},
                  {Type, "x"},
                  {OnCommand, "?"},
                  {Mnemonic, "<>"},
                  {Position, "243"},
                  {NumBytes, "244"}},
                 nullptr}));

// The bound on Position comes from the count of the side the rule's mode uses, not from the larger
// count.
TEST(ValidationTest, PositionIsBoundedByTheCountOfTheRulesSide)
{
    // PROFIBUS_Slave_NB_IN 10 (managerOutputBytes, Set) and PROFIBUS_Slave_NB_OUT 20 (managerInputBytes, Get and Trap).
    const SnmpByteCounts parGenCounts = counts(20, 10);
    // With counts (20, 10) a Set rule may use positions 0 to 9 and a Get or Trap rule 0 to 19, so
    // position 15 passes or fails by mode alone.
    const struct
    {
        const char *mode;
        const char *position;
        const char *expected;
    } cases[] = {
        {"Set", "15", "Error row 1!! Position must be between 0 and 9"},
        {"Set", "9", nullptr},
        {"Get", "19", nullptr},
        {"Get", "20", "Error row 1!! Position must be between 0 and 19"},
        {"Trap", "19", nullptr},
        // No mode chosen: bounded as a Set rule, and not refused for the missing mode.
        {"", "15", "Error row 1!! Position must be between 0 and 9"},
        {"", "9", nullptr},
        // The mode is compared untrimmed here, though step 5 trims it.
        {"Get ", "15", "Error row 1!! Position must be between 0 and 9"},
    };
    // Each case starts from a fresh table so no cell from the previous case carries over.
    for (const auto &c : cases) {
        GridTable table = tableWithRules(1);
        table.setCell(1, Mode, QString::fromLatin1(c.mode));
        table.setCell(1, Position, QString::fromLatin1(c.position));
        const std::optional<QString> message = validate(table, parGenCounts, englishCatalog());
        if (c.expected)
            EXPECT_EQ(message, QString::fromLatin1(c.expected)) << c.mode << " " << c.position;
        else
            EXPECT_EQ(message, std::nullopt) << c.mode << " " << c.position;
    }
}

// The bound in the message is the count minus one, so a count of 0 shows -1 and no position, not
// even 0, passes.
TEST(ValidationTest, BothCountsZeroRefuseEveryPositionWithTheBoundMinusOne)
{
    GridTable table = tableWithRules(1);
    table.setCell(1, Position, QStringLiteral("0"));
    EXPECT_EQ(validate(table, counts(0, 0), englishCatalog()),
              QStringLiteral("Error row 1!! Position must be between 0 and -1"));
    // The choice list agrees with the check: with both counts at 0 there is nothing to offer.
    EXPECT_TRUE(counts(0, 0).positionChoices().isEmpty());
}

// Rows 1 to 6 pass except row 4 (bad OID) and row 5 (Time 0); row 2 has a bad address but is
// disabled, so it is skipped and does not end the walk.
TEST(ValidationTest, WalksRowsInOrderAndStopsAtTheFirstRowWithoutAnIpAddress)
{
    GridTable table = tableWithRules(6);
    table.setCell(2, Enable, QStringLiteral("N"));
    table.setCell(2, IpAddress, QStringLiteral("not an address"));
    table.setCell(4, Oid, QStringLiteral("1..2"));
    table.setCell(5, Time, QStringLiteral("0"));
    const MessageCatalog catalog = englishCatalog();
    EXPECT_EQ(validate(table, counts(244, 244), catalog),
              QStringLiteral("Error row 4!! OID string cannot contains two or more consecutive \".\""));
    // checkRow checks one row on its own, so it reaches the failure in row 5 that validate never
    // gets to.
    EXPECT_EQ(SnmpTableCheck::checkRow(table, 5, counts(244, 244), catalog),
              QStringLiteral("Error row 5!! Time must be between 1 and 100000000 ms"));

    // A blank address in row 3 ends the walk: lastCheckedRow is 2, and the failures in rows 4 and
    // 5 are no longer seen.
    table.setCell(3, IpAddress, QStringLiteral(" "));
    EXPECT_EQ(SnmpTableCheck::lastCheckedRow(table), 2);
    EXPECT_EQ(validate(table, counts(244, 244), catalog), std::nullopt);
}

// A reset row with only an address is checked, so its Enable value already counts as ticked, and
// the first step it fails is the empty OID.
TEST(ValidationTest, AnAddressAndTheDefaultEnableAloneStopAtTheEmptyOid)
{
    GridTable table = createTable();
    resetRows(table);
    table.setCell(1, IpAddress, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(validate(table, counts(244, 244), englishCatalog()),
              QStringLiteral("Error row 1!! OID string cannot be empty"));
}

// STR 222 replaces the row prefix and STR 264 the position message; the bound 243 is still added
// after the translated text.
TEST(ValidationTest, MessagesComeFromTheCatalog)
{
    MessageCatalog catalog = englishCatalog();
    // Pilcrows keep the trailing blanks; \xB6 is the pilcrow in Windows-1252.
    catalog.applyLanguageFile("STR 222 = \xB6"
                              "Fehler Zeile \xB6\r\n"
                              "STR 264 = \xB6!! Position zwischen 0 und \xB6\r\n");
    GridTable table = tableWithRules(1);
    table.setCell(1, Position, QStringLiteral("300"));
    EXPECT_EQ(validate(table, counts(244, 244), catalog),
              QStringLiteral("Fehler Zeile 1!! Position zwischen 0 und 243"));
}

// Wraps the bytes in a read-only buffer so ParGenDocument::parse can read them as if from a file
// of that name.
ParGenDocument parametersDocument(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ParGenDocument::parse(buffer, QStringLiteral("ParGen.xml"));
}

// The slave's IN count becomes managerOutputBytes and its OUT count managerInputBytes; in these
// cases a missing, empty or non-numeric value gave 244.
TEST(SnmpByteCountsTest, SwapsTheTwoCountsAndFallsBackTo244)
{
    const struct
    {
        const char *xml;
        int managerInputBytes;
        int managerOutputBytes;
    } cases[] = {
        {"<Par_Gen><PROFIBUS_Slave_NB_IN>10</PROFIBUS_Slave_NB_IN>"
         "<PROFIBUS_Slave_NB_OUT>20</PROFIBUS_Slave_NB_OUT></Par_Gen>",
         20, 10},
        {"<Par_Gen/>", 244, 244},
        {"<Par_Gen><PROFIBUS_Slave_NB_IN>ten</PROFIBUS_Slave_NB_IN>"
         "<PROFIBUS_Slave_NB_OUT></PROFIBUS_Slave_NB_OUT></Par_Gen>",
         244, 244},
        {"<Par_Gen><PROFIBUS_Slave_NB_IN>0</PROFIBUS_Slave_NB_IN>"
         "<PROFIBUS_Slave_NB_OUT>007</PROFIBUS_Slave_NB_OUT></Par_Gen>",
         7, 0},
    };
    for (const auto &c : cases) {
        // Leading zeros are read as decimal ("007" gives 7), and 0 is kept rather than replaced
        // with 244.
        const SnmpByteCounts result = SnmpByteCounts::fromParGen(parametersDocument(c.xml));
        EXPECT_EQ(result.managerInputBytes, c.managerInputBytes) << c.xml;
        EXPECT_EQ(result.managerOutputBytes, c.managerOutputBytes) << c.xml;
    }
}

// The number of choices is the larger count, at least 0 and at most 244: (300, 1) gives 244 and
// (-5, 0) gives none.
TEST(SnmpByteCountsTest, PositionChoicesRunFromZeroBelowTheLargerCountAtMost244)
{
    const struct
    {
        int nbIn;
        int nbOut;
        int choices;
    } cases[] = {{20, 10, 20}, {10, 20, 20}, {0, 0, 0}, {-5, 0, 0}, {300, 1, 244}, {244, 244, 244}, {1, 0, 1}};
    // Each choice is the decimal text of its own index, so the list runs "0", "1", … with no gaps.
    for (const auto &c : cases) {
        const QStringList choices = counts(c.nbIn, c.nbOut).positionChoices();
        ASSERT_EQ(choices.size(), c.choices) << c.nbIn << " " << c.nbOut;
        for (int i = 0; i < choices.size(); ++i)
            ASSERT_EQ(choices[i], QString::number(i));
    }
}

} // namespace
