/*
 * Every test builds its configuration folder in one temporary directory and sends any image output
 * to a second one, so a test can prove that nothing was written. The check, image and gsd commands
 * refuse a folder without ParGen.xml with exit code 2 unless --allow-missing is given. A missing
 * SNMP_Manager.xml is instead read as an empty table, with a note on standard error. The dump
 * command reads an image written by image and, given --config, maps each record back to its table
 * row and mnemonic.
 */
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include "cli/CheckCommand.h"
#include "cli/DumpCommand.h"
#include "cli/GsdCommand.h"
#include "cli/ImageCommand.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What the commands that read a configuration folder make of a folder that is not a whole one, of
// a configuration with faults, and of the table rows behind an image.

namespace {

class CliConfigurationFolderTest : public ::testing::Test
{
protected:
    QString folder() const { return m_root.path(); }
    QString parGenPath() const { return m_root.filePath(QStringLiteral("ParGen.xml")); }
    QString snmpPath() const { return m_root.filePath(QStringLiteral("SNMP_Manager.xml")); }
    QString output() const { return m_out.filePath(QStringLiteral("bank.bin")); }

    // Kept apart from m_out, so the check that the output folder is empty is not disturbed by the
    // configuration files.
    QTemporaryDir m_root;
    QTemporaryDir m_out;
};

TEST_F(CliConfigurationFolderTest, AFolderWithoutParametersIsNoConfiguration)
{
    writeSnmpManagerDocument(snmpPath(), {editorRow()});
    // The three commands share the rule on missing parameters, so one table of cases checks all of
    // them against the same expected error.
    const struct
    {
        const char *name;
        int (*command)(CliContext &);
        QStringList arguments;
    } cases[] = {
        {"check", runCheckCommand, {folder()}},
        {"image", runImageCommand, {folder(), QStringLiteral("--output"), output()}},
        {"gsd", runGsdCommand, {folder(), m_out.filePath(QStringLiteral("device"))}},
    };
    for (const auto &c : cases) {
        const CliRun run = runCliCommand(c.command, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(run.out, QString()) << c.name;
        // The folder appears in native separators, so on Windows the expected prefix uses
        // backslashes.
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("no ParGen.xml in %1: ").arg(QDir::toNativeSeparators(folder()))))
            << c.name << ": " << run.err.toStdString();
    }
    EXPECT_TRUE(QDir(m_out.path()).isEmpty()) << "nothing written";
}

TEST_F(CliConfigurationFolderTest, AllowMissingTakesTheDefaultParametersAndSaysSo)
{
    writeSnmpManagerDocument(snmpPath(), {editorRow()});
    const CliRun check = runCliCommand(runCheckCommand, {folder(), QStringLiteral("--allow-missing")});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
    EXPECT_TRUE(check.err.contains(QStringLiteral("the default parameters are used"))) << check.err.toStdString();

    // --allow-missing is given before the folder here, so the option is accepted in either
    // position. The single enabled row yields one record.
    const CliRun image = runCliCommand(
        runImageCommand, {QStringLiteral("--allow-missing"), folder(), QStringLiteral("--output"), output()});
    EXPECT_EQ(image.exitCode, 0) << image.err.toStdString();
    EXPECT_TRUE(image.out.contains(QStringLiteral("records: 1\n")));
}

TEST_F(CliConfigurationFolderTest, AMissingTableIsAnEmptyOneWithANote)
{
    writeParGenDocument(parGenPath(), editorParGen());
    // check and image must both print exactly this note and still succeed.
    const QString note =
        QStringLiteral("no SNMP_Manager.xml in %1: the SNMP table is empty\n").arg(QDir::toNativeSeparators(folder()));
    const CliRun check = runCliCommand(runCheckCommand, {folder()});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.err, note);
    const CliRun image = runCliCommand(runImageCommand, {folder(), QStringLiteral("--output"), output()});
    EXPECT_EQ(image.exitCode, 0);
    EXPECT_EQ(image.err, note);
    EXPECT_TRUE(image.out.contains(QStringLiteral("records: 0\n")));
}

