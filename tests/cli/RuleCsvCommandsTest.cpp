/*
 * Tests the export-csv and import-csv commands against an SNMP_Manager.xml kept in a temporary
 * configuration folder. The fixture creates a Plant folder holding a ParGen.xml. saveTwoRules
 * writes a reference document through SnmpManagerDocument, just as the editor saves it. One test
 * runs the built program twice through QProcess for a full round trip. The others call the command
 * functions in-process through runCliCommand, then compare the document's bytes or its rows with
 * what each case expects.
 */
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include "cli/RuleCsvCommands.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The 15 column names in file order, ended by CRLF; an exported file must begin with a UTF-8 byte
// order mark followed by exactly this line.
const QString Header = QStringLiteral("Enable,IP_Address,Version,Community_String,OID,Type,Mode,On_Change,On_Command,"
                                      "On_Timer,Time,Position,Number_Bytes,ConvertFrom,Mnemonic\r\n");

// Builds one valid, enabled rule line in Header's column order; only IP address, mode and mnemonic
// vary, and the mode defaults to Get.
QString csvRow(const QString &ip, const QString &mnemonic, const QString &mode = QStringLiteral("Get"))
{
    // arg(ip, mode, mnemonic) fills %1, %2 and %3 in that order, so %2 sits in the Mode column,
    // the seventh field.
    return QStringLiteral("Y,%1,1,Public,1.3.6.1.2.1.1.5.0,String,%2,N,N,Y,1000,0,16,None,%3\r\n")
        .arg(ip, mode, mnemonic);
}

class RuleCsvCommandsTest : public ::testing::Test
{
protected:
    // Each test starts from a configuration folder that the commands accept; the "no ParGen.xml"
    // case needs its own folder without that file.
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test works on a half-built
        // folder.
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("Plant")));
        writeParGenDocument(QDir(folder()).filePath(QStringLiteral("ParGen.xml")), editorParGen());
    }

    // The configuration folder is a subfolder of the temporary root, while path() places CSV files
    // in the root itself, outside the configuration folder.
    QString folder() const { return m_folder.filePath(QStringLiteral("Plant")); }
    QString managerPath() const { return QDir(folder()).filePath(QStringLiteral("SNMP_Manager.xml")); }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Every call writes to the same rules.csv, so each loop case in
    // ImportSavesOnlyWhatTheEditorWouldSave replaces the previous case's file.
    QString writeCsv(const QString &text)
    {
        const QString file = path(QStringLiteral("rules.csv"));
        writeFileBytes(file, text.toUtf8());
        return file;
    }

    // Two rules saved as the editor saves them.
    QByteArray saveTwoRules()
    {
        // The table is reset before the cells are filled, so that nothing beyond rows 1 and 2 is
        // present when it is saved.
        GridTable table = SnmpColumns::createTable();
        SnmpColumns::resetRows(table);
        // The mnemonic holds a quote, a comma and a non-ASCII letter, so the exported field must
        // be quoted with its quotes doubled and must survive UTF-8.
        const QStringList first = {"Y",
                                   "192.168.1.20",
                                   "1",
                                   "Public",
                                   "1.3.6.1.2.1.1.5.0",
                                   "String",
                                   "Get",
                                   "N",
                                   "N",
                                   "Y",
                                   "1000",
                                   "0",
                                   "16",
                                   "None",
                                   "Pump \"A\", Füllstand"};
        // Row two is disabled, has a semicolon in the community, leaves three numeric cells empty,
        // and has a mnemonic that starts with "=" and contains a CRLF.
        const QStringList second = {"N",
                                    "192.168.1.21",
                                    "2",
                                    "Private;x",
                                    "1.3.6.1.2.1.1.3.0",
                                    "Int",
                                    "Get",
                                    "Y",
                                    "N",
                                    "N",
                                    "",
                                    "",
                                    "",
                                    "Float * 10",
                                    "=2+3\r\nsecond line"};
        // Column 0 is left alone; list entry k goes into column k + 1, so each list fills one row
        // from Enable through Mnemonic.
        for (int column = 1; column < SnmpColumns::Count; ++column) {
            table.setCell(1, column, first[column - 1]);
            table.setCell(2, column, second[column - 1]);
        }
        // The bytes returned here are the reference: the round trip must reproduce them exactly,
        // and a refused import must leave them untouched.
        SnmpManagerDocument::save(table, managerPath());
        return readFileBytes(managerPath());
    }

    QTemporaryDir m_folder;
};

