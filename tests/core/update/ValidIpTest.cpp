/*
 * Tests splitIpAddress, which gives the four parts of a dotted address, or nothing when the text
 * is not one. Each part is trimmed of blanks, and control characters count as blanks while a
 * no-break space does not. A part must be a decimal number from 0 to 255, and its text is kept as
 * typed, leading zeros included. Empty text, blank text, three or five parts, empty parts, signs,
 * letters and numbers too long or too large are all refused.
 */
#include "core/update/ValidIp.h"

#include <gtest/gtest.h>

namespace {

// Parts are only compared for valid cases; for refused ones they are left empty.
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
    const std::optional<std::array<QString, 4>> parts = splitIpAddress(QString::fromUtf8(c.input));
    // ASSERT stops the test before the parts of a refused address could be read.
    ASSERT_EQ(parts.has_value(), c.valid);
    if (!c.valid)
        return;
    // Part numbers are counted from 1 in the failure text so they match the address as written.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((*parts)[std::size_t(i)], QString::fromUtf8(c.parts[i])) << "part " << i + 1;
}

// An address that is not valid has no parts.
INSTANTIATE_TEST_SUITE_P(Addresses, ValidIpTest,
                         ::testing::Values(ValidIpCase{"192.168.2.205", true, {"192", "168", "2", "205"}},
                                           ValidIpCase{" 10 . 1 . 2 . 3 ", true, {"10", "1", "2", "3"}},
                                           ValidIpCase{"0.0.0.0", true, {"0", "0", "0", "0"}},
                                           ValidIpCase{"255.255.255.255", true, {"255", "255", "255", "255"}},
                                           ValidIpCase{"010.001.2.3", true, {"010", "001", "2", "3"}},
                                           ValidIpCase{"10.0.0", false, {}}, ValidIpCase{"1.2.3.4.5", false, {}},
                                           ValidIpCase{"256.1.1.1", false, {}}, ValidIpCase{"1.2.3.-1", false, {}},
                                           ValidIpCase{"a.b.c.d", false, {}}, ValidIpCase{"1..2.3", false, {}},
                                           ValidIpCase{"1.2.3.", false, {}}, ValidIpCase{"1 2.3.4.5", false, {}},
                                           ValidIpCase{"99999999999.1.1.1", false, {}},
                                           // Control characters are blanks; a no-break space is not.
                                           ValidIpCase{"\t\x01"
                                                       "10.1\x1f.2.3\x02",
                                                       true,
                                                       {"10", "1", "2", "3"}},
                                           ValidIpCase{"10\xc2\xa0.1.2.3", false, {}}, ValidIpCase{"", false, {}},
                                           ValidIpCase{"   ", false, {}}, ValidIpCase{"192168", false, {}}));

} // namespace
