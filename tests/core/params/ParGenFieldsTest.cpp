/*
 * Checks that ParGenFields, built from a parsed ParGenDocument, keeps each element's text exactly
 * as typed and turns the gateway flag and baudrate into typed values. It also checks that the
 * fields write back as an ordered list of strings and that only the first failing range check is
 * reported. Helpers parse XML from memory into a document. Each parameterized case changes a copy
 * of the default fields, which have no fault, and names the fault expected first, or none.
 */
#include "core/params/ParGenFields.h"
#include "core/lang/Msg.h"
#include "core/params/ParGenDocument.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Feeds the bytes through a read-only QBuffer so no test needs a file on disk. The string "memory"
// is only the source name handed to the parser.
ParGenDocument parseBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ParGenDocument::parse(buffer, QStringLiteral("memory"));
}

// Wraps the given elements in a Par_Gen root, so every field they do not name keeps its default.
// For example, an empty SNMP_Manager_IP2 alone still leaves ip[0] as "192".
ParGenFields fieldsWithElement(const QByteArray &element)
{
    return ParGenFields::fromDocument(parseBytes("<Par_Gen>" + element + "</Par_Gen>"));
}

// An empty document gives the defaults, which MissingFileShowsTheDefaults shows have no fault.
// Each check case can therefore start valid and fail only through its own change.
ParGenFields validFields()
{
    return ParGenFields::fromDocument(ParGenDocument());
}

// One row of the check table. name is the test suffix and the printed value, change edits the
// fields, and fault is the first fault expected, or nullopt when every check passes.
struct CheckCase
{
    const char *name;
    std::function<void(ParGenFields &)> change;
    std::optional<int> fault;
};

// gtest finds PrintTo by argument-dependent lookup in this namespace. Printing only the name keeps
// gtest from dumping the raw bytes of the std::function member.
void PrintTo(const CheckCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

class ParGenCheckTest : public ::testing::TestWithParam<CheckCase>
{
};

} // namespace

// A path inside a fresh, empty temporary directory names no file, so read has nothing to load and
// every field keeps its default.
TEST(ParGenFieldsTest, MissingFileShowsTheDefaults)
{
    QTemporaryDir folder;
    const ParGenFields fields = ParGenFields::fromDocument(ParGenDocument::read(folder.filePath("ParGen.xml")));
    EXPECT_EQ(fields.ip, (std::array<QString, 4>{"192", "168", "0", "10"}));
    EXPECT_EQ(fields.mask, (std::array<QString, 4>{"255", "255", "255", "0"}));
    EXPECT_EQ(fields.gateway, (std::array<QString, 4>{"192", "168", "0", "1"}));
    EXPECT_FALSE(fields.gatewayEnabled);
    EXPECT_EQ(fields.stationName, "devicename1");
    EXPECT_EQ(fields.stationAddress, "10");
    EXPECT_EQ(fields.baudrateIndex, 0);
    EXPECT_EQ(fields.bytesIn, "244");
    EXPECT_EQ(fields.bytesOut, "244");
    EXPECT_FALSE(fields.firstFault().has_value());
}

TEST(ParGenFieldsTest, GatewayIsInUseOnlyForTheTextOne)
{
    EXPECT_TRUE(fieldsWithElement("<SNMP_Manager_EN_GAT>1</SNMP_Manager_EN_GAT>").gatewayEnabled);
    // Only the exact text "1" turns the gateway on. Blanks, a leading zero, other digits and words
    // that usually mean yes all read as off.
    for (const char *text : {"0", "01", "", " 1", "1 ", "true", "Y", "2"}) {
        EXPECT_FALSE(
            fieldsWithElement(QByteArray("<SNMP_Manager_EN_GAT>") + text + "</SNMP_Manager_EN_GAT>").gatewayEnabled)
            << '"' << text << '"';
    }
}

TEST(ParGenFieldsTest, BaudrateNamesAnEntryOfTheList)
{
    // Asserted first so the loop below means something: with a single entry, falling back to index
    // 0 is the only valid outcome.
    ASSERT_EQ(ParGenFields::baudrateEntries(), QStringList{"Auto Baudrate"});
    EXPECT_EQ(fieldsWithElement("<PROFIBUS_Slave_Baudrate>0</PROFIBUS_Slave_Baudrate>").baudrateIndex, 0);
    // Text that is not a number, or an index the list does not have, selects the one entry there
    // is, so OK never writes an index of nothing.
    for (const char *text : {"", "abc", "1", "5", "-1"}) {
        EXPECT_EQ(fieldsWithElement(QByteArray("<PROFIBUS_Slave_Baudrate>") + text + "</PROFIBUS_Slave_Baudrate>")
                      .baudrateIndex,
                  0)
            << '"' << text << '"';
    }
}

