/*
 * Tests RuleSeries::nextRules, which copies the selected rows so the copies continue where the
 * block ends. The last arc of each OID moves by the span of the block's last arcs: arcs 1 to 3
 * move by 3, and the same arc twice moves by 1. Position moves by the span of its byte area, from
 * the lowest position to the highest position plus Number_Bytes. Get and Trap share one area and
 * Set uses another. Any text that is not a number stays unchanged, and every other column is
 * copied from the original row.
 */
#include "core/snmp/RuleSeries.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"

#include <gtest/gtest.h>

namespace {

using namespace SnmpColumns;

struct SeriesRule
{
    const char *oid;
    const char *mode;
    const char *position;
    const char *numBytes;
};

struct SeriesCase
{
    const char *name;
    // Row i of the block lands in table row i + 1, so the indexes in expected match the block's
    // order.
    std::vector<SeriesRule> block;                               // rows 1, 2, ...
    std::vector<std::pair<const char *, const char *>> expected; // OID and Position of each copy
};

std::ostream &operator<<(std::ostream &out, const SeriesCase &c)
{
    return out << c.name;
}

// Worked spans: in BlockOfConsecutiveArcs the Get area runs from 0 to 4 + 2 = 6, so positions
// become 6, 8 and 10. In GapsInTheBlockAreKept the area runs from 0 to 12, so 0 becomes 12 and 10
// becomes 22. In AreasMoveApart the Set area is only 1 byte long, so 20 becomes 21.
const SeriesCase SeriesCases[] = {
    {"OneRuleNextArcNextBytes", {{"1.3.6.1.2.1.2.2.1.10.1", "Get", "0", "4"}}, {{"1.3.6.1.2.1.2.2.1.10.2", "4"}}},
    {"SingleArcOid", {{"7", "Set", "10", "1"}}, {{"8", "11"}}},
    {"BlockOfConsecutiveArcs",
     {{"1.3.6.1.1", "Get", "0", "2"}, {"1.3.6.1.2", "Get", "2", "2"}, {"1.3.6.1.3", "Get", "4", "2"}},
     {{"1.3.6.1.4", "6"}, {"1.3.6.1.5", "8"}, {"1.3.6.1.6", "10"}}},
    // Two counters of one interface: both move on to the next interface, after the block's bytes.
    {"SameArcDifferentPrefixes",
     {{"1.3.6.1.2.1.2.2.1.10.1", "Get", "0", "4"}, {"1.3.6.1.2.1.2.2.1.16.1", "Get", "4", "4"}},
     {{"1.3.6.1.2.1.2.2.1.10.2", "8"}, {"1.3.6.1.2.1.2.2.1.16.2", "12"}}},
    // Get and Trap read into one area, Set writes from the other: each moves by its own area's span.
    {"AreasMoveApart",
     {{"1.3.1", "Get", "0", "2"}, {"1.3.2", "Set", "20", "1"}, {"1.3.3", "Trap", "2", "2"}},
     {{"1.3.4", "4"}, {"1.3.5", "21"}, {"1.3.6", "6"}}},
    {"GapsInTheBlockAreKept",
     {{"1.3.1", "Get", "0", "2"}, {"1.3.1", "Get", "10", "2"}},
     {{"1.3.2", "12"}, {"1.3.2", "22"}}},
    {"TextsThatAreNotNumbersStay", {{"1.3.x", "Get", "abc", "2"}, {"", "Set", "3", ""}}, {{"1.3.x", "abc"}, {"", "3"}}},
    {"OidEndingInADotStays", {{"1.3.6.", "Get", "0", "0"}}, {{"1.3.6.", "0"}}},
    {"ArcTooLongStays", {{"1.3.12345678901", "Get", "1", "1"}}, {{"1.3.12345678901", "2"}}},
};

class RuleSeriesTest : public ::testing::TestWithParam<SeriesCase>
{
};

TEST_P(RuleSeriesTest, CopiesGoOnWhereTheBlockEnds)
{
    const SeriesCase &c = GetParam();
    GridTable table = createTable();
    resetRows(table);
    QVector<int> rows;
    for (std::size_t i = 0; i < c.block.size(); ++i) {
        const int row = int(i) + 1;
        rows.append(row);
        // Each row gets an address, OnCommand "Y" and a distinct Mnemonic, so the column check
        // below can tell the copied values apart.
        table.setCell(row, IpAddress, QStringLiteral("10.0.0.%1").arg(row));
        table.setCell(row, Oid, QString::fromLatin1(c.block[i].oid));
        table.setCell(row, Mode, QString::fromLatin1(c.block[i].mode));
        table.setCell(row, Position, QString::fromLatin1(c.block[i].position));
        table.setCell(row, NumBytes, QString::fromLatin1(c.block[i].numBytes));
        table.setCell(row, OnCommand, QStringLiteral("Y"));
        table.setCell(row, Mnemonic, QStringLiteral("tag %1").arg(row));
    }
    const QVector<QStringList> copies = RuleSeries::nextRules(table, rows);
    ASSERT_EQ(copies.size(), qsizetype(c.expected.size()));
    for (int i = 0; i < copies.size(); ++i) {
        // A copy holds columns 1 to Count - 1, so column c is found at index c - 1.
        ASSERT_EQ(copies[i].size(), Count - 1);
        EXPECT_EQ(copies[i][Oid - 1], QString::fromLatin1(c.expected[std::size_t(i)].first)) << i;
        EXPECT_EQ(copies[i][Position - 1], QString::fromLatin1(c.expected[std::size_t(i)].second)) << i;
        // Every other column is the original's, the hidden one included.
        for (const int column : {Enable, IpAddress, Mode, OnCommand, NumBytes, Mnemonic})
            EXPECT_EQ(copies[i][column - 1], table.cell(rows[i], column)) << i << " column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RuleSeriesTest, ::testing::ValuesIn(SeriesCases),
                         [](const ::testing::TestParamInfo<SeriesCase> &info) { return info.param.name; });

TEST(RuleSeriesOidTest, AdvancesOnlyAWholeLastArc)
{
    // The second argument is the step: 9 becomes 11 and 0 becomes 2. An arc holding a letter, or
    // an empty OID, stays unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"1.3.6.1.9", "1.3.6.1.11"}, {"41", "43"}, {"1.3.a9", "1.3.a9"}, {"", ""}, {"1.3.0", "1.3.2"}};
    for (const auto &[oid, expected] : cases)
        EXPECT_EQ(RuleSeries::oidWithLastArcAdvanced(QString::fromLatin1(oid), 2), QString::fromLatin1(expected))
            << oid;
}

TEST(RuleSeriesRowsTest, RowsOutsideTheTableAreLeftOut)
{
    GridTable table = createTable();
    resetRows(table);
    table.setCell(512, Oid, QStringLiteral("1.5"));
    // Row 0 and row 513 lie outside the rule rows, so only row 512 gives a copy, with 1.5 advanced
    // by a span of 1 to 1.6.
    const QVector<QStringList> copies = RuleSeries::nextRules(table, {0, 512, 513});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0][Oid - 1], QStringLiteral("1.6"));
}

} // namespace
