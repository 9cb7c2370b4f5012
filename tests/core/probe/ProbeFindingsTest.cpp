/*
 * Tests that ProbeFindings::check judges an agent's reported value against a rule's declared type
 * and byte count, and that ProbeRules::parseRowList reads row lists. Each FindingCase is turned
 * into an AgentValue whose isInteger comes from ProbeFindings::integerType on the type name, so
 * the table tests that classification as well. The expected finding list must match exactly, and
 * an empty list means the value passes.
 */
#include "core/probe/ProbeFindings.h"
#include "core/probe/ProbeRules.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the rule's type and byte count as raw text, the agent's type, sign,
// magnitude and string length, and the exact findings expected.
struct FindingCase
{
    const char *ruleType;
    const char *numBytes;
    const char *snmpType;
    bool negative;
    // The absolute value, with its sign kept apart in negative: a one-byte Int accepts 127 and
    // -128 but not 128 or -129, which is the two's-complement range of the declared width.
    quint64 magnitude;
    // Used only by string cases and left at zero for integers, where width is judged from
    // magnitude instead.
    int byteLength;
    QVector<ProbeFinding> expected;
};

class FindingsCaseTest : public testing::TestWithParam<FindingCase>
{
};

TEST_P(FindingsCaseTest, JudgesTypeAndWidthConservatively)
{
    const FindingCase &c = GetParam();
    AgentValue value;
    value.snmpType = QString::fromLatin1(c.snmpType);
    value.isInteger = ProbeFindings::integerType(value.snmpType);
    value.negative = c.negative;
    value.magnitude = c.magnitude;
    value.byteLength = c.byteLength;
    EXPECT_EQ(ProbeFindings::check(QString::fromLatin1(c.ruleType), QString::fromLatin1(c.numBytes), value),
              c.expected);
}

using F = ProbeFinding;
// Worked widths: Counter32 at 0x7FFFFFFF fits four bytes, but 4000000000 sets the top bit and is
// too wide. A width of "244" takes even the largest Counter64. Widths "0", "x" and "" are always
// flagged, while " 2 " is read as 2, so 300 fits. An empty rule type matches no agent type.
INSTANTIATE_TEST_SUITE_P(
    Rules, FindingsCaseTest,
    testing::Values(FindingCase{"Int", "1", "INTEGER", false, 127, 0, {}},
                    FindingCase{"Int", "1", "INTEGER", false, 128, 0, {F::IntegerTooWide}},
                    FindingCase{"Int", "1", "INTEGER", true, 128, 0, {}},
                    FindingCase{"Int", "1", "INTEGER", true, 129, 0, {F::IntegerTooWide}},
                    // Unsigned types are read as if signed: the top bit must stay clear.
                    FindingCase{"Int", "4", "Counter32", false, 0x7FFFFFFF, 0, {}},
                    FindingCase{"Int", "4", "Counter32", false, 4000000000u, 0, {F::IntegerTooWide}},
                    FindingCase{"Int", "2", "Gauge32", false, 65535, 0, {F::IntegerTooWide}},
                    FindingCase{"Int", "4", "TimeTicks", false, 100, 0, {}},
                    FindingCase{"Int", "4", "Unsigned32", false, 100, 0, {}},
                    FindingCase{"Int", "8", "Counter64", false, 0x7FFFFFFFFFFFFFFFull, 0, {}},
                    FindingCase{"Int", "8", "Counter64", false, 0xFFFFFFFFFFFFFFFFull, 0, {F::IntegerTooWide}},
                    FindingCase{"Int", "244", "Counter64", false, 0xFFFFFFFFFFFFFFFFull, 0, {}},
                    FindingCase{"Int", "0", "INTEGER", false, 0, 0, {F::IntegerTooWide}},
                    FindingCase{"Int", " 2 ", "INTEGER", false, 300, 0, {}},
                    FindingCase{"Int", "x", "INTEGER", false, 0, 0, {F::IntegerTooWide}},
                    FindingCase{"String", "5", "OCTET STRING", false, 0, 5, {}},
                    FindingCase{"String", "5", "OCTET STRING", false, 0, 6, {F::StringTooLong}},
                    FindingCase{"String", "", "OCTET STRING", false, 0, 0, {F::StringTooLong}},
                    FindingCase{"Int", "4", "OCTET STRING", false, 0, 3, {F::TypeMismatch}},
                    FindingCase{"String", "4", "INTEGER", false, 1, 0, {F::TypeMismatch}},
                    FindingCase{"String", "4", "IpAddress", false, 0, 4, {F::TypeMismatch}},
                    FindingCase{"Int", "4", "OBJECT IDENTIFIER", false, 0, 0, {F::TypeMismatch}},
                    FindingCase{"", "4", "INTEGER", false, 1, 0, {F::TypeMismatch}}));

TEST(ProbeRowListTest, ReadsSinglesAndRangesAndRefusesTheRest)
{
    // Ranges are inclusive, so "5-7" expands to 5, 6 and 7 after the single rows.
    EXPECT_EQ(ProbeRules::parseRowList(QStringLiteral("1,3,5-7")), (QVector<int>{1, 3, 5, 6, 7}));
    // Duplicates collapse: the range 2-2 and the single 2 give one entry.
    EXPECT_EQ(ProbeRules::parseRowList(QStringLiteral("2-2,2")), (QVector<int>{2}));
    // 512 is the highest row accepted; "513" in the list below is refused.
    EXPECT_EQ(ProbeRules::parseRowList(QStringLiteral("512")), (QVector<int>{512}));
    // Each of these inputs must give a result that tests false: empty, zero, over 512, a reversed
    // range, two dashes, letters, a trailing comma and a leading dash.
    for (const char *bad : {"", "0", "513", "3-1", "1-2-3", "a", "1,", "-4"})
        EXPECT_FALSE(ProbeRules::parseRowList(QString::fromLatin1(bad))) << bad;
}

} // namespace
