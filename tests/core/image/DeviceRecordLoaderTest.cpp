/*
 * Checks how the device record loaders turn the two configuration documents into fields of
 * DeviceParameterBlock and into SnmpRequest rows, and checks the text helpers they rest on. Each
 * test makes a fresh DocumentFolder and either writes a document with the support writers or
 * leaves it absent. It starts from defaultParameters(), calls loadParameters or loadSnmpRequests,
 * and compares the outcome. The parameterized suites hold one case per conversion rule, written as
 * changes to the editor's document or row, so each case names the rule it pins down. The last
 * tests call convertFromCode, DeviceValue and trimControl directly.
 */
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include "core/common/TrimControl.h"
#include "core/image/DeviceRecordLoader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Octets = std::array<quint8, 4>;

// Builds the fixed-width byte field a loader is expected to fill from text, so expectations read
// as strings. Each char is cast to its byte. Text longer than N is cut to N bytes with no
// terminator kept, and shorter text leaves the tail zero. For example,
// field<16>("ABCDEFGHIJKLMNO") fills 15 bytes and leaves byte 15 at zero.
template <std::size_t N> std::array<quint8, N> field(const QByteArray &text)
{
    // Value-initialised so every byte past the text is zero, which is what the loaded record must
    // hold there for the array comparison to pass.
    std::array<quint8, N> bytes{};
    for (int i = 0; i < text.size() && i < int(N); ++i)
        bytes[std::size_t(i)] = static_cast<quint8>(text[i]);
    return bytes;
}

std::string octetsText(const Octets &octets)
{
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]).toStdString();
}

// Gives each test its own empty directory, so the loaders read only what that test wrote. A path
// is only a name until a writer creates the file, which the tests without a document rely on.
class DocumentFolder
{
public:
    // File name that loadParameters is pointed at in these tests.
    QString parGenPath() const { return m_folder.filePath(QStringLiteral("ParGen.xml")); }
    QString snmpPath() const { return m_folder.filePath(QStringLiteral("SNMP_Manager.xml")); }

private:
    // QTemporaryDir creates a unique directory on construction and removes it with its contents
    // when the folder goes out of scope.
    QTemporaryDir m_folder;
};

// The record as setDefaultParameters leaves it, the starting point of every load, so each test can
// tell which fields the loader overwrote.
DeviceParameterBlock defaultParameters()
{
    DeviceParameterBlock parameters;
    setDefaultParameters(parameters);
    return parameters;
}

TEST(LoadParGenTest, WithoutTheDocumentTheRecordKeepsItsDefaults)
{
    DocumentFolder folder;
    DeviceParameterBlock parameters = defaultParameters();
    // The folder is empty, so this reads a file that does not exist.
    loadParameters(folder.parGenPath(), parameters);

    EXPECT_EQ(octetsText(parameters.managerAddress), "192.168.2.205");
    EXPECT_EQ(octetsText(parameters.managerSubnetMask), "255.255.255.0");
    EXPECT_EQ(octetsText(parameters.managerGateway), "255.255.255.255");
    EXPECT_EQ(parameters.stationName, field<16>(""));
    EXPECT_EQ(parameters.slaveAddress, 0);
    EXPECT_EQ(parameters.inputBytes, 0);
    EXPECT_EQ(parameters.outputBytes, 0);
    // Whole-record comparison, so any field not listed above that the loader touched would also
    // fail the test.
    EXPECT_TRUE(parameters == defaultParameters());
}

// One row of the ParGen table: the document to write and the seven values expected after loading
// it.
struct ParGenCase
{
    // Used both as the generated test name and by PrintTo, so it must be a valid, unique test-name
    // suffix.
    const char *name;
    // Changes to the editor's document, or, with `bare`, the only elements of the document.
    NamedTexts elements;
    // When false, the changes are merged into editorParGen(), so unmentioned elements keep the
    // editor's values.
    bool bare;
    // Expected record fields as dotted text, compared through octetsText.
    const char *ip;
    const char *mask;
    const char *gateway;
    // Expected station bytes, padded or cut to the 16-byte field by field<16>.
    QByteArray station;
    quint8 slave;
    qint32 bytesIn;
    qint32 bytesOut;
};

