/*
 * Tests ByteMapAnalysis::analyse, which places enabled rules into the byte area sent to the master
 * or the one read from it. It reports errors, warnings and notes about the placements, together
 * with a per-byte table of the rows in each byte. rule() builds a valid Get rule and applies
 * per-column changes, while counts() sets the size of both areas. A parameterised table gives each
 * fault its own case. Separate tests cover the order of all findings together, the occupant table,
 * clamping to the PROFIBUS size, and the one-line text of a finding.
 */
#include "core/bytemap/ByteMapAnalysis.h"
#include "core/bytemap/ByteMapText.h"
#include "core/bytemap/MappedRule.h"
#include "core/lang/MessageCatalog.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Area = MappedRule::Area;
using Kind = ByteMapFinding::Kind;
using Severity = ByteMapFinding::Severity;

// A valid Get rule of the given row, its attributes replaced by `changes`; a change to nullptr
// leaves the attribute out.
MappedRule rule(int row, std::initializer_list<std::pair<int, const char *>> changes)
{
    // One optional text per column, indexed from 0 while SnmpColumns numbers columns from 1; hence
    // column - 1.
    std::array<std::optional<QString>, 15> values;
    const auto set = [&](int column, const QString &text) { values[std::size_t(column - 1)] = text; };
    using namespace SnmpColumns;
    set(Enable, QStringLiteral("Y"));
    set(IpAddress, QStringLiteral("10.0.0.1"));
    set(Version, QStringLiteral("1"));
    set(Community, QStringLiteral("Public"));
    set(Oid, QStringLiteral("1.3.6.1.4.1.%1").arg(row));
    set(Type, QStringLiteral("String"));
    set(Mode, QStringLiteral("Get"));
    set(OnTimer, QStringLiteral("Y"));
    set(Time, QStringLiteral("100"));
    set(Position, QStringLiteral("0"));
    set(NumBytes, QStringLiteral("1"));
    set(ConvertFrom, QStringLiteral("None"));
    set(Mnemonic, QStringLiteral("rule %1").arg(row));
    // A text replaces the default, while nullptr empties the slot, so the rule is built as if that
    // attribute were absent.
    for (const auto &[column, text] : changes) {
        if (text)
            set(column, QString::fromUtf8(text));
        else
            values[std::size_t(column - 1)].reset();
    }
    // The default rule is enabled, uses Get, holds 1 String byte at position 0, and has an OID
    // ending in its row number, so rules differ in their request unless a case changes the OID.
    return MappedRules::fromAttributes(row, values);
}

// Manager input bytes size the area sent to the master, which Get and Trap rules fill; manager
// output bytes size the area read from the master, which Set rules use.
SnmpByteCounts counts(int toMaster, int fromMaster)
{
    SnmpByteCounts result;
    result.managerInputBytes = toMaster;
    result.managerOutputBytes = fromMaster;
    return result;
}

// A first and last byte of -1 means the finding names no byte range, as for EmptyRule and
// Duplicate.
ByteMapFinding expected(Severity severity, Kind kind, Area area, QVector<int> rows, int first = -1, int last = -1)
{
    ByteMapFinding finding;
    finding.severity = severity;
    finding.kind = kind;
    finding.area = area;
    finding.rows = rows;
    finding.firstByte = first;
    finding.lastByte = last;
    return finding;
}

// Renders findings in the default English texts, one per line, with "(none)" for an empty list, so
// a failed comparison shows readable lines.
std::string describe(const QVector<ByteMapFinding> &findings)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    std::string text;
    for (const ByteMapFinding &finding : findings)
        text += ByteMapText::finding(finding, catalog).toStdString() + "\n";
    return text.empty() ? "(none)\n" : text;
}

using namespace SnmpColumns;
constexpr Area ToMaster = Area::ToMaster;
constexpr Area FromMaster = Area::FromMaster;

struct FindingCase
{
    const char *name;
    SnmpByteCounts counts;
    QVector<MappedRule> rules;
    QVector<ByteMapFinding> findings;
};

