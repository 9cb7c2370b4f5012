/*
 * Checks the GSD button, which writes a station description file from the NB_OUT and NB_IN counts
 * in ParGen.xml. The harness's scripted prompts drive the flow. An error is shown when there are
 * no parameters. The save-file prompt answers with a path, or with an empty text for Cancel. A
 * question guards overwriting an existing file, and a failure prompt reports an unwritable path or
 * unusable counts. Written files are compared byte for byte with fixtures, and each test checks
 * that nothing else appears in the output folder or the configuration folder.
 */
#include "gui/AppHarness.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include "gui/widgets/PictureButton.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

// Compared verbatim as part of the save prompt's recorded text, in the form "folder|filter".
const QString Filter = QStringLiteral("Generic Station Description (*.gsd)");
// These message texts are compared exactly, wording included.
const QString MissingParametersText =
    QStringLiteral("Error! Please set the Set Communication Parameter before to create the GSD file");
const QString OverwriteText = QStringLiteral("File already exists! Do you want to overwrite the file?");

class GsdButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.start();
        ASSERT_TRUE(QDir().mkpath(m_app.state.configurationFolder(QStringLiteral("Plant"))));
        m_app.state.openConfiguration(QStringLiteral("Plant"));
        m_outFolder = m_app.path(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(m_outFolder));
    }

    void TearDown() override
    {
        EXPECT_TRUE(m_app.runner.starts().isEmpty());
        // The windows are destroyed before checking that every scripted prompt answer was used.
        m_app.windows.reset();
        EXPECT_TRUE(m_app.prompts.allExpectedShown());
    }

    // Writes ParGen.xml as the parameter editor would, with both counts given as text.
    void saveParameters(const QString &nbOut, const QString &nbIn)
    {
        writeParGenDocument(m_app.state.parGenPath(),
                            editorParGen({{"PROFIBUS_Slave_NB_OUT", nbOut}, {"PROFIBUS_Slave_NB_IN", nbIn}}));
    }

    void pressGsdButton() { widget<PictureButton>(m_app.main(), "gsdButton")->click(); }

    QString outPath(const QString &name) const { return m_outFolder + QLatin1Char('/') + name; }
    // Hidden files are listed too, so a stray hidden file would also fail the checks.
    QStringList outFiles() const { return QDir(m_outFolder).entryList(QDir::Files | QDir::Hidden); }
    QStringList configurationFiles() const
    {
        return QDir(m_app.state.activeConfigurationFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    AppHarness m_app;
    QString m_outFolder;
};

// With no ParGen.xml the button shows only the error and creates nothing in the configuration
// folder.
TEST_F(GsdButtonTest, WithoutParametersShowsEntry268AndWritesNothing)
{
    m_app.prompts.expect(Kind::Error);
    pressGsdButton();
    EXPECT_EQ(m_app.prompts.texts(), QStringList{MissingParametersText});
    EXPECT_TRUE(configurationFiles().isEmpty());
}

TEST_F(GsdButtonTest, CancelInTheSaveDialogWritesNothing)
{
    saveParameters(QStringLiteral("100"), QStringLiteral("20"));
    // An empty file name is how the scripted prompt answers Cancel.
    m_app.prompts.expect(Kind::SaveFileName, QString());
    pressGsdButton();
    // The save dialog opens in the active configuration folder with the GSD filter, and no other
    // prompt follows.
    EXPECT_EQ(m_app.prompts.texts(Kind::SaveFileName),
              QStringList{m_app.state.activeConfigurationFolder() + "|" + Filter});
    EXPECT_EQ(m_app.prompts.shown().size(), 1u);
    EXPECT_EQ(configurationFiles(), QStringList{QStringLiteral("ParGen.xml")});
    EXPECT_TRUE(outFiles().isEmpty());
}

// ".gsd" is added unless the chosen name already ends in it, in any letter case. "notes.txt"
// becomes "notes.txt.gsd". Each case writes a new file, so no overwrite question is asked and
// exactly four files result.
TEST_F(GsdButtonTest, WritesTheChosenFileWithGsdAddedUnlessItEndsInIt)
{
    saveParameters(QStringLiteral("100"), QStringLiteral("20"));
    const QByteArray expected = readFileBytes(fixturePath(QStringLiteral("gsd/example_out100_in20.gsd")));
    struct Case
    {
        const char *chosen;
        const char *written;
    };
    const Case cases[] = {
        {"Device.GSD", "Device.GSD"},
        {"device", "device.gsd"},
        {"plant.Gsd", "plant.Gsd"},
        {"notes.txt", "notes.txt.gsd"},
    };
    for (const Case &c : cases) {
        m_app.prompts.expect(Kind::SaveFileName, outPath(QLatin1String(c.chosen)));
        pressGsdButton();
        EXPECT_EQ(readFileBytes(outPath(QLatin1String(c.written))), expected) << c.chosen;
    }
    EXPECT_EQ(m_app.prompts.shown().size(), std::size(cases)) << "no other prompt";
    EXPECT_EQ(outFiles().size(), std::size(cases));
}

TEST_F(GsdButtonTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    saveParameters(QStringLiteral("0"), QStringLiteral("10"));
    const QString target = outPath(QStringLiteral("device.gsd"));
    writeFileBytes(target, "previous");

    // "device" resolves to the existing device.gsd, so the question is asked. No must leave the
    // old bytes in place.
    m_app.prompts.expect(Kind::SaveFileName, outPath(QStringLiteral("device"))).expectQuestion(false);
    pressGsdButton();
    EXPECT_EQ(m_app.prompts.texts(Kind::Question), QStringList{OverwriteText});
    EXPECT_EQ(readFileBytes(target), QByteArray("previous"));
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("device.gsd")});

    // Choosing the full name with Yes replaces the file with output for counts 0 and 10.
    m_app.prompts.expect(Kind::SaveFileName, target).expectQuestion(true);
    pressGsdButton();
    EXPECT_EQ(readFileBytes(target), readFileBytes(fixturePath(QStringLiteral("gsd/out0_in10.gsd"))));
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("device.gsd")});
}