// Lets googletest print a case by its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const ParGenCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoadParGenCaseTest : public ::testing::TestWithParam<ParGenCase>
{
};

// For each case, writes the document, loads it over the defaults, checks the seven fields the
// loader owns, and then checks that nothing else moved.
TEST_P(LoadParGenCaseTest, ConvertsEveryElementByItsOwnRule)
{
    const ParGenCase &c = GetParam();
    DocumentFolder folder;
    // A bare case writes exactly its elements, which is how missing elements and duplicates are
    // tested.
    writeParGenDocument(folder.parGenPath(), c.bare ? c.elements : editorParGen(c.elements));
    DeviceParameterBlock parameters = defaultParameters();
    loadParameters(folder.parGenPath(), parameters);

    EXPECT_EQ(octetsText(parameters.managerAddress), c.ip);
    EXPECT_EQ(octetsText(parameters.managerSubnetMask), c.mask);
    EXPECT_EQ(octetsText(parameters.managerGateway), c.gateway);
    EXPECT_EQ(parameters.stationName, field<16>(c.station));
    EXPECT_EQ(parameters.slaveAddress, c.slave);
    EXPECT_EQ(parameters.inputBytes, c.bytesIn);
    EXPECT_EQ(parameters.outputBytes, c.bytesOut);

    // Copies only the seven loaded fields onto fresh defaults. Equality with the loaded record
    // then proves the loader changed no other field.
    DeviceParameterBlock untouched = defaultParameters();
    untouched.managerAddress = parameters.managerAddress;
    untouched.managerSubnetMask = parameters.managerSubnetMask;
    untouched.managerGateway = parameters.managerGateway;
    untouched.stationName = parameters.stationName;
    untouched.slaveAddress = parameters.slaveAddress;
    untouched.inputBytes = parameters.inputBytes;
    untouched.outputBytes = parameters.outputBytes;
    EXPECT_TRUE(parameters == untouched) << "no other field changes";
}