// Each table fills its areas but for the one fault it shows, so that fault is all there is.
const std::vector<FindingCase> &findingCases()
{
    // Built once and kept static, since ValuesIn reads the vector while the suite is being set up.
    static const std::vector<FindingCase> cases = {
        {"a clean table",
         counts(4, 2),
         {rule(1, {{Position, "0"}, {NumBytes, "4"}}), rule(2, {{Mode, "Set"}, {NumBytes, "2"}})},
         {}},
        {"past the end",
         counts(4, 0),
         {rule(1, {{Position, "0"}, {NumBytes, "2"}}), rule(2, {{Position, "2"}, {NumBytes, "4"}})},
         {expected(Severity::Error, Kind::PastTheEnd, ToMaster, {2}, 4, 5)}},
        {"a position at the end itself",
         counts(4, 0),
         {rule(1, {{Position, "0"}, {NumBytes, "4"}}), rule(2, {{Position, "4"}, {NumBytes, "1"}})},
         {expected(Severity::Error, Kind::PastTheEnd, ToMaster, {2}, 4, 4)}},
        {"a Set rule past the end of the smaller area",
         counts(0, 2),
         {rule(1, {{Mode, "Set"}, {Position, "0"}, {NumBytes, "3"}})},
         {expected(Severity::Error, Kind::PastTheEnd, FromMaster, {1}, 2, 2)}},
        {"two Get rules overlapping",
         counts(4, 0),
         {rule(1, {{Position, "0"}, {NumBytes, "3"}}), rule(2, {{Position, "2"}, {NumBytes, "2"}})},
         {expected(Severity::Error, Kind::Overlap, ToMaster, {1, 2}, 2, 2)}},
        {"a Trap rule inside a Get rule",
         counts(4, 0),
         {rule(1, {{Position, "0"}, {NumBytes, "4"}}), rule(2, {{Mode, "Trap"}, {Position, "1"}, {NumBytes, "2"}})},
         {expected(Severity::Error, Kind::Overlap, ToMaster, {1, 2}, 1, 2)}},
        {"Set rules sharing their source bytes",
         counts(0, 4),
         {rule(1, {{Mode, "Set"}, {NumBytes, "4"}}), rule(2, {{Mode, "Set"}, {Position, "1"}, {NumBytes, "2"}})},
         {expected(Severity::Note, Kind::SharedSource, FromMaster, {1, 2}, 1, 2)}},
        {"an empty rule",
         counts(4, 0),
         {rule(1, {{NumBytes, "4"}}), rule(2, {{Position, "1"}, {NumBytes, "0"}})},
         {expected(Severity::Warning, Kind::EmptyRule, ToMaster, {2})}},
        {"two rules asking the same",
         counts(4, 0),
         {rule(1, {{NumBytes, "2"}}), rule(2, {{Oid, "1.3.6.1.4.1.1"}, {Position, "2"}, {NumBytes, "2"}})},
         {expected(Severity::Warning, Kind::Duplicate, ToMaster, {1, 2})}},
        {"an Int rule wider than an SNMP integer",
         counts(6, 0),
         {rule(1, {{Type, "Int"}, {NumBytes, "6"}})},
         {expected(Severity::Warning, Kind::TypeAndSize, ToMaster, {1}, 0, 5)}},
        {"an Int rule of four bytes and a long String rule",
         counts(10, 0),
         {rule(1, {{Type, "Int"}, {NumBytes, "4"}}), rule(2, {{Position, "4"}, {NumBytes, "6"}})},
         {}},
        {"unused bytes on both sides of a rule",
         counts(6, 0),
         {rule(1, {{Position, "2"}, {NumBytes, "2"}})},
         {expected(Severity::Note, Kind::UnusedBytes, ToMaster, {}, 0, 1),
          expected(Severity::Note, Kind::UnusedBytes, ToMaster, {}, 4, 5)}},
        {"disabled rules do not count",
         counts(2, 0),
         {rule(1, {{NumBytes, "2"}}), rule(2, {{Enable, "N"}, {NumBytes, "9"}}), rule(3, {{Enable, ""}}),
          rule(4, {{Enable, "YES"}, {NumBytes, "0"}})},
         {}},
        {"Enable trimmed, in any case, or absent counts",
         counts(2, 0),
         {rule(1, {{Enable, " y "}, {NumBytes, "2"}}), rule(2, {{Enable, nullptr}, {Position, "1"}})},
         {expected(Severity::Error, Kind::Overlap, ToMaster, {1, 2}, 1, 1)}},
        {"numbers the editor refuses are its own to report",
         counts(2, 0),
         {rule(1, {{NumBytes, "2"}}), rule(2, {{Position, "x"}}), rule(3, {{NumBytes, "245"}}),
          rule(4, {{Position, "-1"}})},
         {}},
        {"a rule without a mode takes its data from the master",
         counts(0, 2),
         {rule(1, {{Mode, ""}, {NumBytes, "2"}}), rule(2, {{Mode, "get"}, {Position, "1"}})},
         {expected(Severity::Note, Kind::SharedSource, FromMaster, {1, 2}, 1, 1)}},
    };
    return cases;
}