TEST_F(GsdButtonTest, AFileThatCannotBeWrittenIsReportedWithItsPath)
{
    saveParameters(QStringLiteral("100"), QStringLiteral("20"));
    // The folder "missing" does not exist, so the write fails. The failure must name the native
    // path and leave nothing behind.
    const QString target = outPath(QStringLiteral("missing/device.gsd"));
    m_app.prompts.expect(Kind::SaveFileName, target).expect(Kind::Failure);
    pressGsdButton();
    const QStringList failures = m_app.prompts.texts(Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(target))) << failures[0].toStdString();
    EXPECT_TRUE(outFiles().isEmpty());
}

TEST_F(GsdButtonTest, UnusableParametersAreReportedBeforeTheSaveDialog)
{
    struct Case
    {
        QByteArray parGenText;
        const char *mentioned;
    };
    // A ParGen.xml that is not well formed is reported by file name, and the two out-of-range
    // counts by field name. Each case allows exactly one prompt, a failure, so the save dialog
    // never opens.
    const Case cases[] = {
        {"<Par_Gen>\n<PROFIBUS_Slave_NB_OUT>100</Par_Gen>\n", "ParGen.xml"},
        {"<Par_Gen><PROFIBUS_Slave_NB_OUT>245</PROFIBUS_Slave_NB_OUT></Par_Gen>", "PROFIBUS_Slave_NB_OUT"},
        {"<Par_Gen><PROFIBUS_Slave_NB_IN>-1</PROFIBUS_Slave_NB_IN></Par_Gen>", "PROFIBUS_Slave_NB_IN"},
    };
    for (const Case &c : cases) {
        writeFileBytes(m_app.state.parGenPath(), c.parGenText);
        m_app.prompts.clear();
        m_app.prompts.expect(Kind::Failure);
        pressGsdButton();
        const QStringList texts = m_app.prompts.texts();
        ASSERT_EQ(texts.size(), 1) << c.mentioned;
        EXPECT_TRUE(texts[0].contains(QLatin1String(c.mentioned))) << texts[0].toStdString();
    }
    // Even after all three failures, ParGen.xml is still the only file in the configuration
    // folder.
    EXPECT_EQ(configurationFiles(), QStringList{QStringLiteral("ParGen.xml")});
}

TEST_F(GsdButtonTest, MissingOrNonNumericCountsGiveAStationWithoutModules)
{
    // NB_IN is not a number and NB_OUT is missing. Both count as zero, which yields the same file
    // as the out0_in0 fixture, with ".gsd" added to "empty".
    writeFileBytes(m_app.state.parGenPath(), "<Par_Gen><PROFIBUS_Slave_NB_IN>many</PROFIBUS_Slave_NB_IN></Par_Gen>");
    m_app.prompts.expect(Kind::SaveFileName, outPath(QStringLiteral("empty")));
    pressGsdButton();
    EXPECT_EQ(readFileBytes(outPath(QStringLiteral("empty.gsd"))),
              readFileBytes(fixturePath(QStringLiteral("gsd/out0_in0.gsd"))));
}

} // namespace