// Station name in the editor's document, expected in every case that does not change
// SNMP_Name_of_Station.
const QByteArray Name = "devicename1";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadParGenCaseTest,
    ::testing::Values(
        ParGenCase{"editorDocument", {}, false, "192.168.0.10", "255.255.255.0", "255.255.255.255", Name, 10, 244, 244},
        ParGenCase{"gatewayOn",
                   {{"SNMP_Manager_EN_GAT", "1"}, {"SNMP_Manager_GAT1", "10"}, {"SNMP_Manager_GAT4", "254"}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "10.168.0.254",
                   Name,
                   10,
                   244,
                   244},
        // Any switch text but "0" sends the gateway, an empty one included.
        ParGenCase{"gatewaySwitchEmpty",
                   {{"SNMP_Manager_EN_GAT", ""}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "192.168.0.1",
                   Name,
                   10,
                   244,
                   244},
        ParGenCase{"gatewaySwitchBlankZero",
                   {{"SNMP_Manager_EN_GAT", " 0"}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "192.168.0.1",
                   Name,
                   10,
                   244,
                   244},
        ParGenCase{"gatewaySwitchMissing",
                   {{"SNMP_Manager_GAT1", "10"},
                    {"SNMP_Manager_GAT2", "0"},
                    {"SNMP_Manager_GAT3", "0"},
                    {"SNMP_Manager_GAT4", "1"}},
                   true,
                   "192.168.0.10",
                   "255.255.255.0",
                   "255.255.255.255",
                   Name,
                   10,
                   244,
                   244},
        ParGenCase{"lowEightBitsKept",
                   {{"SNMP_Manager_IP1", "300"}, {"SNMP_Manager_SM4", "-1"}, {"PROFIBUS_Slave_ID_Dev", "257"}},
                   false,
                   "44.168.0.10",
                   "255.255.255.255",
                   "255.255.255.255",
                   Name,
                   1,
                   244,
                   244},
        ParGenCase{"notAWholeNumberTakesTheDefault",
                   {{"SNMP_Manager_IP2", ""},
                    {"SNMP_Manager_IP3", "x"},
                    {"SNMP_Manager_IP4", " 7"},
                    {"SNMP_Manager_SM1", "255 "},
                    {"PROFIBUS_Slave_ID_Dev", ""},
                    {"PROFIBUS_Slave_NB_IN", "abc"},
                    {"PROFIBUS_Slave_NB_OUT", "2147483648"}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "255.255.255.255",
                   Name,
                   10,
                   244,
                   244},
        ParGenCase{"leadingZerosAndSign",
                   {{"SNMP_Manager_IP4", "007"}, {"SNMP_Manager_IP3", "+3"}},
                   false,
                   "192.168.3.7",
                   "255.255.255.0",
                   "255.255.255.255",
                   Name,
                   10,
                   244,
                   244},
        ParGenCase{"byteCountsAreWhole32BitNumbers",
                   {{"PROFIBUS_Slave_NB_IN", "1000"}, {"PROFIBUS_Slave_NB_OUT", "-2147483648"}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "255.255.255.255",
                   Name,
                   10,
                   1000,
                   -2147483647 - 1},
        // The loader's own defaults, not those of the record, fill a document without elements.
        ParGenCase{"noElements", {}, true, "192.168.0.10", "255.255.255.0", "255.255.255.255", Name, 10, 244, 244},
        ParGenCase{"emptyStationName",
                   {{"SNMP_Name_of_Station", ""}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "255.255.255.255",
                   "",
                   10,
                   244,
                   244},
        ParGenCase{"stationNameCutToItsField",
                   {{"SNMP_Name_of_Station", "ABCDEFGHIJKLMNOPQRST"}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "255.255.255.255",
                   "ABCDEFGHIJKLMNOP",
                   10,
                   244,
                   244},
        // One byte per UTF-16 code unit, its low 8 bits: U+00FC gives FC, U+20AC gives AC.
        ParGenCase{"stationNameLowBytes",
                   {{"SNMP_Name_of_Station", QStringLiteral("B\u00FChl\u20AC")}},
                   false,
                   "192.168.0.10",
                   "255.255.255.0",
                   "255.255.255.255",
                   "B\xFChl\xAC",
                   10,
                   244,
                   244},
        ParGenCase{"firstOfTwoElements",
                   {{"SNMP_Manager_IP1", "1"}, {"SNMP_Manager_IP1", "2"}},
                   true,
                   "1.168.0.10",
                   "255.255.255.0",
                   "255.255.255.255",
                   Name,
                   10,
                   244,
                   244}),
    [](const ::testing::TestParamInfo<ParGenCase> &info) { return std::string(info.param.name); });

// The expected record is the one of editorRow(), changed by `expect`.
struct RowCase
{
    // Used for the test name and PrintTo, so it must be unique and valid as a name suffix.
    const char *name;
    // Attribute changes applied to editorRow() before the document is written.
    NamedTexts changes;
    // Edits the expected record from editorRowRecord() into what the changed row should load as.
    std::function<void(SnmpRequest &)> expect;
};

// The record expected from the unchanged editor row. Every RowCase starts from it and edits only
// the fields its change affects.
SnmpRequest editorRowRecord()
{
    SnmpRequest request;
    // The agent address is packed with the first octet in the top byte, as in "1.2.3" giving
    // 0x01020003.
    request.agentAddress = 0xC0A80114;
    request.flags = RequestFlag::Version1 | RequestFlag::OnTimer;
    request.community = field<16>("Public");
    request.oid = field<96>("1.3.6.1.2.1.1.5.0");
    request.requestMode = RequestMode::Get;
    request.time = 1000;
    request.position = 0;
    request.numberOfBytes = 16;
    request.convertFrom = ConvertFrom::None;
    return request;
}

// Puts every field into one string, so that a failing EXPECT_EQ shows which attribute differs. The
// community is shown as all 16 Latin-1 characters, zeros included, and the OID is cut at its first
// zero byte by section() to keep the message short.
std::string describe(const SnmpRequest &r)
{
    return QStringLiteral("address %1 flags %2 community '%3' oid '%4' mode %5 time %6 position %7 bytes %8 "
                          "convert %9")
        .arg(r.agentAddress, 8, 16, QLatin1Char('0'))
        .arg(r.flags, 2, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(reinterpret_cast<const char *>(r.community.data()), 16))
        .arg(QString::fromLatin1(reinterpret_cast<const char *>(r.oid.data()), 96).section(QChar(0), 0, 0))
        .arg(r.requestMode)
        .arg(r.time)
        .arg(r.position)
        .arg(r.numberOfBytes)
        .arg(r.convertFrom)
        .toStdString();
}

// Prints only the case name, since the std::function member has nothing readable to print.
void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoadSnmpRequestsCaseTest : public ::testing::TestWithParam<RowCase>
{
};

// For each case, writes one editor row with the case's changes, loads it, and compares the first
// table entry to the edited expectation.
TEST_P(LoadSnmpRequestsCaseTest, ConvertsEveryAttributeByItsOwnRule)
{
    const RowCase &c = GetParam();
    DocumentFolder folder;
    writeSnmpManagerDocument(folder.snmpPath(), {editorRow(c.changes)});
    DeviceParameterBlock parameters = defaultParameters();
    const auto table = std::make_unique<SnmpRequestTable>();
    loadSnmpRequests(folder.snmpPath(), parameters, *table);

    // ASSERT rather than EXPECT ends the test if the row count is wrong, so the entry comparisons
    // below never run on a row that was not loaded.
    ASSERT_EQ(parameters.snmpRequestCount, 1u);
    SnmpRequest expected = editorRowRecord();
    c.expect(expected);
    // Gives a readable diff of the fields. The == check on the next line also covers anything
    // describe() leaves out.
    EXPECT_EQ(describe((*table)[0]), describe(expected));
    EXPECT_TRUE((*table)[0] == expected);
}

// Expectation for cases whose change must leave the editor record as it is.
const auto unchanged = [](SnmpRequest &) {};

// Rules pinned down here: the address takes octets like "1.2.3" → 0x01020003, and a part out of
// range becomes zero. Position keeps the low 16 bits, so 70000-65536=4464 and -1 gives 65535.
// Number_Bytes keeps the low 8 bits, so 300 gives 44. Community keeps 15 characters and the OID
// 96. Type, Mode and On_ flags match in any case but untrimmed. Time that is not a whole 32-bit
// number keeps 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSnmpRequestsCaseTest,
    ::testing::Values(
        RowCase{"editorRow", {}, unchanged},
        RowCase{"addressLastOctetTooLarge",
                {{"IP_Address", "192.168.1.256"}},
                [](SnmpRequest &r) { r.agentAddress = 0xC0A80100; }},
        RowCase{"addressThreeParts", {{"IP_Address", "1.2.3"}}, [](SnmpRequest &r) { r.agentAddress = 0x01020003; }},
        RowCase{"addressFiveParts", {{"IP_Address", "1.2.3.4.5"}}, [](SnmpRequest &r) { r.agentAddress = 0x01020300; }},
        RowCase{"addressEmpty", {{"IP_Address", ""}}, [](SnmpRequest &r) { r.agentAddress = 0; }},
        RowCase{"addressNotTrimmed", {{"IP_Address", " 10.0.0.1"}}, [](SnmpRequest &r) { r.agentAddress = 1; }},
        RowCase{"addressWithoutDots", {{"IP_Address", "10"}}, [](SnmpRequest &r) { r.agentAddress = 10; }},
        RowCase{"version2",
                {{"Version", "2"}},
                [](SnmpRequest &r) { r.flags = RequestFlag::Version2 | RequestFlag::OnTimer; }},
        RowCase{"version3",
                {{"Version", "3"}},
                [](SnmpRequest &r) { r.flags = RequestFlag::OtherVersion | RequestFlag::OnTimer; }},
        RowCase{"version0IsAnotherVersion",
                {{"Version", "0"}},
                [](SnmpRequest &r) { r.flags = RequestFlag::OtherVersion | RequestFlag::OnTimer; }},
        RowCase{"versionEmptyIs1", {{"Version", ""}}, unchanged},
        RowCase{"versionNotANumberIs1", {{"Version", " 2"}}, unchanged},
        RowCase{"community20CharactersKeepsFirst15",
                {{"Community_String", "ABCDEFGHIJKLMNOPQRST"}},
                [](SnmpRequest &r) { r.community = field<16>("ABCDEFGHIJKLMNO"); }},
        RowCase{"communityEmpty", {{"Community_String", ""}}, [](SnmpRequest &r) { r.community = {}; }},
        RowCase{"communityLowBytes",
                {{"Community_String", QStringLiteral("caf\u00E9")}},
                [](SnmpRequest &r) { r.community = field<16>("caf\xE9"); }},
        RowCase{"oidCutToItsField",
                {{"OID", QStringLiteral("1.").repeated(50)}},
                [](SnmpRequest &r) { r.oid = field<96>(QByteArray("1.").repeated(48)); }},
        RowCase{"typeIntAnyCase", {{"Type", "int"}}, [](SnmpRequest &r) { r.flags |= RequestFlag::TypeInt; }},
        RowCase{"typeNotTrimmed", {{"Type", "INT "}}, unchanged},
        RowCase{"modeSet", {{"Mode", "Set"}}, [](SnmpRequest &r) { r.requestMode = RequestMode::Set; }},
        RowCase{"modeGetAnyCase", {{"Mode", "gEt"}}, unchanged},
        RowCase{"modeTrap", {{"Mode", "Trap"}}, [](SnmpRequest &r) { r.requestMode = RequestMode::Other; }},
        RowCase{"modeEmpty", {{"Mode", ""}}, [](SnmpRequest &r) { r.requestMode = RequestMode::Other; }},
        RowCase{"modeNotTrimmed", {{"Mode", " Get"}}, [](SnmpRequest &r) { r.requestMode = RequestMode::Other; }},
        RowCase{"onChangeLowerCase", {{"On_Change", "y"}}, [](SnmpRequest &r) { r.flags |= RequestFlag::OnChange; }},
        RowCase{"onChangeNotTrimmed", {{"On_Change", " Y"}}, unchanged},
        RowCase{"onCommand", {{"On_Command", "Y"}}, [](SnmpRequest &r) { r.flags |= RequestFlag::OnCommand; }},
        RowCase{"onTimerOff", {{"On_Timer", "N"}}, [](SnmpRequest &r) { r.flags = RequestFlag::Version1; }},
        RowCase{"timeEmpty", {{"Time", ""}}, unchanged},
        RowCase{"timeLargest", {{"Time", "100000000"}}, [](SnmpRequest &r) { r.time = 100000000; }},
        RowCase{"timeNegative", {{"Time", "-1"}}, [](SnmpRequest &r) { r.time = -1; }},
        RowCase{"timeBeyond32Bits", {{"Time", "99999999999"}}, unchanged},
        RowCase{"timeWithLetters", {{"Time", "12abc"}}, unchanged},
        RowCase{"position300", {{"Position", "300"}}, [](SnmpRequest &r) { r.position = 300; }},
        RowCase{"positionLow16Bits", {{"Position", "70000"}}, [](SnmpRequest &r) { r.position = 4464; }},
        RowCase{"positionMinusOne", {{"Position", "-1"}}, [](SnmpRequest &r) { r.position = 65535; }},
        RowCase{"numberBytes300Stores44", {{"Number_Bytes", "300"}}, [](SnmpRequest &r) { r.numberOfBytes = 44; }},
        RowCase{"numberBytesEmptyIs1", {{"Number_Bytes", ""}}, [](SnmpRequest &r) { r.numberOfBytes = 1; }},
        RowCase{"numberBytesZero", {{"Number_Bytes", "0"}}, [](SnmpRequest &r) { r.numberOfBytes = 0; }},
        RowCase{"convertFloatTimes10",
                {{"ConvertFrom", "Float * 10"}},
                [](SnmpRequest &r) { r.convertFrom = ConvertFrom::FloatTimes10; }},
        RowCase{"convertTrimmedAnyCase",
                {{"ConvertFrom", " float * 100 "}},
                [](SnmpRequest &r) { r.convertFrom = ConvertFrom::FloatTimes100; }}),
    [](const ::testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

// A row holding only Enable shows each attribute's fallback: version 1, On_Timer off, mode Other,
// time 1000, one byte, and everything else zero.
TEST(LoadSnmpRequestsTest, AbsentAttributesTakeTheirDefaults)
{
    DocumentFolder folder;
    // One row whose only attribute is Enable.
    writeSnmpManagerDocument(folder.snmpPath(), {{{"Enable", "Y"}}});
    DeviceParameterBlock parameters = defaultParameters();
    const auto table = std::make_unique<SnmpRequestTable>();
    loadSnmpRequests(folder.snmpPath(), parameters, *table);

    SnmpRequest expected;
    expected.flags = RequestFlag::Version1;
    expected.requestMode = RequestMode::Other;
    expected.time = 1000;
    expected.numberOfBytes = 1;
    ASSERT_EQ(parameters.snmpRequestCount, 1u);
    EXPECT_EQ(describe((*table)[0]), describe(expected));
}

// Without a document, the row count is reset to zero even from a stale 7, the table constant is
// still written, and every table entry stays default-constructed.
TEST(LoadSnmpRequestsTest, WithoutTheDocumentTheTableStaysEmptyButTheConstantIsSet)
{
    DocumentFolder folder;
    DeviceParameterBlock parameters = defaultParameters();
    parameters.snmpRequestCount = 7;
    const auto table = std::make_unique<SnmpRequestTable>();
    loadSnmpRequests(folder.snmpPath(), parameters, *table);

    EXPECT_EQ(parameters.snmpRequestCount, 0u);
    EXPECT_EQ(parameters.requestTableConstant, 0x00058000u);
    for (const SnmpRequest &request : *table)
        ASSERT_TRUE(request == SnmpRequest());
}

// ConvertFrom text is trimmed and matched in any case, but the inner spacing must be exactly
// "Float * 10" or "Float * 100". Any other text, the empty string included, gives code 0.
TEST(ConvertFromCodeTest, TableOfTexts)
{
    const std::pair<const char *, quint8> cases[] = {
        {"None", 0},         {"Float", 1},      {"float", 1},
        {"  Float\t", 1},    {"Float * 10", 2}, {"FLOAT * 10 ", 2},
        {"Float * 100", 3},  {"Float*10", 0},   {"Float  * 10", 0},
        {"Float * 1000", 0}, {"", 0},           {"Double", 0},
    };
    // The text is streamed after each check, so a failure names the input that broke.
    for (const auto &[text, code] : cases)
        EXPECT_EQ(convertFromCode(QString::fromLatin1(text)), code) << text;
}

// Whole-text decimal parsing: an optional sign and leading zeros are accepted. Surrounding blanks,
// hex, exponents, decimals or anything outside the qint32 range give nullopt rather than a clipped
// value.
TEST(DeviceValueTest, WholeTextIntegers)
{
    const std::pair<const char *, std::optional<qint32>> cases[] = {
        {"0", 0},
        {"244", 244},
        {"-5", -5},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"1.0", std::nullopt},
    };
    // Quotes are printed around the text so that leading or trailing blanks show in failure
    // output.
    for (const auto &[text, value] : cases)
        EXPECT_EQ(DeviceValue::toInt32(QString::fromLatin1(text)), value) << '"' << text << '"';
    // Digits of other scripts are not decimal digits here.
    EXPECT_EQ(DeviceValue::toInt32(QStringLiteral("\u0661\u0662")), std::nullopt);
}

// isKeyword compares the whole text, ignoring only letter case, so a prefix or a longer word does
// not match.
TEST(DeviceValueTest, KeywordsAndTrimTouchOnlyWhatTheyShould)
{
    EXPECT_TRUE(DeviceValue::isKeyword(QStringLiteral("gEt"), QLatin1String("GET")));
    EXPECT_FALSE(DeviceValue::isKeyword(QStringLiteral("GETS"), QLatin1String("GET")));
    EXPECT_FALSE(DeviceValue::isKeyword(QStringLiteral("GE"), QLatin1String("GET")));
    // A dotless i or a long s would become "I" or "S" under full case mapping.
    EXPECT_FALSE(DeviceValue::isKeyword(QStringLiteral("\u0131nt"), QLatin1String("INT")));
    EXPECT_FALSE(DeviceValue::isKeyword(QStringLiteral("\u017Fet"), QLatin1String("SET")));
    // trimControl strips spaces, tabs and line breaks at both ends, keeps a no-break space, and
    // turns all-blank text into an empty string.
    EXPECT_EQ(trimControl(QStringView(u" \t y \r\n")), QStringLiteral("y"));
    EXPECT_EQ(trimControl(QStringView(u"\u00A0y")), QStringLiteral("\u00A0y"));
    EXPECT_EQ(trimControl(QStringView(u"  ")), QString());
}

} // namespace