TEST_F(RuleCsvCommandsTest, ExportThenImportWithTheRealProgramGivesTheSameDocument)
{
    const QByteArray saved = saveTwoRules();
    const QString csv = path(QStringLiteral("rules.csv"));

    QProcess exporter;
    // TARSIDO_CLI is the path of the built command-line program, which runs as a separate process.
    exporter.start(QStringLiteral(TARSIDO_CLI), {QStringLiteral("export-csv"), folder(), csv});
    // The program gets 30 seconds; if it does not finish in that time, the test stops here instead
    // of reading partial output.
    ASSERT_TRUE(exporter.waitForFinished(30000));
    EXPECT_EQ(exporter.exitCode(), 0) << exporter.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(exporter.readAllStandardOutput()), QStringLiteral("2 rows written to %1\n").arg(csv));
    const QByteArray exported = readFileBytes(csv);
    // "\xEF\xBB\xBF" is the UTF-8 byte order mark that must come before the header line.
    EXPECT_TRUE(exported.startsWith("\xEF\xBB\xBF" + Header.toUtf8())) << exported.toStdString();
    // The mnemonic that starts with "=" is written with a leading apostrophe and quoted because it
    // holds a line break; the equality at the end shows that import turns it back into the
    // original text.
    EXPECT_TRUE(exported.contains("\"'=2+3\r\nsecond line\"\r\n")) << exported.toStdString();

    // The document is emptied first, so the final byte comparison can only pass if the import
    // really rebuilds both rules.
    writeFileBytes(managerPath(), "<SNMP_Agent_Access/>");
    QProcess importer;
    importer.start(QStringLiteral(TARSIDO_CLI), {QStringLiteral("import-csv"), folder(), csv});
    ASSERT_TRUE(importer.waitForFinished(30000));
    EXPECT_EQ(importer.exitCode(), 0) << importer.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(importer.readAllStandardOutput()), QStringLiteral("2 rows read from %1\n").arg(csv));
    EXPECT_EQ(readFileBytes(managerPath()), saved);
}

