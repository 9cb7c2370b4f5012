/*
 * Tests that the rule for a row's Enable text, trimming and keyword matching gives one answer
 * wherever rows are read. Each EnableCase is checked against RuleRows::isEnabled and then written
 * into an SNMP_Manager.xml in a temporary folder. That document is then read three ways: loaded
 * into a GridTable and validated, checked by the CLI check command, and loaded into device
 * parameters. The three results must agree on whether the row counts. Further tests check that
 * hand-edited documents are checked as far as the image reads them, and no further.
 */
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"

#include "cli/CheckCommand.h"
#include "core/image/DeviceRecord.h"
#include "core/image/DeviceRecordLoader.h"
#include "core/lang/MessageCatalog.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "core/snmp/SnmpTableCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

struct EnableCase
{
    const char *name;
    // An absent Enable attribute counts as enabled, as the "absent" case expects.
    std::optional<QString> enable; // nullopt: the attribute is left out
    bool enabled;
};

void PrintTo(const EnableCase &c, std::ostream *os)
{
    *os << c.name;
}

const EnableCase EnableCases[] = {
    {"absent", std::nullopt, true},
    {"upperY", QStringLiteral("Y"), true},
    {"lowerY", QStringLiteral("y"), true},
    {"blanksAround", QStringLiteral(" y "), true},
    {"controlCharactersAround", QStringLiteral("\tY\n"), true},
    {"noBreakSpaceAfter", QStringLiteral("Y\u00A0"), false},
    {"noBreakSpaceBefore", QStringLiteral("\u00A0Y"), false},
    {"upperN", QStringLiteral("N"), false},
    {"empty", QString(), false},
    {"blanksOnly", QStringLiteral("  "), false},
    {"yes", QStringLiteral("yes"), false},
    {"doubleY", QStringLiteral("YY"), false},
    {"dotlessI", QStringLiteral("\u0131"), false},
};

class RuleRowsEnableTest : public ::testing::TestWithParam<EnableCase>
{
};

TEST_P(RuleRowsEnableTest, OneAnswerForTheRule)
{
    const EnableCase &c = GetParam();
    EXPECT_EQ(RuleRows::isEnabled(c.enable), c.enabled);
    // isEnabledText takes text only, so the absent case is checked through isEnabled alone.
    if (c.enable) {
        EXPECT_EQ(RuleRows::isEnabledText(*c.enable), c.enabled);
    }
}

// A hand-edited row whose OID the checks refuse: the device image carries it exactly when the
// editor's OK check and `tarsido-cli check` refuse it, so no unchecked rule reaches the device.
TEST_P(RuleRowsEnableTest, EditorCheckCommandAndImageAgree)
{
    const EnableCase &c = GetParam();
    QTemporaryDir folder;
    const QString snmpPath = QDir(folder.path()).filePath(QStringLiteral("SNMP_Manager.xml"));
    // The OID "1..3" is one the checks refuse, so each check reports the row exactly when it is
    // enabled.
    NamedTexts row = editorRow(
        {{QStringLiteral("IP_Address"), QStringLiteral("10.0.0.1")}, {QStringLiteral("OID"), QStringLiteral("1..3")}});
    for (auto &attribute : row) {
        if (attribute.first == QLatin1String("Enable") && c.enable)
            attribute.second = *c.enable;
    }
    // For the absent case the attribute is removed rather than set to an empty string, which is a
    // separate case.
    if (!c.enable)
        row.removeIf([](const auto &attribute) { return attribute.first == QLatin1String("Enable"); });
    writeSnmpManagerDocument(snmpPath, {row});

    GridTable table = SnmpColumns::createTable();
    // The table is reset before loading, so cells the document leaves out hold their fresh values.
    SnmpColumns::resetRows(table);
    SnmpManagerDocument::loadInto(SnmpManagerDocument::read(snmpPath), table);
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    // validate returns a value when it finds an error, so an enabled row with the bad OID gives
    // one.
    EXPECT_EQ(validate(table, SnmpByteCounts(), catalog).has_value(), c.enabled) << "the editor's OK";

    const CliRun run = runCliCommand(runCheckCommand, {folder.path(), QStringLiteral("--allow-missing")});
    // Exit code 1 means the check found an error, and 0 means it found none.
    EXPECT_EQ(run.exitCode, c.enabled ? 1 : 0) << run.out.toStdString();

    DeviceParameterBlock parameters;
    const auto requests = std::make_unique<SnmpRequestTable>();
    loadSnmpRequests(snmpPath, parameters, *requests);
    // The image holds the request only when the row is enabled, which matches the two checks
    // above.
    EXPECT_EQ(parameters.snmpRequestCount, c.enabled ? 1u : 0u) << "the image";
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleRowsEnableTest, ::testing::ValuesIn(EnableCases),
                         [](const ::testing::TestParamInfo<EnableCase> &info) { return std::string(info.param.name); });

// Below a row without an address the editor saves nothing, but a hand-edited document can hold
// more: the check looks at every row the image takes, and the image takes the first 512 rows.
TEST(RuleRowsTest, EveryRowTheImageTakesIsChecked)
{
    QTemporaryDir folder;
    const QString snmpPath = QDir(folder.path()).filePath(QStringLiteral("SNMP_Manager.xml"));
    QList<NamedTexts> rows;
    // Row 1 has no address and is disabled, and row 2 holds the bad OID. The check still reaches
    // row 2, so its output starts with "Error row 2".
    rows.append(
        editorRow({{QStringLiteral("IP_Address"), QString()}, {QStringLiteral("Enable"), QStringLiteral("N")}}));
    rows.append(editorRow(
        {{QStringLiteral("IP_Address"), QStringLiteral("10.0.0.2")}, {QStringLiteral("OID"), QStringLiteral("1..3")}}));
    writeSnmpManagerDocument(snmpPath, rows);
    const CliRun run = runCliCommand(runCheckCommand, {folder.path(), QStringLiteral("--allow-missing")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Error row 2"))) << run.out.toStdString();

    // Past the 512th row nothing counts, for the image as for the editor.
    QList<NamedTexts> many;
    // MaxRows disabled rows come first, so the row with an address is one past the limit. Neither
    // the image nor the editor takes it, and the request count stays 0.
    for (int i = 0; i < SnmpManagerDocument::MaxRows; ++i)
        many.append(editorRow({{QStringLiteral("Enable"), QStringLiteral("N")}}));
    many.append(editorRow({{QStringLiteral("IP_Address"), QStringLiteral("10.0.0.3")}}));
    writeSnmpManagerDocument(snmpPath, many);
    DeviceParameterBlock parameters;
    const auto requests = std::make_unique<SnmpRequestTable>();
    loadSnmpRequests(snmpPath, parameters, *requests);
    EXPECT_EQ(parameters.snmpRequestCount, 0u);
}

TEST(RuleRowsTest, TrimmingKeepsOtherSpaces)
{
    // trimmed removes blanks, tabs, CR and LF but keeps a no-break space. isFlagSet, unlike
    // isEnabled, does not trim, so " Y" is not set. isKeyword compares regardless of case.
    EXPECT_EQ(RuleRows::trimmed(u" \t10.0.0.1\r\n"), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(RuleRows::trimmed(u"\u00A0"), QStringLiteral("\u00A0"));
    EXPECT_TRUE(RuleRows::isFlagSet(u"y"));
    EXPECT_FALSE(RuleRows::isFlagSet(u" Y")) << "the image reads the trigger flags untrimmed";
    EXPECT_TRUE(RuleRows::isKeyword(u"gEt", QLatin1String("GET")));
}

} // namespace
