/*
 * Tests the diff command, which compares two configuration folders or two saved images, and the
 * export command, which prints a configuration one parameter or rule per line. configuration()
 * writes a named subfolder under one temporary root, so each case can be compared with a shared
 * "before" folder. diff exits with 0 when the inputs are equal, 1 when they differ, and 2 for
 * usage errors or input it cannot read. export exits with 1 for a document it does not recognise.
 */
#include "cli/DiffCommand.h"
#include "cli/ExportCommand.h"
#include "core/config/ConfigurationText.h"
#include "core/image/ConfigurationImage.h"
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConfigurationDiffTest : public ::testing::Test
{
protected:
    // An ASSERT in SetUp stops the test before any folder is written into an unusable root.
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    // A configuration folder with the editor's parameters and rows, changed as given.
    QString configuration(const QString &name, const NamedTexts &parameters, const QList<NamedTexts> &rows) const
    {
        const QString folder = root.path() + "/" + name;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(QDir().mkpath(folder));
        writeParGenDocument(folder + "/ParGen.xml", parameters);
        writeSnmpManagerDocument(folder + "/SNMP_Manager.xml", rows);
        return folder;
    }

    QTemporaryDir root;
};

TEST_F(ConfigurationDiffTest, FoldersDifferByParameterAndByRuleAndColumn)
{
    // Output is compared only when it is given or the folders are equal. The "added rule" case
    // lists every new column, which the next test checks on its own.
    const struct
    {
        const char *what;
        NamedTexts parameters;
        QList<NamedTexts> rows;
        int exitCode;
        QString output;
    } cases[] = {
        {"equal", editorParGen(), {editorRow()}, 0, ""},
        {"parameter",
         editorParGen({{"SNMP_Manager_IP4", "11"}}),
         {editorRow()},
         1,
         "ParGen.xml, SNMP_Manager_IP4: \"10\" -> \"11\"\n"},
        {"column by its catalog name",
         editorParGen(),
         {editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}})},
         1,
         "rule 1, OID: \"1.3.6.1.2.1.1.5.0\" -> \"1.3.6.1.2.1.1.6.0\"\n"},
        {"position", editorParGen(), {editorRow({{"Number_Bytes", "8"}})}, 1, "rule 1, Num Bytes: \"16\" -> \"8\"\n"},
        {"added rule", editorParGen(), {editorRow(), editorRow({{"Mnemonic", "x"}})}, 1, ""},
    };
    const QString before = configuration("before", editorParGen(), {editorRow()});
    int i = 0;
    for (const auto &c : cases) {
        // Every case gets its own folder name, so earlier cases are never overwritten.
        const QString after = configuration(QString("after%1").arg(i++), c.parameters, c.rows);
        const CliRun run = runCliCommand(runDiffCommand, {before, after});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << run.err.toStdString();
        if (!c.output.isEmpty() || c.exitCode == 0) {
            EXPECT_EQ(run.out, c.output) << c.what;
        }
    }
}

TEST_F(ConfigurationDiffTest, AnAddedRuleShowsEveryColumnAsNew)
{
    const QString before = configuration("a", editorParGen(), {editorRow()});
    const QString after = configuration("b", editorParGen(), {editorRow(), editorRow({{"Mnemonic", "<new>"}})});
    const CliRun run = runCliCommand(runDiffCommand, {before, after, "--json"});
    ASSERT_EQ(run.exitCode, 1);
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_FALSE(result["equal"].toBool());
    const QJsonArray differences = result["differences"].toArray();
    // A new rule contributes one difference per column. That is 15, matching the attributes of the
    // exported row below, with Mnemonic last.
    ASSERT_EQ(differences.size(), 15);
    const QJsonObject last = differences.last().toObject();
    EXPECT_EQ(last["section"].toString(), "rule 2");
    EXPECT_EQ(last["name"].toString(), "Mnemonic");
    EXPECT_TRUE(last["before"].isNull());
    EXPECT_EQ(last["after"].toString(), "<new>");
}

TEST_F(ConfigurationDiffTest, AMissingAttributeDiffersFromAnEmptyOne)
{
    NamedTexts withoutTime = editorRow();
    withoutTime.removeIf([](const auto &pair) { return pair.first == "Time"; });
    // Before has Time present but empty and after lacks it entirely; diff reports these as "" ->
    // (none) rather than treating them as equal.
    const QString before = configuration("a", editorParGen(), {editorRow({{"Time", ""}})});
    const QString after = configuration("b", editorParGen(), {withoutTime});
    const CliRun run = runCliCommand(runDiffCommand, {before, after});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "rule 1, Time: \"\" -> (none)\n");
}

