/*
 * Checks that pressing the main window's update-device button builds the configuration image from
 * the ParGen and SNMP manager documents, writes it to the bank file, and only then opens the
 * update dialog. It also checks that each failure stops the action before the dialog opens:
 * mapping conflicts, a document that is not well formed, an image that cannot be saved, and having
 * no open configuration. Each test works through an AppHarness whose scripted prompts answer
 * questions and record their texts. A DialogWatcher closes the modal dialog as soon as it shows,
 * so the button click returns.
 */
#include "gui/AppHarness.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include "core/image/ConfigurationImage.h"
#include "core/lang/Msg.h"
#include "core/program/SettingsFile.h"
#include "gui/update/UpdateDeviceDialog.h"
#include "gui/widgets/PictureButton.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts how often a modal dialog is shown and closes it from the event loop it runs, so exec()
// returns at once. `onShow` sees the world as the dialog finds it.
class DialogWatcher : public QObject
{
public:
    // Hooks into the dialog's events for as long as the watcher lives. The dialog is the harness's
    // single instance and is reused on every pass of a loop, so the destructor removes the filter;
    // otherwise a stale watcher would keep counting and rejecting.
    DialogWatcher(QDialog &dialog, std::function<void()> onShow) : m_dialog(dialog), m_onShow(std::move(onShow))
    {
        m_dialog.installEventFilter(this);
    }
    ~DialogWatcher() override { m_dialog.removeEventFilter(this); }

    // Show events seen. Zero means the action stopped before the dialog opened.
    int shown = 0;

protected:
    // On the dialog's Show event, runs `m_onShow` while the dialog first appears, then queues a
    // reject. Every other event passes through untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            ++shown;
            if (m_onShow)
                m_onShow();
            // The zero-delay timer defers reject() until exec() has its event loop running, so
            // exec() returns through its normal path.
            QTimer::singleShot(0, &m_dialog, &QDialog::reject);
        }
        // Returning false lets the dialog handle its own Show event as usual.
        return false;
    }

private:
    QDialog &m_dialog;
    std::function<void()> m_onShow;
};

class UpdateDeviceTest : public ::testing::Test
{
protected:
    // The bin subfolder must exist for the image to be saved. One test removes it to force a save
    // failure.
    void SetUp() override
    {
        m_app.start();
        ASSERT_TRUE(QDir().mkpath(m_app.state.configurationFolder(QStringLiteral("Plant")) + QStringLiteral("/bin")));
        m_app.state.openConfiguration(QStringLiteral("Plant"));
    }

    // No test here may start an external program through the runner.
    void TearDown() override { EXPECT_TRUE(m_app.runner.starts().isEmpty()); }

    // The file the image is written to, as ConfigurationImage places it within the active
    // configuration folder.
    QString bankPath() const { return ConfigurationImage::filePath(m_app.state.activeConfigurationFolder()); }
    // The dialog runs modally, so this click returns only after a watcher or timer has closed the
    // dialog, or after the action has stopped before showing it.
    void pressUpdateDevice() { widget<PictureButton>(m_app.windows->main(), "updateDeviceButton")->click(); }

    AppHarness m_app;
};

// The bank file starts with stale bytes, and `expected` is built independently from the same
// documents. The file is read inside onShow, at the moment the dialog appears, which proves the
// write happened before the dialog opened and not after it closed.
TEST_F(UpdateDeviceTest, WritesTheImageBeforeTheUpdateDialogOpens)
{
    writeParGenDocument(m_app.state.parGenPath(), editorParGen({{"SNMP_Manager_EN_GAT", "1"}}));
    writeSnmpManagerDocument(m_app.state.snmpManagerPath(),
                             {editorRow(), editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}, {"Position", "16"}})});
    writeFileBytes(bankPath(), "image of an earlier build");
    ConfigurationImage expected;
    expected.buildImage(m_app.state.parGenPath(), m_app.state.snmpManagerPath());

    QByteArray fileWhenShown;
    DialogWatcher watcher(m_app.windows->updateDeviceDialog(), [&] { fileWhenShown = readFileBytes(bankPath()); });
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 1);
    EXPECT_EQ(fileWhenShown, expected.bytes());
    // The length is checked as a literal, so a change in the image layout is caught even if
    // buildImage changed along with it.
    EXPECT_EQ(fileWhenShown.size(), 67584);
    // A clean build shows no prompt at all.
    EXPECT_TRUE(m_app.prompts.shown().empty());
}

