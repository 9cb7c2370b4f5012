/*
 * Tests the check command, which validates the parameter document and SNMP rule table of a
 * configuration folder. Each test writes ParGen.xml and SNMP_Manager.xml into a temporary folder
 * and runs the command, either in process through runCliCommand or as the built executable. It
 * then compares the exit code and the printed lines. Exit code 0 means nothing was found, 1 means
 * faults were printed, and 2 means a usage error or a document that is not well formed. SetUp
 * writes the editor's parameters first, so a test that needs other parameters must write its own
 * ParGen.xml after SetUp has run.
 */
#include "cli/CheckCommand.h"
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Runs the check command in process and captures its exit code, standard output and standard
// error.
CliRun runCheck(const QStringList &arguments)
{
    return runCliCommand(runCheckCommand, arguments);
}

// A valid rule, with some attributes replaced or, given as nullptr, left out.
QByteArray rule(const std::vector<std::pair<const char *, const char *>> &changes = {})
{
    // These defaults make a row that passes every check, so each test only names the attributes it
    // wants to break.
    std::vector<std::pair<QByteArray, QByteArray>> attributes = {
        {"Enable", "Y"}, {"IP_Address", "10.0.0.1"}, {"OID", "1.3.6.1"},    {"Mode", "Get"},        {"On_Timer", "Y"},
        {"Time", "100"}, {"Position", "0"},          {"Number_Bytes", "2"}, {"ConvertFrom", "None"}};
    // Changes are applied in order. A name not in the list is appended at the end, a known name
    // with a value replaces that value, and a known name given as nullptr drops the attribute. For
    // example, {{"OID", ""}} keeps OID present but empty, which is not the same as leaving it out.
    for (const auto &[name, value] : changes) {
        const auto found = std::find_if(attributes.begin(), attributes.end(),
                                        [&](const auto &attribute) { return attribute.first == name; });
        if (found == attributes.end())
            attributes.emplace_back(name, value);
        else if (value)
            found->second = value;
        else
            attributes.erase(found);
    }
    QByteArray row = "<row";
    for (const auto &[name, value] : attributes)
        row += " " + name + "=\"" + value + "\"";
    return row + "/>";
}

class CheckCommandTest : public ::testing::Test
{
protected:
    // A configuration folder holds its parameters; tests that need others write over them.
    void SetUp() override { writeParGenDocument(path("ParGen.xml"), editorParGen()); }
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Removed with its contents when the test ends, so every test starts from a fresh folder.
    QTemporaryDir folder;
};