TEST_F(ConfigurationDiffTest, ImagesDifferFieldByFieldAndRecordByIndex)
{
    const QString before = configuration("a", editorParGen(), {editorRow()});
    const QString after =
        configuration("b", editorParGen({{"SNMP_Manager_IP4", "12"}}), {editorRow({{"Position", "3"}}), editorRow()});
    // One ConfigurationImage object builds and saves both images in turn.
    ConfigurationImage image;
    image.buildImage(before + "/ParGen.xml", before + "/SNMP_Manager.xml");
    image.saveImage(before + "/bank.bin");
    image.buildImage(after + "/ParGen.xml", after + "/SNMP_Manager.xml");
    image.saveImage(after + "/bank.bin");

    EXPECT_EQ(runCliCommand(runDiffCommand, {before + "/bank.bin", before + "/bank.bin"}).exitCode, 0);
    const CliRun run = runCliCommand(runDiffCommand, {before + "/bank.bin", after + "/bank.bin"});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    // Image diffs use the image's own field names. IP4 changed to 12 appears as the whole address,
    // the record count goes from 1 to 2, and the checksum differs, with its value left unchecked.
    EXPECT_TRUE(run.out.contains("parameters, ip address: \"192.168.0.10\" -> \"192.168.0.12\"\n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("parameters, records: \"1\" -> \"2\"\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("record 0, position: \"0\" -> \"3\"\n")) << run.out.toStdString();
    // The second record is absent in the before image, so its OID shows as (none).
    EXPECT_TRUE(run.out.contains("record 1, oid: (none) -> \"1.3.6.1.2.1.1.5.0\"\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("parameters, checksum: ")) << run.out.toStdString();
}

TEST_F(ConfigurationDiffTest, TroubleEndsWithExitCodeTwo)
{
    const QString folder = configuration("a", editorParGen(), {editorRow()});
    // The broken folder holds only a malformed ParGen.xml.
    writeFileBytes(root.path() + "/broken/ParGen.xml", "<Par_Gen><unclosed>");
    const QString broken = root.path() + "/broken";
    // The cases are one argument, a folder against a file, a folder against a missing path, a
    // folder against a broken one, and --json with a single folder.
    const QStringList cases[] = {
        {folder},           {folder, folder + "/ParGen.xml"}, {folder, root.path() + "/nowhere"}, {folder, broken},
        {"--json", folder},
    };
    for (const QStringList &arguments : cases)
        EXPECT_EQ(runCliCommand(runDiffCommand, arguments).exitCode, 2) << arguments.join(' ').toStdString();
}

TEST_F(ConfigurationDiffTest, ExportWritesOneParameterOrOneRulePerLineInAStableForm)
{
    const QString folder = configuration("a", editorParGen({{"SNMP_Name_of_Station", "say \"hi\"\\\t"}}),
                                         {editorRow({{"Mnemonic", "first"}}), editorRow({{"Mnemonic", "second"}})});
    const CliRun run = runCliCommand(runExportCommand, {folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Eighteen parameter lines come first, then one line for each of the two rules.
    ASSERT_EQ(lines.size(), 18 + 2);
    EXPECT_EQ(lines[0], "ParGen.xml SNMP_Manager_IP1=\"192\"");
    EXPECT_EQ(lines[13], "ParGen.xml SNMP_Name_of_Station=\"say \\\"hi\\\"\\\\\\x09\"");
    EXPECT_EQ(lines[18], "SNMP_Manager.xml row 1: Enable=\"Y\" IP_Address=\"192.168.1.20\" Version=\"1\" "
                         "Community_String=\"Public\" OID=\"1.3.6.1.2.1.1.5.0\" Type=\"String\" Mode=\"Get\" "
                         "On_Change=\"N\" On_Command=\"N\" On_Timer=\"Y\" Time=\"1000\" Position=\"0\" "
                         "Number_Bytes=\"16\" ConvertFrom=\"None\" Mnemonic=\"first\"");
    // A second run must print the same text, so the export is stable enough to compare across
    // runs.
    EXPECT_EQ(runCliCommand(runExportCommand, {folder}).out, run.out);
}

TEST_F(ConfigurationDiffTest, ExportOfOneDocumentUnderAnyNameForAVersionControlDriver)
{
    const QString folder = configuration("a", editorParGen(), {editorRow()});
    // Copies of the two documents under names without an extension must export to the same text as
    // the folder. This shows that the document kind is taken from the content, not from the file
    // name.
    const QString whole = ConfigurationText::exportText(folder);
    QFile::copy(folder + "/ParGen.xml", root.path() + "/tmp_1a2b");
    QFile::copy(folder + "/SNMP_Manager.xml", root.path() + "/tmp_3c4d");
    const CliRun parameters = runCliCommand(runExportCommand, {root.path() + "/tmp_1a2b"});
    const CliRun rules = runCliCommand(runExportCommand, {root.path() + "/tmp_3c4d"});
    EXPECT_EQ(parameters.exitCode, 0);
    EXPECT_EQ(parameters.out + rules.out, whole);

    writeFileBytes(root.path() + "/other.xml", "<Something/>");
    // A well-formed document of an unknown kind exits with 1, while a missing file exits with 2.
    EXPECT_EQ(runCliCommand(runExportCommand, {root.path() + "/other.xml"}).exitCode, 1);
    EXPECT_EQ(runCliCommand(runExportCommand, {root.path() + "/missing"}).exitCode, 2);
}

} // namespace