TEST_F(CliConfigurationFolderTest, ImageRefusesWhatCheckFaultsUnlessForced)
{
    // IP4 at 260 and a Position of 300 give one parameter fault and one row fault. These become
    // the first two lines of the check output.
    writeParGenDocument(parGenPath(), editorParGen({{"SNMP_Manager_IP4", "260"}}));
    writeSnmpManagerDocument(snmpPath(), {editorRow(), editorRow({{"Position", "300"}})});
    const CliRun check = runCliCommand(runCheckCommand, {folder()});
    ASSERT_EQ(check.exitCode, 1);
    // The editors' faults come first; the byte map's findings after them are not the editors'.
    const QStringList lines = check.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    // Confirms that the second line is the row fault before both lines are taken as the editor
    // faults.
    ASSERT_TRUE(lines[1].startsWith(QLatin1String("Error row 2"))) << check.out.toStdString();
    // The trailing newline makes the text match how the faults begin on the image command's
    // standard error.
    const QString faults = lines.mid(0, 2).join('\n') + '\n';

    // Without --force, image prints the faults and a hint naming --force to standard error, exits
    // with 1 and writes no file.
    const CliRun refused = runCliCommand(runImageCommand, {folder(), QStringLiteral("--output"), output()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, QString());
    EXPECT_TRUE(refused.err.startsWith(faults)) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(output()));

    // With --force, the image is written and standard error holds exactly the editor faults; the
    // byte-map findings that check prints are not repeated.
    const CliRun forced =
        runCliCommand(runImageCommand, {folder(), QStringLiteral("--output"), output(), QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0);
    EXPECT_EQ(forced.err, faults) << "the faults are still shown";
    EXPECT_EQ(readFileBytes(output()).size(), 67584);
}

TEST_F(CliConfigurationFolderTest, DumpNamesEachRecordByItsTableRowAndMnemonic)
{
    writeParGenDocument(parGenPath(), editorParGen());
    // The disabled second row is not imaged, so the image holds two records. Record 1 maps back to
    // row 3 because disabled rows still count in the row numbers.
    writeSnmpManagerDocument(snmpPath(), {editorRow({{"Mnemonic", "Tank level"}}),
                                          editorRow({{"Enable", "N"}, {"Mnemonic", "Spare"}}),
                                          editorRow({{"Mnemonic", "Pump\tspeed"}})});
    ASSERT_EQ(runCliCommand(runImageCommand, {folder(), QStringLiteral("--output"), output()}).exitCode, 0);

    const CliRun text = runCliCommand(runDumpCommand, {output(), QStringLiteral("--config"), folder()});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("record 0: row 1, mnemonic \"Tank level\"\n")))
        << text.out.toStdString();
    // In text output a tab in the mnemonic is printed as \x09; the JSON output below keeps the raw
    // tab.
    EXPECT_TRUE(text.out.contains(QStringLiteral("record 1: row 3, mnemonic \"Pump\\x09speed\"\n")))
        << text.out.toStdString();
    EXPECT_EQ(text.err, QString());

    const CliRun json =
        runCliCommand(runDumpCommand, {QStringLiteral("--json"), QStringLiteral("--config"), folder(), output()});
    // Only the records array of the JSON object is examined.
    const QJsonArray records = QJsonDocument::fromJson(json.out.toUtf8()).object()[QStringLiteral("records")].toArray();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1].toObject()[QStringLiteral("tableRow")].toInt(), 3);
    EXPECT_EQ(records[1].toObject()[QStringLiteral("mnemonic")].toString(), QStringLiteral("Pump\tspeed"));

    // Without --config, records are named only by their index.
    const CliRun plain = runCliCommand(runDumpCommand, {output()});
    EXPECT_TRUE(plain.out.contains(QStringLiteral("record 1\n"))) << "without the configuration, numbers only";
}

TEST_F(CliConfigurationFolderTest, DumpSaysWhenTheConfigurationNoLongerMatchesTheImage)
{
    writeParGenDocument(parGenPath(), editorParGen());
    // The image is made from two enabled rows, and then the table is rewritten with one row, so
    // the folder no longer matches the image.
    writeSnmpManagerDocument(snmpPath(), {editorRow(), editorRow()});
    ASSERT_EQ(runCliCommand(runImageCommand, {folder(), QStringLiteral("--output"), output()}).exitCode, 0);
    writeSnmpManagerDocument(snmpPath(), {editorRow()});

    const CliRun run = runCliCommand(runDumpCommand, {output(), QStringLiteral("--config"), folder()});
    EXPECT_EQ(run.exitCode, 0);
    // The mismatch is a warning on standard error, not a failure. The dump falls back to numbering
    // the records only.
    EXPECT_TRUE(run.err.contains(QStringLiteral("1 ticked rules, the image 2 records"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("record 1\n")));

    // --config with no folder after it, or with a folder that does not exist, is exit code 2.
    for (const QStringList &arguments : {QStringList{output(), QStringLiteral("--config")},
                                         QStringList{output(), QStringLiteral("--config"), m_root.filePath("none")}})
        EXPECT_EQ(runCliCommand(runDumpCommand, arguments).exitCode, 2) << arguments.join(' ').toStdString();
}

} // namespace