TEST_F(UpdateDeviceTest, WithoutDocumentsTheDefaultImageIsWritten)
{
    // No ParGen or SNMP manager document exists, so the default image is built.
    DialogWatcher watcher(m_app.windows->updateDeviceDialog(), {});
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 1);
    // Only the last four bytes are compared, from offset 67580 of the 67584-byte image, against a
    // fixed value.
    EXPECT_EQ(readFileBytes(bankPath()).mid(67580).toHex(' '), QByteArray("e7 0c 00 00"));
}

// Two Get rules on the same bytes and a Set rule past the end: the question names both faults
// before anything is written, and only Yes builds the image the documents give.
TEST_F(UpdateDeviceTest, MappingErrorsAreAskedAboutBeforeTheImageIsBuilt)
{
    // Each pass restores the old bank file and clears the prompts. An answer of No must leave the
    // file as it was and keep the dialog closed; Yes must write `expected` and open the dialog
    // once.
    writeParGenDocument(m_app.state.parGenPath(),
                        editorParGen({{"PROFIBUS_Slave_NB_IN", "8"}, {"PROFIBUS_Slave_NB_OUT", "32"}}));
    writeSnmpManagerDocument(m_app.state.snmpManagerPath(),
                             {editorRow(), editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}, {"Position", "8"}}),
                              editorRow({{"OID", "1.3.6.1.2.1.1.7.0"}, {"Mode", "Set"}, {"Position", "4"}})});
    ConfigurationImage expected;
    expected.buildImage(m_app.state.parGenPath(), m_app.state.snmpManagerPath());
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        writeFileBytes(bankPath(), "previous image");
        m_app.prompts.clear();
        m_app.prompts.expectQuestion(yes);

        DialogWatcher watcher(m_app.windows->updateDeviceDialog(), {});
        pressUpdateDevice();

        // Exactly one question is asked whatever the answer. The expected text places the row-3
        // fault before the rows 1, 2 fault, and sets the list between the two language texts with
        // blank lines.
        const QStringList questions = m_app.prompts.texts(ScriptedPrompts::Kind::Question);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(questions[0],
                  m_app.state.text(Msg::ByteMapUpdateErrors) +
                      QStringLiteral("\n\nError - rows 3; bytes 8..19 from the master: the rule reaches past the "
                                     "last byte of its data area\n"
                                     "Error - rows 1, 2; bytes 8..15 to the master: rules that send data to the "
                                     "master write the same bytes\n\n") +
                      m_app.state.text(Msg::ByteMapUpdateQuestion));
        EXPECT_EQ(watcher.shown, yes ? 1 : 0);
        EXPECT_EQ(readFileBytes(bankPath()), yes ? expected.bytes() : QByteArray("previous image"));
    }
}

// The same broken fixture is copied in as either ParGen.xml or SNMP_Manager.xml. The action must
// stop with a single Failure prompt naming that file and the parser's line, with no dialog and the
// bank file unchanged.
TEST_F(UpdateDeviceTest, DocumentThatIsNotWellFormedEndsTheActionWithTheParserText)
{
    const QString broken = fixturePath(QStringLiteral("image/not-well-formed/SNMP_Manager.xml"));
    for (const bool parGenBroken : {true, false}) {
        SCOPED_TRACE(parGenBroken ? "ParGen.xml" : "SNMP_Manager.xml");
        const QString brokenPath = parGenBroken ? m_app.state.parGenPath() : m_app.state.snmpManagerPath();
        // Both documents are removed first. QFile::copy does not replace an existing file, and a
        // copy left by the previous pass would otherwise remain.
        QFile::remove(m_app.state.parGenPath());
        QFile::remove(m_app.state.snmpManagerPath());
        ASSERT_TRUE(QFile::copy(broken, brokenPath));
        writeFileBytes(bankPath(), "previous image");
        m_app.prompts.clear();
        m_app.prompts.expect(ScriptedPrompts::Kind::Failure);

        DialogWatcher watcher(m_app.windows->updateDeviceDialog(), {});
        pressUpdateDevice();

        EXPECT_EQ(watcher.shown, 0);
        EXPECT_EQ(readFileBytes(bankPath()), QByteArray("previous image"));
        const QStringList failures = m_app.prompts.texts(ScriptedPrompts::Kind::Failure);
        ASSERT_EQ(failures.size(), 1);
        // The message shows the path in the platform's native separator form.
        EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(brokenPath))) << failures[0].toStdString();
        EXPECT_TRUE(failures[0].contains(QStringLiteral("line 1"))) << failures[0].toStdString();
    }
}