TEST(ParGenFieldsTest, EmptyElementsStayEmpty)
{
    // Both the paired empty form and the self-closing form give "", not the default. Both ip[1]
    // and bytesIn are now invalid, yet the fault is IP byte 2, because the IP bytes are checked
    // before the byte counts.
    const ParGenFields fields = fieldsWithElement("<SNMP_Manager_IP2></SNMP_Manager_IP2><PROFIBUS_Slave_NB_IN/>");
    EXPECT_EQ(fields.ip[1], "");
    EXPECT_EQ(fields.bytesIn, "");
    EXPECT_EQ(fields.ip[0], "192");
    EXPECT_EQ(fields.firstFault(), Msg::ManagerIpByte2Fault);
}

// documentValues gives 18 strings in a fixed order: ip 0 to 3, mask 4 to 7, gateway 8 to 11, the
// gateway flag at 12, station name 13, station address 14, baudrate index 15, bytesIn 16 and
// bytesOut 17. Texts such as "010", "+12" and a padded name are not normalized, and a disabled or
// invalid gateway is still written.
TEST(ParGenFieldsTest, DocumentValuesAreTheTextsAsTyped)
{
    ParGenFields fields = validFields();
    fields.ip = {"010", "1", "2", "3"};
    fields.mask = {"4", "5", "6", "7"};
    fields.gateway = {"a", "b", "", "9"};
    fields.gatewayEnabled = true;
    fields.stationName = " name ";
    fields.stationAddress = "+12";
    fields.bytesIn = "0";
    fields.bytesOut = "00244";
    const QStringList expected = {"010", "1", "2", "3", "4",      "5",   "6", "7", "a",
                                  "b",   "",  "9", "1", " name ", "+12", "0", "0", "00244"};
    EXPECT_EQ(fields.documentValues(), expected);
    fields.gatewayEnabled = false;
    // Index 12 is the gateway flag, written as "1" or "0".
    EXPECT_EQ(fields.documentValues()[12], "0");
}

// Only the elements present replace defaults. "x" from GAT3 lands at index 10, the empty station
// name stays empty at 13, and the default baudrate index is written as "0" at 15.
TEST(ParGenFieldsTest, ReadingAndWritingKeepEveryText)
{
    const QByteArray document =
        "<Par_Gen><SNMP_Manager_IP1>01</SNMP_Manager_IP1><SNMP_Manager_GAT3>x</SNMP_Manager_GAT3>"
        "<SNMP_Manager_EN_GAT>1</SNMP_Manager_EN_GAT><SNMP_Name_of_Station/>"
        "<PROFIBUS_Slave_NB_OUT>7</PROFIBUS_Slave_NB_OUT></Par_Gen>";
    const QStringList values = ParGenFields::fromDocument(parseBytes(document)).documentValues();
    const QStringList expected = {"01",  "168", "0", "10", "255", "255", "255", "0",   "192",
                                  "168", "x",   "1", "1",  "",    "10",  "0",   "244", "7"};
    EXPECT_EQ(values, expected);
}