class ByteMapFindingTest : public ::testing::TestWithParam<FindingCase>
{
};

TEST_P(ByteMapFindingTest, FindsExactlyTheFault)
{
    const FindingCase &c = GetParam();
    const ByteMapResult result = ByteMapAnalysis::analyse(c.rules, c.counts);
    // The texts are compared first so a difference prints readably; the exact comparison also
    // catches fields the text does not show.
    EXPECT_EQ(describe(result.findings), describe(c.findings));
    EXPECT_EQ(result.findings, c.findings);
}

// gtest test names may contain only letters, digits and underscores, so every other character of
// the case name becomes '_'; the cast to unsigned char keeps std::isalnum valid for bytes above
// 127.
INSTANTIATE_TEST_SUITE_P(Cases, ByteMapFindingTest, ::testing::ValuesIn(findingCases()),
                         [](const ::testing::TestParamInfo<FindingCase> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(ByteMapAnalysisTest, EveryFindingAtOnceInSeverityOrder)
{
    const QVector<MappedRule> rules = {
        rule(1, {{Type, "Int"}, {NumBytes, "6"}}),                           // 0..5, too wide
        rule(2, {{Mode, "Trap"}, {Position, "4"}, {NumBytes, "4"}}),         // 4..7, overlaps row 1, past 7
        rule(3, {{Oid, "1.3.6.1.4.1.1"}, {Position, "9"}, {NumBytes, "0"}}), // empty, same request as row 1
        rule(4, {{Mode, "Set"}, {Position, "0"}, {NumBytes, "3"}}),
        rule(5, {{Mode, "Set"}, {Position, "2"}, {NumBytes, "2"}}), // shares byte 2 with row 4
    };
    // Row 3, at position 9 with 0 bytes, yields only EmptyRule and no PastTheEnd, since it takes
    // no bytes.
    const ByteMapResult result = ByteMapAnalysis::analyse(rules, counts(7, 6));
    const QVector<ByteMapFinding> all = {
        expected(Severity::Error, Kind::PastTheEnd, ToMaster, {2}, 7, 7),
        expected(Severity::Error, Kind::Overlap, ToMaster, {1, 2}, 4, 5),
        expected(Severity::Warning, Kind::EmptyRule, ToMaster, {3}),
        expected(Severity::Warning, Kind::Duplicate, ToMaster, {1, 3}),
        expected(Severity::Warning, Kind::TypeAndSize, ToMaster, {1}, 0, 5),
        expected(Severity::Note, Kind::SharedSource, FromMaster, {4, 5}, 2, 2),
        expected(Severity::Note, Kind::UnusedBytes, FromMaster, {}, 4, 5),
    };
    EXPECT_EQ(describe(result.findings), describe(all));
    EXPECT_EQ(result.count(Severity::Error), 2);
    EXPECT_EQ(result.count(Severity::Warning), 3);
    // rowsWithErrors gathers the rows of the Error findings, which here are rows 2 and 1 and 2,
    // without duplicates and in ascending order.
    EXPECT_EQ(result.rowsWithErrors(), QVector<int>({1, 2}));
}

// The area to the master has 4 bytes: row 1 takes 0..1 and row 2 takes 1..2, so byte 1 holds both
// rows and byte 3 holds none. Row 3 is a Set rule with the default 1 byte at position 0, the only
// byte read from the master.
TEST(ByteMapAnalysisTest, EachByteKnowsItsRules)
{
    const ByteMapResult result = ByteMapAnalysis::analyse(
        {rule(1, {{NumBytes, "2"}}), rule(2, {{Position, "1"}, {NumBytes, "2"}}), rule(3, {{Mode, "Set"}})},
        counts(4, 1));
    const ByteMapArea &toMaster = result.area(ToMaster);
    ASSERT_EQ(toMaster.occupants.size(), 4);
    EXPECT_EQ(toMaster.occupants[0], QVector<int>({1}));
    EXPECT_EQ(toMaster.occupants[1], QVector<int>({1, 2}));
    EXPECT_EQ(toMaster.occupants[2], QVector<int>({2}));
    EXPECT_TRUE(toMaster.occupants[3].isEmpty());
    EXPECT_EQ(result.area(FromMaster).occupants, QVector<QVector<int>>({{3}}));
    ASSERT_NE(result.rule(2), nullptr);
    EXPECT_EQ(result.rule(2)->mnemonic, QStringLiteral("rule 2"));
    // Looking up a row that no rule has gives nullptr instead of a rule.
    EXPECT_EQ(result.rule(9), nullptr);
}

// Hand-edited counts cannot make the map allocate more than a PROFIBUS area holds.
TEST(ByteMapAnalysisTest, AreasNeverExceedTheProfibusLimit)
{
    const ByteMapResult result = ByteMapAnalysis::analyse(
        {rule(1, {{Position, "240"}, {NumBytes, "10"}}), rule(2, {{Position, "2147483647"}, {NumBytes, "244"}})},
        counts(2000000000, -5));
    EXPECT_EQ(result.area(ToMaster).occupants.size(), ByteMapAnalysis::MaxAreaBytes);
    EXPECT_EQ(result.area(FromMaster).byteCount, 0);
    ASSERT_GE(result.findings.size(), 2);
    EXPECT_EQ(result.findings[0], expected(Severity::Error, Kind::PastTheEnd, ToMaster, {1}, 244, 249));
    EXPECT_EQ(result.findings[1].rows, QVector<int>({2}));
    EXPECT_EQ(result.findings[1].kind, Kind::PastTheEnd);
}

// A finding reads as severity, then rows joined by ", ", then bytes, then direction, then the
// reason. A single byte prints without "..", and the bytes part is left out when the range is -1.
TEST(ByteMapTextTest, OneLineSaysSeverityRowsBytesAndWhat)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    EXPECT_EQ(ByteMapText::finding(expected(Severity::Error, Kind::Overlap, ToMaster, {1, 2}, 4, 5), catalog),
              QStringLiteral("Error - rows 1, 2; bytes 4..5 to the master: rules that send data to the master "
                             "write the same bytes"));
    EXPECT_EQ(ByteMapText::finding(expected(Severity::Warning, Kind::Duplicate, FromMaster, {3, 7}), catalog),
              QStringLiteral("Warning - rows 3, 7: rules with the same agent address, OID and mode"));
    EXPECT_EQ(ByteMapText::finding(expected(Severity::Note, Kind::UnusedBytes, FromMaster, {}, 9, 9), catalog),
              QStringLiteral("Note - bytes 9 from the master: no rule uses these bytes"));
}

} // namespace

// Lets gtest print a finding that differs.
void PrintTo(const ByteMapFinding &finding, std::ostream *out)
{
    *out << describe({finding});
}