TEST_F(UpdateDeviceTest, ImageThatCannotBeSavedIsReportedAndTheDialogStaysClosed)
{
    // rmdir succeeds only on an empty folder; bin was just created empty in SetUp. Without it the
    // image cannot be saved.
    ASSERT_TRUE(QDir(m_app.state.activeConfigurationFolder()).rmdir(QStringLiteral("bin")));
    m_app.prompts.expect(ScriptedPrompts::Kind::Failure);

    DialogWatcher watcher(m_app.windows->updateDeviceDialog(), {});
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 0);
    const QStringList failures = m_app.prompts.texts(ScriptedPrompts::Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    // The failure names the bank path, and no partial file is left behind.
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(bankPath()))) << failures[0].toStdString();
    EXPECT_FALSE(QFile::exists(bankPath()));
}

TEST_F(UpdateDeviceTest, WithoutAnOpenConfigurationNothingIsBuilt)
{
    // An empty name leaves no configuration active. The action must stop with the ProjectNotValid
    // error and write nothing under Plant/bin.
    m_app.state.openConfiguration(QString());
    m_app.prompts.expect(ScriptedPrompts::Kind::Error);

    DialogWatcher watcher(m_app.windows->updateDeviceDialog(), {});
    pressUpdateDevice();

    EXPECT_EQ(watcher.shown, 0);
    EXPECT_EQ(m_app.prompts.texts(ScriptedPrompts::Kind::Error), QStringList{m_app.state.text(Msg::ProjectNotValid)});
    EXPECT_FALSE(QFile::exists(m_app.state.configurationFolder(QStringLiteral("Plant")) + "/bin/bank.bin"));
}

// The address goes into the program state when Next accepts it, and into the settings file when
// the program closes; an address not accepted changes neither.
TEST_F(UpdateDeviceTest, TheAddressAcceptedByNextIsRememberedAndSavedOnClose)
{
    // Each case pairs an echo behaviour with the address expected to be remembered. The failing
    // case expects the address the loop resets to, so it holds only while
    // ProgramSettings::DefaultDeviceIpAddress has that value.
    const struct
    {
        const char *name;
        FakeEchoClient::Behaviour echo;
        const char *remembered;
    } cases[] = {{"device found", FakeEchoClient::Behaviour::Answering, "10.0.0.7"},
                 {"echo failing", FakeEchoClient::Behaviour::Failing, "192.168.2.205"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting every pass from the default makes an address that was not accepted show up as
        // unchanged.
        m_app.state.settings.deviceIpAddress = ProgramSettings::DefaultDeviceIpAddress;
        m_app.echo.setBehaviour(c.echo);
        UpdateDeviceDialog &dialog = m_app.windows->updateDeviceDialog();
        bool driven = false;
        // Runs once exec() has shown the dialog.
        QTimer::singleShot(0, &dialog, [&] {
            driven = dialog.isVisible();
            // Ctrl+A followed by Backspace empties each of the four address fields before typing
            // 10.0.0.7.
            for (const char *name : {"addressEdit1", "addressEdit2", "addressEdit3", "addressEdit4"}) {
                QLineEdit *edit = widget<QLineEdit>(dialog, name);
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Backspace);
            }
            QTest::keyClicks(widget<QLineEdit>(dialog, "addressEdit1"), QStringLiteral("10"));
            QTest::keyClicks(widget<QLineEdit>(dialog, "addressEdit2"), QStringLiteral("0"));
            QTest::keyClicks(widget<QLineEdit>(dialog, "addressEdit3"), QStringLiteral("0"));
            QTest::keyClicks(widget<QLineEdit>(dialog, "addressEdit4"), QStringLiteral("7"));
            QTest::mouseClick(widget<PictureButton>(dialog, "pingButton"), Qt::LeftButton);
            // With a failing echo, Next reports an error instead of accepting the address, so that
            // prompt must be scripted before the click.
            if (c.echo == FakeEchoClient::Behaviour::Failing)
                m_app.prompts.expect(ScriptedPrompts::Kind::Error);
            QTest::mouseClick(widget<PictureButton>(dialog, "nextButton"), Qt::LeftButton);
            // Closing the dialog here ends exec(), so pressUpdateDevice() returns.
            dialog.reject();
        });
        pressUpdateDevice();
        ASSERT_TRUE(driven);
        EXPECT_EQ(m_app.state.settings.deviceIpAddress, QString::fromLatin1(c.remembered));

        // Closing the main window is what writes the settings file, which is then read back from
        // disk.
        m_app.main().close();
        EXPECT_EQ(SettingsFile::read(m_app.state.settingsFilePath()).deviceIpAddress,
                  QString::fromLatin1(c.remembered));
    }
}

} // namespace