TEST_F(CheckCommandTest, AnEmptyConfigurationPasses)
{
    // No SNMP_Manager.xml is written, so the table is empty, and a passing check prints nothing to
    // standard output.
    const CliRun run = runCheck({folder.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString());
}

TEST_F(CheckCommandTest, PrintsTheParametersFirstFailureThenEachCheckedRowsFirstFailure)
{
    // Both the second IP byte and SM1 are out of range, but only the first parameter failure, IP
    // Address 2, is printed. The PROFIBUS input and output counts set the data areas that the byte
    // map later measures rows against.
    writeFileBytes(path("ParGen.xml"), "<Par_Gen><SNMP_Manager_IP2>300</SNMP_Manager_IP2>"
                                       "<SNMP_Manager_SM1>300</SNMP_Manager_SM1>"
                                       "<PROFIBUS_Slave_NB_IN>10</PROFIBUS_Slave_NB_IN>"
                                       "<PROFIBUS_Slave_NB_OUT>20</PROFIBUS_Slave_NB_OUT></Par_Gen>");
    // Row 1 is valid. Row 2 has two faults, but only its OID fault is printed. Row 3 is disabled,
    // so its empty OID is never reported and it is absent from the byte map.
    writeFileBytes(path("SNMP_Manager.xml"),
                   "<SNMP_Agent_Access>" + rule() + rule({{"OID", "1..3"}, {"Time", "0"}}) +
                       rule({{"Enable", "N"}, {"OID", ""}}) + rule({{"Mode", "Set"}, {"Position", "15"}}) +
                       rule({{"Position", "19"}, {"ConvertFrom", ""}}) + rule({{"IP_Address", ""}}) +
                       rule({{"OID", "x"}}) + "</SNMP_Agent_Access>");
    const CliRun run = runCheck({folder.path()});
    EXPECT_EQ(run.exitCode, 1);
    // Per-row faults come first, in row order. The byte-map findings that follow group rows by the
    // bytes they touch: rows 1, 2, 6 and 7 all write bytes 0..1 to the master. Rows 1 and 5 share
    // agent, OID and mode, which gives only a warning.
    EXPECT_EQ(run.out, QStringLiteral("Error SNMP Manager!! IP Address 2 must be between 0 and 255\n"
                                      "Error row 2!! OID string cannot contains two or more consecutive \".\"\n"
                                      "Error row 4!! Position must be between 0 and 9\n"
                                      "Error row 5!! Convertion not selected\n"
                                      "Error row 6!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)\n"
                                      "Error row 7!! OID string can contains only number and \".\"\n"

                                      // The byte map follows, over the rows the image builder takes.
                                      "Error - rows 4; bytes 15..16 from the master: the rule reaches past the "
                                      "last byte of its data area\n"
                                      "Error - rows 5; bytes 20 to the master: the rule reaches past the last byte "
                                      "of its data area\n"
                                      "Error - rows 1, 2, 6, 7; bytes 0..1 to the master: rules that send data to "
                                      "the master write the same bytes\n"
                                      "Warning - rows 1, 5: rules with the same agent address, OID and mode\n"));
    // Findings go to standard output only; standard error stays empty even though the exit code is
    // 1.
    EXPECT_EQ(run.err, QString());
}

TEST_F(CheckCommandTest, RowsReadAsTheEditorReadsThemAndCheckedAsFarAsTheImageTakesThem)
{
    // No Enable: enabled. No OID: refused. No ConvertFrom: "None". Below the first row without
    // an address: checked all the same, since the device image takes every enabled row.
    writeFileBytes(path("SNMP_Manager.xml"), "<SNMP_Agent_Access><row IP_Address=\"10.0.0.1\"/>"
                                             "<!-- a note --><row/><row IP_Address=\"bad\"/></SNMP_Agent_Access>");
    // The XML comment between the rows is not counted, so the bare <row/> is row 2 and the row
    // with "bad" is row 3. Both fail on the address.
    const CliRun run = runCheck({folder.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringLiteral("Error row 1!! OID string cannot be empty\n"
                                      "Error row 2!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)\n"
                                      "Error row 3!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)\n"));
}

TEST_F(CheckCommandTest, UsageErrorsAndDocumentsThatAreNotWellFormedExitWithTwo)
{
    // No folder, two folders and --help are all treated as usage errors.
    EXPECT_EQ(runCheck({}).exitCode, 2);
    EXPECT_EQ(runCheck({folder.path(), folder.path()}).exitCode, 2);
    EXPECT_EQ(runCheck({QStringLiteral("--help")}).exitCode, 2);
    // A folder that does not exist is also exit code 2, with a message on standard error.
    const CliRun missing = runCheck({path("no such folder")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_FALSE(missing.err.isEmpty());

    // Each document is made malformed in a folder of its own. --allow-missing lets the other
    // document be absent, so the exit code 2 can only come from the malformed one, and the error
    // text must name that file.
    for (const char *name : {"ParGen.xml", "SNMP_Manager.xml"}) {
        QTemporaryDir configuration;
        writeFileBytes(configuration.filePath(QString::fromLatin1(name)), "<root><unclosed></root>");
        const CliRun run = runCheck({configuration.path(), QStringLiteral("--allow-missing")});
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.out, QString()) << name;
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(name))) << run.err.toStdString();
    }
}

TEST_F(CheckCommandTest, TheInstalledToolPrintsTheSameLines)
{
    // An empty Time attribute fails the range check on Time.
    writeFileBytes(path("SNMP_Manager.xml"), "<SNMP_Agent_Access>" + rule({{"Time", ""}}) + "</SNMP_Agent_Access>");
    QProcess tool;
    // TARSIDO_CLI gives the path of the built executable, and check is passed as its first
    // argument.
    tool.start(QStringLiteral(TARSIDO_CLI), {QStringLiteral("check"), folder.path()});
    // Waits up to 30 seconds; the ASSERT stops the test if the tool hangs, instead of reading a
    // missing exit code.
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_EQ(tool.readAllStandardOutput(), QByteArray("Error row 1!! Time must be between 1 and 100000000 ms\n"));
}

} // namespace
