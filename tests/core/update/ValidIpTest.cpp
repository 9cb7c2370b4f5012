#include "core/update/ValidIp.h"

#include <gtest/gtest.h>

namespace {

struct ValidIpCase
{
    const char *input;
    bool valid;
    const char *parts[4];
};

class ValidIpTest : public ::testing::TestWithParam<ValidIpCase>
{
};

TEST_P(ValidIpTest, SplitsAndChecks)
{
    const ValidIpCase &c = GetParam();
    QString ip[4] = {QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
    EXPECT_EQ(splitIpAddress(QString::fromUtf8(c.input), ip[0], ip[1], ip[2], ip[3]), c.valid);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ip[i], QString::fromUtf8(c.parts[i])) << "part " << i + 1;
}

// "x" marks a part the split never reached, which keeps what the caller had.
INSTANTIATE_TEST_SUITE_P(Addresses, ValidIpTest,
                         ::testing::Values(ValidIpCase{"192.168.2.205", true, {"192", "168", "2", "205"}},
                                           ValidIpCase{" 10 . 1 . 2 . 3 ", true, {"10", "1", "2", "3"}},
                                           ValidIpCase{"0.0.0.0", true, {"0", "0", "0", "0"}},
                                           ValidIpCase{"255.255.255.255", true, {"255", "255", "255", "255"}},
                                           ValidIpCase{"010.001.2.3", true, {"010", "001", "2", "3"}},
                                           ValidIpCase{"10.0.0", false, {"10", "0", "x", "x"}},
                                           ValidIpCase{"1.2.3.4.5", false, {"1", "2", "3", "4.5"}},
                                           ValidIpCase{"256.1.1.1", false, {"256", "1", "1", "1"}},
                                           ValidIpCase{"1.2.3.-1", false, {"1", "2", "3", "-1"}},
                                           ValidIpCase{"a.b.c.d", false, {"a", "b", "c", "d"}},
                                           ValidIpCase{"1..2.3", false, {"1", "", "2", "3"}},
                                           ValidIpCase{"1.2.3.", false, {"1", "2", "3", ""}},
                                           ValidIpCase{"1 2.3.4.5", false, {"1 2", "3", "4", "5"}},
                                           ValidIpCase{"99999999999.1.1.1", false, {"99999999999", "1", "1", "1"}},
                                           // Control characters are blanks; a no-break space is not.
                                           ValidIpCase{"\t\x01"
                                                       "10.1\x1f.2.3\x02",
                                                       true,
                                                       {"10", "1", "2", "3"}},
                                           ValidIpCase{"10\xc2\xa0.1.2.3", false, {"10\xc2\xa0", "1", "2", "3"}},
                                           ValidIpCase{"", false, {"x", "x", "x", "x"}},
                                           ValidIpCase{"   ", false, {"x", "x", "x", "x"}},
                                           ValidIpCase{"192168", false, {"x", "x", "x", "x"}}));

} // namespace