// Each case starts from fresh valid fields, so the fault seen comes only from that case's change.
TEST_P(ParGenCheckTest, FirstFailingCheckOnly)
{
    ParGenFields fields = validFields();
    GetParam().change(fields);
    EXPECT_EQ(fields.firstFault(), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    validate, ParGenCheckTest,
    ::testing::Values(CheckCase{"Defaults", [](ParGenFields &) {}, std::nullopt},
                      CheckCase{"Ip1Above", [](ParGenFields &f) { f.ip[0] = "256"; }, Msg::ManagerIpByte1Fault},
                      CheckCase{"Ip2Letters", [](ParGenFields &f) { f.ip[1] = "abc"; }, Msg::ManagerIpByte2Fault},
                      CheckCase{"Ip3Negative", [](ParGenFields &f) { f.ip[2] = "-1"; }, Msg::ManagerIpByte3Fault},
                      CheckCase{"Ip4Empty", [](ParGenFields &f) { f.ip[3] = ""; }, Msg::ManagerIpByte4Fault},
                      CheckCase{"Mask1Above", [](ParGenFields &f) { f.mask[0] = "300"; }, Msg::ManagerMaskByte1Fault},
                      CheckCase{"Mask4Letters", [](ParGenFields &f) { f.mask[3] = "O"; }, Msg::ManagerMaskByte4Fault},
                      CheckCase{"GatewayOffLetters",
                                [](ParGenFields &f) {
                                    // While the gateway is off its bytes are not checked at all,
                                    // so even letters and 999 pass.
                                    f.gateway = {"a", "b", "", "999"};
                                    f.gatewayEnabled = false;
                                },
                                std::nullopt},
                      CheckCase{"GatewayOn2Empty",
                                [](ParGenFields &f) {
                                    f.gateway[1] = "";
                                    f.gatewayEnabled = true;
                                },
                                Msg::ManagerGatewayByte2Fault},
                      CheckCase{"GatewayOn4Above",
                                [](ParGenFields &f) {
                                    f.gateway[3] = "256";
                                    f.gatewayEnabled = true;
                                },
                                Msg::ManagerGatewayByte4Fault},
                      CheckCase{"GatewayOnLimits",
                                [](ParGenFields &f) {
                                    // 0 and 255 are both allowed, and leading zeros still read as
                                    // decimal, so "000" is 0 and "0255" is 255.
                                    f.gateway = {"0", "255", "000", "0255"};
                                    f.gatewayEnabled = true;
                                },
                                std::nullopt},
                      CheckCase{"StationAddressZero", [](ParGenFields &f) { f.stationAddress = "0"; },
                                Msg::ProfibusStationAddressFault},
                      CheckCase{"StationAddress126", [](ParGenFields &f) { f.stationAddress = "126"; },
                                Msg::ProfibusStationAddressFault},
                      CheckCase{"StationAddressLimits",
                                [](ParGenFields &f) {
                                    // 125 is the highest station address accepted and 1 the
                                    // lowest, while the IP bytes sit at their own limits at the
                                    // same time.
                                    f.stationAddress = "125";
                                    f.ip[0] = "0";
                                    f.ip[1] = "255";
                                },
                                std::nullopt},
                      CheckCase{"StationAddressOne", [](ParGenFields &f) { f.stationAddress = "1"; }, std::nullopt},
                      CheckCase{"BytesIn245", [](ParGenFields &f) { f.bytesIn = "245"; }, Msg::ProfibusInputBytesFault},
                      CheckCase{"BytesOut245", [](ParGenFields &f) { f.bytesOut = "245"; },
                                Msg::ProfibusOutputBytesFault},
                      CheckCase{"BytesZero",
                                [](ParGenFields &f) {
                                    f.bytesIn = "0";
                                    f.bytesOut = "0";
                                },
                                std::nullopt},
                      CheckCase{"TwoFaultsFirstWins",
                                [](ParGenFields &f) {
                                    // The checks run in a fixed order, not the order fields were
                                    // changed. The IP byte fault wins over the bytes-out fault set
                                    // just before it.
                                    f.bytesOut = "999";
                                    f.ip[1] = "999";
                                },
                                Msg::ManagerIpByte2Fault},
                      CheckCase{"MaskBeforeGateway",
                                [](ParGenFields &f) {
                                    // The mask is checked before the gateway, so mask byte 2 is
                                    // reported although gateway byte 1 is also bad.
                                    f.gatewayEnabled = true;
                                    f.gateway[0] = "x";
                                    f.mask[1] = "x";
                                },
                                Msg::ManagerMaskByte2Fault},
                      CheckCase{"StationNameNotChecked",
                                [](ParGenFields &f) {
                                    // Neither the station name nor the baudrate index is
                                    // range-checked here, so an empty name and index 7 with a
                                    // one-entry list still give no fault.
                                    f.stationName = "";
                                    f.baudrateIndex = 7;
                                },
                                std::nullopt},
                      // Only plain decimal text is a number: what passes here converts the same everywhere.
                      CheckCase{"LeadingZeros", [](ParGenFields &f) { f.ip[0] = "007"; }, std::nullopt},
                      CheckCase{"PlusSign", [](ParGenFields &f) { f.ip[0] = "+5"; }, std::nullopt},
                      CheckCase{"MinusZero", [](ParGenFields &f) { f.ip[0] = "-0"; }, std::nullopt},
                      CheckCase{"LoneSign", [](ParGenFields &f) { f.ip[0] = "+"; }, Msg::ManagerIpByte1Fault},
                      CheckCase{"LeadingBlank", [](ParGenFields &f) { f.ip[0] = " 5"; }, Msg::ManagerIpByte1Fault},
                      CheckCase{"TrailingBlank", [](ParGenFields &f) { f.ip[0] = "5 "; }, Msg::ManagerIpByte1Fault},
                      CheckCase{"Hexadecimal", [](ParGenFields &f) { f.ip[0] = "0x10"; }, Msg::ManagerIpByte1Fault},
                      CheckCase{"Fraction", [](ParGenFields &f) { f.ip[0] = "1.5"; }, Msg::ManagerIpByte1Fault},
                      CheckCase{"OtherDigitScript", [](ParGenFields &f) { f.ip[0] = QString::fromUtf8("\u0665"); },
                                Msg::ManagerIpByte1Fault},
                      CheckCase{"Overflow", [](ParGenFields &f) { f.ip[0] = "4294967296"; }, Msg::ManagerIpByte1Fault}),
    [](const ::testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });
