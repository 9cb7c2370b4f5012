/*
 * Presses the main window's update-device button over an open configuration named Plant and checks
 * what happens in order. The configuration image is built from the ParGen and SNMP manager
 * documents and written to the bank file before the bootTCP dialog opens. A missing configuration,
 * a malformed document or a missing bin folder each end the action with exactly one prompt and no
 * dialog. NoProgramRunner fails the test on any program start, and DialogWatcher closes the modal
 * dialog as soon as it appears so exec() returns.
 */
#include "support/ConfigurationDocuments.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include "app/AppWindows.h"
#include "app/PictureButton.h"
#include "app/ProgramState.h"
#include "app/UTarsidoFirmWare.h"
#include "image/ConfigurationImage.h"
#include "platform/ProgramRunner.h"
#include "platform/Services.h"
#include "update/UBootTCP.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Records any program start as a test failure.
class NoProgramRunner : public ProgramRunner
{
public:
    void Start_Program(const QString &program, const QStringList &, bool) override
    {
        ADD_FAILURE() << "unexpected program start: " << program.toStdString();
    }
};

// Counts how often a modal dialog is shown and closes it from the event loop it runs, so exec()
// returns at once. `onShow` sees the world as the dialog finds it.
class DialogWatcher : public QObject
{
public:
    // The watcher installs itself as the dialog's event filter on construction and removes itself
    // on destruction, so it watches only while it exists.
    DialogWatcher(QDialog &dialog, std::function<void()> onShow) : m_dialog(dialog), m_onShow(std::move(onShow))
    {
        m_dialog.installEventFilter(this);
    }
    ~DialogWatcher() override { m_dialog.removeEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // On each Show the snapshot callback runs first, then the reject is queued. The queued
        // reject runs inside the dialog's own modal loop and ends it.
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            ++shown;
            if (m_onShow)
                m_onShow();
            QTimer::singleShot(0, &m_dialog, &QDialog::reject);
        }
        // Returning false lets the dialog handle the show event as usual.
        return false;
    }

private:
    QDialog &m_dialog;
    std::function<void()> m_onShow;
};

class UpdateDeviceTest : public ::testing::Test
{
protected:
    // Each test starts with configuration Plant open and its bin subfolder present, which is where
    // the bank image is written.
    void SetUp() override
    {
        m_state = std::make_unique<ProgramState>(m_programFolder.path());
        m_windows = std::make_unique<AppWindows>(*m_state, m_services);
        ASSERT_TRUE(QDir().mkpath(m_state->configurationFolder(QStringLiteral("Plant")) + QStringLiteral("/bin")));
        m_state->openConfiguration(QStringLiteral("Plant"));
    }

    void TearDown() override
    {
        // The windows are destroyed before the state they were built on.
        m_windows.reset();
        m_state.reset();
    }

    QString bankPath() const { return ConfigurationImage::filePath(m_state->ActiveConfigurationFolder); }
    void pressUpdateDevice() { m_windows->main().Btn_CreateBin->click(); }

    QTemporaryDir m_programFolder;
    ScriptedPrompts m_prompts;
    NoProgramRunner m_runner;
    Services m_services{m_prompts, m_runner};
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<AppWindows> m_windows;
};

// The expected bytes come from building a ConfigurationImage directly from the same two documents.
// The file is read at the moment the dialog shows, so it must already hold the new image in place
// of the earlier one, and no prompt appears.
TEST_F(UpdateDeviceTest, writesTheImageBeforeTheUpdateDialogOpens)
{
    writeParGenDocument(m_state->ParGenPath, editorParGen({{"SNMP_Manager_EN_GAT", "1"}}));
    writeSnmpManagerDocument(m_state->SnmpManagerPath, {editorRow(), editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}})});
    writeFileBytes(bankPath(), "image of an earlier build");
    ConfigurationImage expected;
    expected.Build_Image(m_state->ParGenPath, m_state->SnmpManagerPath);

    QByteArray fileWhenShown;
    DialogWatcher watcher(m_windows->bootTCP(), [&] { fileWhenShown = readFileBytes(bankPath()); });
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 1);
    EXPECT_EQ(fileWhenShown, expected.bytes());
    EXPECT_EQ(fileWhenShown.size(), 67584);
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(UpdateDeviceTest, withoutDocumentsTheDefaultImageIsWritten)
{
    DialogWatcher watcher(m_windows->bootTCP(), {});
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 1);
    // With no documents the default image is written. Its last four bytes, from offset 67580, are
    // compared as hex.
    EXPECT_EQ(readFileBytes(bankPath()).mid(67580).toHex(' '), QByteArray("e7 0c 00 00"));
}

TEST_F(UpdateDeviceTest, documentThatIsNotWellFormedEndsTheActionWithTheParserText)
{
    const QString broken = fixturePath(QStringLiteral("image/not-well-formed/SNMP_Manager.xml"));
    // The same malformed file is tried in each of the two document places in turn, with the other
    // place left empty.
    for (const bool parGenBroken : {true, false}) {
        SCOPED_TRACE(parGenBroken ? "ParGen.xml" : "SNMP_Manager.xml");
        const QString brokenPath = parGenBroken ? m_state->ParGenPath : m_state->SnmpManagerPath;
        QFile::remove(m_state->ParGenPath);
        QFile::remove(m_state->SnmpManagerPath);
        ASSERT_TRUE(QFile::copy(broken, brokenPath));
        writeFileBytes(bankPath(), "previous image");
        // Prompts are cleared each pass so the failure count covers only that pass.
        m_prompts.clear();
        m_prompts.expect(ScriptedPrompts::Kind::Failure);

        DialogWatcher watcher(m_windows->bootTCP(), {});
        pressUpdateDevice();

        EXPECT_EQ(watcher.shown, 0);
        EXPECT_EQ(readFileBytes(bankPath()), QByteArray("previous image"));
        const QStringList failures = m_prompts.texts(ScriptedPrompts::Kind::Failure);
        ASSERT_EQ(failures.size(), 1);
        // The failure names the broken file with native separators and the parser's line, while
        // the bank keeps its previous bytes.
        EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(brokenPath))) << failures[0].toStdString();
        EXPECT_TRUE(failures[0].contains(QStringLiteral("line 1"))) << failures[0].toStdString();
    }
}

TEST_F(UpdateDeviceTest, imageThatCannotBeSavedIsReportedAndTheDialogStaysClosed)
{
    // Removing the empty bin folder leaves no folder at the bank path. The failure names that path
    // and no file appears there.
    ASSERT_TRUE(QDir(m_state->ActiveConfigurationFolder).rmdir(QStringLiteral("bin")));
    m_prompts.expect(ScriptedPrompts::Kind::Failure);

    DialogWatcher watcher(m_windows->bootTCP(), {});
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 0);
    const QStringList failures = m_prompts.texts(ScriptedPrompts::Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(bankPath()))) << failures[0].toStdString();
    EXPECT_FALSE(QFile::exists(bankPath()));
}

TEST_F(UpdateDeviceTest, withoutAnOpenConfigurationNothingIsBuilt)
{
    // Opening an empty name leaves no active configuration. The error shown is text 18, and no
    // bank file appears under Plant.
    m_state->openConfiguration(QString());
    m_prompts.expect(ScriptedPrompts::Kind::Error);

    DialogWatcher watcher(m_windows->bootTCP(), {});
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 0);
    EXPECT_EQ(m_prompts.texts(ScriptedPrompts::Kind::Error), QStringList{m_state->text(18)});
    EXPECT_FALSE(QFile::exists(m_state->configurationFolder(QStringLiteral("Plant")) + "/bin/bank.bin"));
}

} // namespace
