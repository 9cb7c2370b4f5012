#include "core/snmp/ValueChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

struct OidCase
{
    const char *text;
    int code;
};

class CheckOidTest : public ::testing::TestWithParam<OidCase>
{
};

TEST_P(CheckOidTest, GivesTheCodeOfTheFirstRuleBroken)
{
    EXPECT_EQ(checkOid(QString::fromLatin1(GetParam().text)), GetParam().code) << GetParam().text;
}

// "12" and 31 times ".1": 64 characters.
const QByteArray Valid64 = QByteArray("12") + QByteArray(".1").repeated(31);
const QByteArray Letters65 = QByteArray("1.3.6.1.abc.") + QByteArray(".1").repeated(26) + "1";

INSTANTIATE_TEST_SUITE_P(Table, CheckOidTest,
                         ::testing::Values(OidCase{"1.3.6.1.2.1.1.5.0", 0}, OidCase{"7", 0}, OidCase{"65535", 0},
                                           OidCase{"0.00065535", 0}, OidCase{Valid64.constData(), 0},
                                           // Length comes first, even before the letters.
                                           OidCase{Letters65.constData(), 1}, OidCase{"1.3.6.a", 2},
                                           OidCase{"1.3 .6", 2}, OidCase{"-1.3", 2}, OidCase{".1.3", 3},
                                           OidCase{".", 3}, OidCase{"1.3.", 4}, OidCase{"1.3..6", 5},
                                           OidCase{"1.3.65536", 6}, OidCase{"65536", 6},
                                           // Too long for a 32-bit integer: as much out of range as 65536.
                                           OidCase{"1.99999999999999999999", 6}, OidCase{"1.2147483648", 6},
                                           // A character rule beats a dot rule that would also fail.
                                           OidCase{".1x", 2}, OidCase{".1..2.", 3}, OidCase{"1..2.", 4},
                                           OidCase{"1..70000", 5},
                                           // The empty text breaks none of the six rules and gets a code of its own.
                                           OidCase{"", OidCheck::EmptyOid}));

TEST_F(CheckOidTest, SixtyFourCharactersPassAndSixtyFiveDoNot)
{
    ASSERT_EQ(Valid64.size(), 64);
    EXPECT_EQ(checkOid(QString::fromLatin1(Valid64)), 0);
    ASSERT_EQ(Letters65.size(), 65);
    EXPECT_EQ(checkOid(QString::fromLatin1(Valid64 + "7")), 1);
}

struct IpCase
{
    const char *text;
    bool valid;
    // What each part gives, 0 for a part that is not a byte.
    quint8 bytes[4];
};

class ParseIpAddressTest : public ::testing::TestWithParam<IpCase>
{
};

TEST_P(ParseIpAddressTest, CutsFourPartsAndReadsEachAsAByte)
{
    const IpCase &c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    const std::array<quint8, 4> expected = {c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]};
    const std::optional<std::array<quint8, 4>> parsed = parseIpAddress(text);
    EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
    if (parsed) {
        EXPECT_EQ(*parsed, expected) << c.text;
    }
    EXPECT_EQ(ipAddressBytesOrZero(text), expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseIpAddressTest,
    ::testing::Values(IpCase{"192.168.1.125", true, {192, 168, 1, 125}}, IpCase{"0.0.0.0", true, {0, 0, 0, 0}},
                      IpCase{"255.255.255.255", true, {255, 255, 255, 255}}, IpCase{"010.001.2.3", true, {10, 1, 2, 3}},
                      IpCase{"192.168.1.256", false, {192, 168, 1, 0}},
                      // The third part finds no dot: it is empty and the fourth is "3".
                      IpCase{"1.2.3", false, {1, 2, 0, 3}},
                      // A fifth part makes the fourth "4.5", not a number.
                      IpCase{"1.2.3.4.5", false, {1, 2, 3, 0}}, IpCase{"1", false, {0, 0, 0, 1}},
                      IpCase{"a.2.300.4", false, {0, 2, 0, 4}}, IpCase{"1..3.4", false, {1, 0, 3, 4}},
                      IpCase{"1.2.3.", false, {1, 2, 3, 0}}, IpCase{" 1.2.3.4", false, {0, 2, 3, 4}},
                      IpCase{"1.2.3.4 ", false, {1, 2, 3, 0}}, IpCase{"1.2.-1.4", false, {1, 2, 0, 4}},
                      IpCase{"1.2.3.99999999999", false, {1, 2, 3, 0}}, IpCase{"", false, {0, 0, 0, 0}}));

} // namespace