// Each case starts from the two saved rules, imports one CSV, and checks the exit code, the exact
// stderr, and either the unchanged bytes or the IP addresses that were saved.
TEST_F(RuleCsvCommandsTest, ImportSavesOnlyWhatTheEditorWouldSave)
{
    const QString badIp = QStringLiteral("Error row 2!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)");
    const QString dropped = QStringLiteral(
        "The table is saved only down to the first row without an IP Address (row 2). Row 3 still holds data and will "
        "not be saved, nor will any row below it. Do you want to save without them?");
    const QString notSaved =
        QStringLiteral("SNMP_Manager.xml was left unchanged; --force saves the table all the same");
    const struct
    {
        const char *name;
        QString csv;
        QStringList options;
        int exitCode;
        QString err;
        // Row numbers in the expected messages count data rows from 1, so "row 2" is the second
        // line after the header.
        QStringList savedIps; // empty: the document is left as it was
    } cases[] = {
        {"passes", Header + csvRow("10.0.0.1", "a") + csvRow("10.0.0.2", "b"), {}, 0, "", {"10.0.0.1", "10.0.0.2"}},
        {"appends",
         Header + csvRow("10.0.0.1", "a"),
         {"--append"},
         0,
         "",
         {"192.168.1.20", "192.168.1.21", "10.0.0.1"}},
        {"bad row refused",
         Header + csvRow("10.0.0.1", "a") + csvRow("10.0.0.300", "b"),
         {},
         1,
         badIp + "\n" + notSaved + "\n",
         {}},
        {"bad row forced",
         Header + csvRow("10.0.0.1", "a") + csvRow("10.0.0.300", "b"),
         {"--force"},
         0,
         badIp + "\n",
         {"10.0.0.1", "10.0.0.300"}},
        {"dropped rows refused",
         Header + csvRow("10.0.0.1", "a") + QStringLiteral("Y,,,,,,,,,,,,,,\r\n") + csvRow("10.0.0.3", "c"),
         {},
         1,
         dropped + "\n" + notSaved + "\n",
         {}},
        {"dropped rows forced",
         Header + csvRow("10.0.0.1", "a") + QStringLiteral("Y,,,,,,,,,,,,,,\r\n") + csvRow("10.0.0.3", "c"),
         {"--force"},
         0,
         dropped + "\n",
         {"10.0.0.1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Saving again for each case resets the document, so no case sees the rows left by an
        // earlier one.
        const QByteArray before = saveTwoRules();
        const QString csv = writeCsv(c.csv);
        const CliRun run = runCliCommand(runImportCsvCommand, QStringList{folder(), csv} + c.options);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Comparing as std::string makes gtest print both texts when they differ.
        EXPECT_EQ(run.err.toStdString(), c.err.toStdString());
        // A refused import must leave the file byte for byte as it was and print nothing on
        // stdout.
        if (c.savedIps.isEmpty()) {
            EXPECT_EQ(readFileBytes(managerPath()), before);
            EXPECT_TRUE(run.out.isEmpty());
            continue;
        }
        QStringList ips;
        // values[1] is the IP_Address cell, the second column; an absent cell reads as an empty
        // string.
        for (const SnmpManagerDocument::Row &row : SnmpManagerDocument::read(managerPath()))
            ips.append(row.values[1].value_or(QString()));
        EXPECT_EQ(ips, c.savedIps);
    }
}

TEST_F(RuleCsvCommandsTest, ABadFileIsNamedWithLineAndColumnAndChangesNothing)
{
    const QByteArray before = saveTwoRules();
    const QString csv = writeCsv(Header + csvRow("10.0.0.1", "a") + csvRow("10.0.0.2", "b", "Fetch"));
    const CliRun run = runCliCommand(runImportCsvCommand, {folder(), csv});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("%1, line 3, column 7: \"Fetch\" is not a value of column Mode\n").arg(csv));
    EXPECT_EQ(readFileBytes(managerPath()), before);
}

// Usage errors, unreadable files and folders that are not configuration folders all end with exit
// code 2, unlike the exit code 1 of refused data.
TEST_F(RuleCsvCommandsTest, RefusesWrongArgumentsAndUnusableInput)
{
    // A CSV holding only the header, so any refusal here comes from the arguments or folders and
    // not from row content.
    const QString csv = writeCsv(Header);
    // A folder with no ParGen.xml in it, used by the "no ParGen.xml in " case.
    const QString elsewhere = path(QStringLiteral("Other"));
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    const struct
    {
        // Either command function, so one table can cover import-csv and export-csv.
        int (*command)(CliContext &);
        QStringList arguments;
        QString errPart;
    } cases[] = {
        {runImportCsvCommand, {folder()}, "usage: tarsido-cli import-csv CONFIG_DIR FILE [--append] [--force]\n"},
        {runImportCsvCommand, {folder(), csv, "--replace"}, "usage: tarsido-cli import-csv"},
        {runExportCsvCommand, {folder(), csv, "--force"}, "usage: tarsido-cli export-csv CONFIG_DIR FILE\n"},
        {runImportCsvCommand, {elsewhere, csv}, "no ParGen.xml in "},
        {runImportCsvCommand, {folder(), path("missing.csv")}, "Could not read "},
        {runExportCsvCommand, {path("missing"), csv}, "not a configuration folder"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCliCommand(c.command, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.errPart)) << run.err.toStdString();
    }
    // The refused import in the folder without ParGen.xml must not have created an
    // SNMP_Manager.xml there.
    EXPECT_FALSE(QFile::exists(QDir(elsewhere).filePath("SNMP_Manager.xml")));
}

} // namespace
