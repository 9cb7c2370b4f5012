/*
 * Tests the lang command, which reads a .lng translation file and reports which STR lines take
 * effect, or with --json prints the whole message catalog. SetUp writes one file with CRLF line
 * ends. It mixes valid entries with a bad index, an out-of-range index, an empty text, a line
 * without "=", a repeated index and non-ASCII bytes.
 */
#include "cli/LangCommand.h"
#include "core/lang/Msg.h"
#include "support/CliRun.h"
#include "support/TestFiles.h"

#include "core/lang/Msg.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the lang command in process and captures its exit code and output.
CliRun runLang(const QStringList &arguments)
{
    return runCliCommand(runLangCommand, arguments);
}

class CliLangTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = m_dir.filePath("Italiano.lng");
        writeFileBytes(m_file, "//VERSION 2.0\r\n"
                               "STR 0 = Inizio\r\n"
                               "STR 1= Passo\r\n"
                               "STR x = Bad\r\n"
                               "STR 9000 = Far\r\n"
                               "STR 2 = /#/ empty\r\n"
                               "STR without equals\r\n"
                               "STR 0 = Inizio di nuovo\r\n"
                               "STR 116 = \xB6 Gestore \xB6\r\n");
    }
    QTemporaryDir m_dir;
    QString m_file;
};

TEST_F(CliLangTest, ReportListsEveryIneffectiveLineWithItsReason)
{
    const CliRun run = runLang({m_file});
    EXPECT_EQ(run.exitCode, 0);
    // Lines are counted from 1, starting at the version line. "STR 1= Passo" is reported as not a
    // number, so the index must be followed by a space. Index 0 is set twice but counts once, so
    // only entries 0 and 116 are set and the rest stay English.
    const QStringList expectedLines = {
        "line 3: index not a number: STR 1= Passo",
        "line 4: index not a number: STR x = Bad",
        "line 5: index out of range: STR 9000 = Far",
        "line 6: empty text: STR 2 = /#/ empty",
        "line 7: no \"=\": STR without equals",
        QStringLiteral("2 entries set, %1 stay English").arg(Msg::Count - 2),
        "version: 2.0",
    };
    EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts), expectedLines) << run.out.toStdString();
}

TEST_F(CliLangTest, JsonIsTheWholeCatalogAndTheVersion)
{
    const CliRun run = runLang({"--json", m_file});
    EXPECT_EQ(run.exitCode, 0);
    // The later line for index 0 wins, giving "Inizio di nuovo". Entry 1 keeps its English text
    // because its line was rejected. The keys print with version first, even though QJsonObject
    // sorts them as checked below.
    EXPECT_TRUE(run.out.startsWith("{\"version\": \"2.0\", \"entries\": [\"Inizio di nuovo\", \"Step 1\""))
        << run.out.left(80).toStdString();
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(object.keys(), (QStringList{"entries", "version"}));
    const QJsonArray entries = object["entries"].toArray();
    // The array always holds Msg::Count entries, whether or not the file sets them.
    ASSERT_EQ(entries.size(), Msg::Count);
    EXPECT_EQ(entries[116].toString(), " Gestore ");
    // An entry the file never sets keeps the built-in English text.
    EXPECT_EQ(entries[225].toString(), "!! OID string can contains only number and \".\"");
}

TEST_F(CliLangTest, UsageAndUnreadableFileExitWithTwo)
{
    // No file, two files and an unknown option each print the usage text.
    for (const QStringList &arguments : {QStringList{}, QStringList{m_file, m_file}, QStringList{"--bogus"}}) {
        const CliRun run = runLang(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith("usage:")) << run.err.toStdString();
    }
    // An unreadable file is also exit code 2, and the message names it.
    const CliRun missing = runLang({m_dir.filePath("Missing.lng")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("Missing.lng")) << missing.err.toStdString();
}

} // namespace
