/*
 * Tests the device update dialog. On page one it takes a four-part address, pings it and, after a
 * find, Next moves it to page two, where option check boxes and Execute start the update tool
 * through a ProgramRunner. The fixture builds Services from scripted prompts, a program runner, an
 * echo client and a fake HTTP getter, creates the dialog over them and records each address the
 * dialog emits through deviceAddressChosen. openDialog creates the dialog if there is none and
 * re-shows it otherwise. MakerFilesTest checks the notices for missing tool and firmware files and
 * the start of a Windows tool through wine found on PATH.
 */
#include "gui/update/UpdateDeviceDialog.h"
#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/seams/Services.h"
#include "core/update/UpdateToolCall.h"
#include "gui/widgets/PictureButton.h"
#include "platform/IcmpEchoClient.h"
#include "platform/ProcessProgramRunner.h"
#include "support/FakeEchoClient.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/RecordingTool.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

using Kind = ScriptedPrompts::Kind;

// The ping result label's expected text colours: green for a found device, red for a miss or an
// echo error.
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

class UpdateDeviceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ProgramState keeps its folders under this temporary folder, so a folder that could not
        // be made stops the test here.
        ASSERT_TRUE(folder.isValid());
        state.catalog.useDefaultTexts();
        // Plant1 is the active configuration, and its folder appears in the bank.bin path the tool
        // receives.
        state.openConfiguration(QStringLiteral("Plant1"));
    }

    // The dialog over the given echo client and program runner, as the program creates it, but
    // with a short ping run; the fixture remembers the addresses chosen, as the main window does.
    UpdateDeviceDialog &createDialog(EchoClient &echoClient, ProgramRunner &programRunner,
                                     std::chrono::milliseconds pingRunLimit = std::chrono::milliseconds(300))
    {
        // The previous dialog is destroyed before the Services it was built over is replaced, and
        // the addresses it chose are cleared with it.
        dialog.reset();
        chosen.clear();
        // Built anew on each call because tests swap the echo client and the runner; the prompts
        // and the HTTP double stay the fixture's own.
        services = std::make_unique<Services>(Services{prompts, programRunner, echoClient, http});
        dialog = std::make_unique<UpdateDeviceDialog>(state, *services, nullptr, pingRunLimit);
        // The address is only recorded here, not stored, so tests can check that the dialog itself
        // leaves state.settings untouched.
        QObject::connect(dialog.get(), &UpdateDeviceDialog::deviceAddressChosen,
                         [this](const QString &address) { chosen.append(address); });
        return *dialog;
    }
    UpdateDeviceDialog &createDialog() { return createDialog(echo, runner); }

    // Shown as the program shows it; each showing starts anew on page one.
    UpdateDeviceDialog &openDialog()
    {
        UpdateDeviceDialog &d = dialog ? *dialog : createDialog();
        // show() on a widget that is already visible does nothing, so hiding first makes each call
        // a new showing, which starts on page one.
        d.hide();
        // Keeps the dialog off screen while Qt still counts it as shown and visible.
        d.setAttribute(Qt::WA_DontShowOnScreen);
        d.show();
        return d;
    }

    // Takes any QAbstractButton, so pressing a check box toggles it.
    void press(const char *name) { QTest::mouseClick(widget<QAbstractButton>(*dialog, name), Qt::LeftButton); }

    // Replaces each edit's text by typing.
    void typeAddress(const QString &a, const QString &b, const QString &c, const QString &d)
    {
        const char *const names[] = {"addressEdit1", "addressEdit2", "addressEdit3", "addressEdit4"};
        const QString parts[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            QLineEdit *edit = widget<QLineEdit>(*dialog, names[i]);
            // Ctrl+A then Backspace removes what the edit held, such as the 0 it starts with,
            // before the new text is typed.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, parts[i]);
            // Fails when the edit refused or changed a character; a typed " 4" must stay " 4".
            // ASSERT returns only from this helper, so the calling test goes on.
            ASSERT_EQ(edit->text(), parts[i]);
        }
    }

    // Page two shows the options and Execute instead of the address, Ping and Next.
    bool onPageTwo() const
    {
        // isVisibleTo answers from the page layout even while the dialog itself is hidden.
        return widget<PictureButton>(*dialog, "updateButton")->isVisibleTo(dialog.get()) &&
               !widget<PictureButton>(*dialog, "nextButton")->isVisibleTo(dialog.get());
    }

    QString pingResult() const { return widget<QLabel>(*dialog, "pingResultLabel")->text(); }

    QColor pingColour() const
    {
        // The colour compared with Green and Red is the label palette's WindowText.
        return widget<QLabel>(*dialog, "pingResultLabel")->palette().color(QPalette::WindowText);
    }

    QTemporaryDir folder;
    ProgramState state{folder.path()};
    ScriptedPrompts prompts;
    RecordingProgramRunner runner;
    FakeEchoClient echo;
    FakeHttpGet http;
    std::unique_ptr<Services> services;
    std::unique_ptr<UpdateDeviceDialog> dialog;
    QStringList chosen;
};

TEST_F(UpdateDeviceDialogTest, ControlsStandWhereTheyBelongOnBothPages)
{
    UpdateDeviceDialog &d = createDialog();
    for (QLineEdit *edit : {widget<QLineEdit>(d, "addressEdit1"), widget<QLineEdit>(d, "addressEdit2"),
                            widget<QLineEdit>(d, "addressEdit3"), widget<QLineEdit>(d, "addressEdit4")})
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    // The edits are read before any showing, while they hold 0; visibility is checked after the
    // first showing, which is page one.
    openDialog();
    EXPECT_EQ(d.size(), QSize(350, 233));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Update Firmware from Etherner (UDP)"));
    EXPECT_EQ(widget<QLabel>(d, "subtitleLabel")->text(), d.windowTitle());
    EXPECT_EQ(widget<QLabel>(d, "addressLabel")->text(), QStringLiteral("Insert the IP Address of  HD40213"));

    struct Placed
    {
        QWidget *widget;
        QPoint position;
        // True for widgets visible on page one; the others must be hidden then.
        bool pageOne;
    };
    const Placed placed[] = {
        {widget<QLabel>(d, "addressLabel"), {16, 75}, true},
        {widget<QLineEdit>(d, "addressEdit1"), {35, 97}, true},
        {widget<QLineEdit>(d, "addressEdit2"), {91, 97}, true},
        {widget<QLineEdit>(d, "addressEdit3"), {147, 97}, true},
        {widget<QLineEdit>(d, "addressEdit4"), {203, 97}, true},
        {widget<QLabel>(d, "firstDot"), {83, 105}, true},
        {widget<QLabel>(d, "secondDot"), {139, 105}, true},
        {widget<QLabel>(d, "thirdDot"), {195, 105}, true},
        {widget<QLabel>(d, "pingLabel"), {16, 136}, true},
        {widget<PictureButton>(d, "pingButton"), {35, 155}, true},
        {widget<QLabel>(d, "pingResultLabel"), {151, 163}, true},
        {widget<PictureButton>(d, "cancelButton"), {16, 6}, true},
        {widget<PictureButton>(d, "nextButton"), {134, 6}, true},
        {widget<QLabel>(d, "optionsLabel"), {16, 75}, false},
        {widget<QCheckBox>(d, "firmwareCheck"), {36, 96}, false},
        {widget<QCheckBox>(d, "readFirmwareCheck"), {56, 119}, false},
        {widget<QCheckBox>(d, "configurationCheck"), {36, 142}, false},
        {widget<QCheckBox>(d, "readConfigurationCheck"), {56, 165}, false},
        {widget<PictureButton>(d, "updateButton"), {16, 6}, false},
    };
    for (const Placed &p : placed) {
        // The class name and x coordinate in the message tell which entry failed, since entries
        // have no names.
        EXPECT_EQ(p.widget->pos(), p.position) << p.widget->metaObject()->className() << " at " << p.position.x();
        EXPECT_EQ(p.widget->isVisibleTo(&d), p.pageOne) << "at " << p.position.x() << "," << p.position.y();
    }
    // Positions of these three are within buttonBar; Cancel and Execute share the spot (16, 6),
    // and only one of them is visible on each page.
    for (QWidget *button : {static_cast<QWidget *>(widget<PictureButton>(d, "cancelButton")),
                            static_cast<QWidget *>(widget<PictureButton>(d, "nextButton")),
                            static_cast<QWidget *>(widget<PictureButton>(d, "updateButton"))})
        EXPECT_EQ(button->parentWidget(), widget<QWidget>(d, "buttonBar"));
    EXPECT_EQ(widget<PictureButton>(d, "pingButton")->size(), QSize(110, 28));
    EXPECT_EQ(widget<PictureButton>(d, "updateButton")->size(), QSize(228, 28));
    for (QLineEdit *edit : {widget<QLineEdit>(d, "addressEdit1"), widget<QLineEdit>(d, "addressEdit2"),
                            widget<QLineEdit>(d, "addressEdit3"), widget<QLineEdit>(d, "addressEdit4")})
        EXPECT_EQ(edit->width(), 41);
    EXPECT_EQ(widget<QLineEdit>(d, "addressEdit3")->toolTip(),
              QStringLiteral("Insert Here the Third Byte of the Actual IP Address of the Device"));
    EXPECT_EQ(widget<QCheckBox>(d, "readConfigurationCheck")->text(), QStringLiteral("Read Configuration when finish"));
    EXPECT_EQ(widget<QCheckBox>(d, "readConfigurationCheck")->toolTip(),
              QStringLiteral("Enable Read Back the Configuration for Check Errors"));
    EXPECT_EQ(widget<PictureButton>(d, "updateButton")->text(), QStringLiteral("Execute update firmware"));
    EXPECT_EQ(widget<PictureButton>(d, "updateButton")->toolTip(), QStringLiteral("Start the Operation of Update"));
    // All four options start ticked; TheRealToolReceivesEachArgumentWhole relies on this when it
    // expects FW, FR, PW and PR.
    for (QCheckBox *box : {widget<QCheckBox>(d, "firmwareCheck"), widget<QCheckBox>(d, "readFirmwareCheck"),
                           widget<QCheckBox>(d, "configurationCheck"), widget<QCheckBox>(d, "readConfigurationCheck")})
        EXPECT_TRUE(box->isChecked());
}

TEST_F(UpdateDeviceDialogTest, ShowingFillsTheEditsFromAValidRememberedAddressOnly)
{
    struct Case
    {
        const char *remembered;
        const char *parts[4];
    };
    // Each case starts from the edits the case before left.
    const Case cases[] = {
        {"10.0.0", {"0", "0", "0", "0"}},
        {"192.168.2.205", {"192", "168", "2", "205"}},
        {" 10 . 1 . 2 . 3 ", {"10", "1", "2", "3"}},
        {"1.2.3.4.5", {"10", "1", "2", "3"}},
        {"256.1.1.1", {"10", "1", "2", "3"}},
        {"", {"10", "1", "2", "3"}},
        {"010.001.0.9", {"010", "001", "0", "9"}},
    };
    UpdateDeviceDialog &d = createDialog();
    for (const Case &c : cases) {
        // Set directly, as the main window would store a chosen address.
        state.settings.deviceIpAddress = QString::fromUtf8(c.remembered);
        openDialog();
        const QLineEdit *const edits[] = {widget<QLineEdit>(d, "addressEdit1"), widget<QLineEdit>(d, "addressEdit2"),
                                          widget<QLineEdit>(d, "addressEdit3"), widget<QLineEdit>(d, "addressEdit4")};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(edits[i]->text(), QString::fromUtf8(c.parts[i])) << '"' << c.remembered << "\" part " << i + 1;
        EXPECT_EQ(state.settings.deviceIpAddress, QString::fromUtf8(c.remembered)) << "showing stores nothing";
    }
    EXPECT_EQ(chosen, QStringList()) << "showing chooses nothing";
}

TEST_F(UpdateDeviceDialogTest, DotMovesToTheNextEditAndIsNeverTyped)
{
    UpdateDeviceDialog &d = createDialog();
    // Shown for real and made the active window, unlike with openDialog, before focus is moved
    // between the edits.
    d.show();
    QApplication::setActiveWindow(&d);
    // All four edits are emptied, so the texts checked below hold only what these key presses add.
    typeAddress({}, {}, {}, {});

    // Sends only a key press, straight to the edit, carrying the given text, with no release
    // event.
    auto type = [](QLineEdit *edit, Qt::Key key, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    };
    widget<QLineEdit>(d, "addressEdit2")->setFocus();
    type(widget<QLineEdit>(d, "addressEdit2"), Qt::Key_1, QStringLiteral("1"));
    type(widget<QLineEdit>(d, "addressEdit2"), Qt::Key_Period, QStringLiteral("."));
    // The dot moved the focus on instead of being inserted, so edit 2 keeps just "1".
    EXPECT_EQ(widget<QLineEdit>(d, "addressEdit2")->text(), QStringLiteral("1"));
    EXPECT_EQ(d.focusWidget(), widget<QLineEdit>(d, "addressEdit3"));

    widget<QLineEdit>(d, "addressEdit4")->setFocus();
    // The last edit has no edit after it: its dot is dropped and the focus stays.
    type(widget<QLineEdit>(d, "addressEdit4"), Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(widget<QLineEdit>(d, "addressEdit4")->text(), QString());
    EXPECT_EQ(d.focusWidget(), widget<QLineEdit>(d, "addressEdit4"));

    // Every other key is the edit's own, blanks and letters included.
    type(widget<QLineEdit>(d, "addressEdit4"), Qt::Key_Space, QStringLiteral(" "));
    type(widget<QLineEdit>(d, "addressEdit4"), Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(widget<QLineEdit>(d, "addressEdit4")->text(), QStringLiteral(" a"));
    d.hide();
}

TEST_F(UpdateDeviceDialogTest, AnsweringDeviceIsFoundAndNextStoresTheAddressAsTyped)
{
    UpdateDeviceDialog &d = openDialog();
    typeAddress(QStringLiteral("010"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    press("pingButton");

    // One press makes two requests here, each to the parts joined with dots exactly as typed,
    // leading zero included, with that same text as payload.
    ASSERT_EQ(echo.requests().size(), 2);
    for (const FakeEchoClient::Request &request : echo.requests()) {
        EXPECT_EQ(request.host, QStringLiteral("010.1.2.3"));
        EXPECT_EQ(request.payload, QByteArray("010.1.2.3"));
    }
    EXPECT_EQ(pingResult(), QStringLiteral("Device Found!"));
    EXPECT_EQ(pingColour(), Green);
    EXPECT_EQ(chosen, QStringList()) << "only Next chooses the address";

    // Editing after a successful ping keeps the device found; Next takes the edited text.
    typeAddress(QStringLiteral("010"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(" 4"));
    // The edits now differ from the pinged address, yet Next still proceeds and emits the edited
    // text, blank included.
    press("nextButton");
    EXPECT_TRUE(onPageTwo());
    EXPECT_EQ(chosen, QStringList{QStringLiteral("010.1.2. 4")});
    EXPECT_EQ(state.settings.deviceIpAddress, ProgramSettings::DefaultDeviceIpAddress) << "the main window stores it";
    // On page two Cancel and the address edits are hidden while Execute and the options show.
    EXPECT_FALSE(widget<PictureButton>(d, "cancelButton")->isVisibleTo(&d));
    EXPECT_TRUE(widget<PictureButton>(d, "updateButton")->isVisibleTo(&d));
    EXPECT_TRUE(widget<QCheckBox>(d, "readConfigurationCheck")->isVisibleTo(&d));
    EXPECT_FALSE(widget<QLineEdit>(d, "addressEdit1")->isVisibleTo(&d));
}

TEST_F(UpdateDeviceDialogTest, TheRunEndsOnTheLastRequestsOutcome)
{
    struct Case
    {
        FakeEchoClient::Behaviour behaviour;
        std::deque<int> script;
        bool found;
    };
    const Case cases[] = {
        {FakeEchoClient::Behaviour::Silent, {}, false},
        {FakeEchoClient::Behaviour::Silent, {60}, false},       // answered once, then never again
        {FakeEchoClient::Behaviour::Silent, {60, 0, 60}, true}, // two answers with a miss between
        {FakeEchoClient::Behaviour::Answering, {0, 0, 0}, true},
    };
    // Each case builds its own echo client and a dialog over it; dialog.reset() at the end
    // destroys that dialog before the client leaves scope.
    for (const Case &c : cases) {
        FakeEchoClient client(c.behaviour);
        client.setScript(c.script);
        createDialog(client, runner);
        openDialog();
        QElapsedTimer clock;
        clock.start();
        press("pingButton");
        if (c.found) {
            EXPECT_EQ(pingResult(), QStringLiteral("Device Found!"));
            EXPECT_EQ(pingColour(), Green);
            press("nextButton");
            EXPECT_TRUE(onPageTwo());
        } else {
            EXPECT_EQ(pingResult(), QStringLiteral("Device Not Found!"));
            EXPECT_EQ(pingColour(), Red);
            // 300 ms is the run limit createDialog passes by default, so a miss must have waited
            // at least that long.
            EXPECT_GT(clock.elapsed(), 300) << "a device not found is given the whole run";
            // Announces the error prompt that Next raises when no device was found.
            prompts.expect(Kind::Error);
            press("nextButton");
            EXPECT_EQ(prompts.texts(Kind::Error).last(), QStringLiteral("Device not found in network"));
            EXPECT_FALSE(onPageTwo());
        }
        dialog.reset();
    }
}

TEST_F(UpdateDeviceDialogTest, AFailingEchoShowsTheErrorStateAndClearsAnEarlierFind)
{
    // The fixture's echo client finds the device on a plain press, which the ASSERT below confirms
    // before the failing run.
    openDialog();
    press("pingButton");
    ASSERT_EQ(pingResult(), QStringLiteral("Device Found!"));

    // From now on each request fails; the failing run must also clear the earlier find, so Next
    // refuses.
    echo.setBehaviour(FakeEchoClient::Behaviour::Failing);
    press("pingButton");
    EXPECT_EQ(pingResult(), QStringLiteral("Error!!! Check the Ip Address"));
    EXPECT_EQ(pingColour(), Red);
    prompts.expect(Kind::Error);
    press("nextButton");
    EXPECT_FALSE(onPageTwo());
}

TEST_F(UpdateDeviceDialogTest, PressesDuringARunAreHandledWhileItWaits)
{
    openDialog();
    // Both arrive while the run waits for its first reply: the second Ping press is part of the
    // run already going on; Next finds no device yet.
    QTimer::singleShot(0, dialog.get(), [this] {
        press("pingButton");
        press("nextButton");
    });
    prompts.expect(Kind::Error);
    // The queued lambda runs only once this press's run spins the event loop while it waits; the
    // count of 2 shows the second Ping press started no run of its own.
    press("pingButton");
    EXPECT_EQ(echo.requests().size(), 2);
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{QStringLiteral("Device not found in network")});
    EXPECT_FALSE(onPageTwo());
    EXPECT_EQ(pingResult(), QStringLiteral("Device Found!"));
    // The run is over: the next press starts one of its own.
    press("pingButton");
    // Four in all: two more from this new run.
    EXPECT_EQ(echo.requests().size(), 4);
    press("nextButton");
    EXPECT_TRUE(onPageTwo());
}

TEST_F(UpdateDeviceDialogTest, ANewShowingStartsOnPageOneAndKeepsTheOptions)
{
    UpdateDeviceDialog &d = openDialog();
    press("pingButton");
    press("nextButton");
    ASSERT_TRUE(onPageTwo());
    // Unticks two options on page two; the new showing below must keep these choices.
    press("firmwareCheck");
    press("readConfigurationCheck");

    // A second showing of the same dialog object, which starts on page one again.
    openDialog();
    EXPECT_FALSE(onPageTwo());
    EXPECT_EQ(pingResult(), QString());
    EXPECT_TRUE(widget<PictureButton>(d, "nextButton")->isVisibleTo(&d));
    EXPECT_FALSE(widget<QCheckBox>(d, "firmwareCheck")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>(d, "readFirmwareCheck")->isChecked());
    EXPECT_FALSE(widget<QCheckBox>(d, "readConfigurationCheck")->isChecked());
    // The device found before counts no more.
    prompts.expect(Kind::Error);
    press("nextButton");
    EXPECT_FALSE(onPageTwo());
}

TEST_F(UpdateDeviceDialogTest, ExecuteStartsTheToolWithTheArgumentListAndStaysOnPageTwo)
{
    openDialog();
    // The blank in "2 " stays in the address argument, giving 010.1.2 .3 below.
    typeAddress(QStringLiteral("010"), QStringLiteral("1"), QStringLiteral("2 "), QStringLiteral("3"));
    press("pingButton");
    press("nextButton");
    press("firmwareCheck");
    press("readFirmwareCheck");
    press("readConfigurationCheck");
    // Two presses start the tool twice with the same arguments, and the dialog stays on page two
    // after each.
    press("updateButton");
    press("updateButton");

    ASSERT_EQ(runner.starts().size(), 2);
    const RecordingProgramRunner::Start &start = runner.starts().first();
    EXPECT_EQ(start.program, state.programFolder() + QStringLiteral("/TCP_40213_Update.exe"));
    EXPECT_FALSE(start.hidden);
    // Each unticked option gives NO in its slot, here firmware, read firmware and read
    // configuration, while the still ticked configuration gives PW; 2007 follows the address, then
    // the firmware in the master folder and bank.bin in the configuration folder.
    EXPECT_EQ(start.arguments,
              QStringList({"010.1.2 .3", "2007", "NO", "NO", "PW", "NO", state.masterFolder() + "/sim40213.sim",
                           state.programFolder() + "/PROJECTS/Plant1/bin/bank.bin"}));
    EXPECT_EQ(runner.starts().last().arguments, start.arguments);
    EXPECT_TRUE(onPageTwo());
}

TEST_F(UpdateDeviceDialogTest, AToolThatCannotBeStartedIsReported)
{
    openDialog();
    press("pingButton");
    press("nextButton");
    // From here the recording runner reports a failed start with this reason.
    runner.failWith(QStringLiteral("No such file or directory"));
    prompts.expect(Kind::Failure);
    press("updateButton");
    EXPECT_EQ(
        prompts.texts(Kind::Failure),
        QStringList{QStringLiteral("The update tool %1/TCP_40213_Update.exe could not be started: No such file or "
                                   "directory")
                        .arg(state.programFolder())});
    EXPECT_TRUE(onPageTwo());
}

TEST_F(UpdateDeviceDialogTest, TheRealToolReceivesEachArgumentWhole)
{
    // Puts a script at the tool's path that records the arguments it is given, read back with
    // recordedArguments.
    const QString tool = writeRecordingTool(state.programFolder() + QStringLiteral("/TCP_40213_Update.exe"));
    ProcessProgramRunner processRunner(std::chrono::seconds(30));
    createDialog(echo, processRunner);
    openDialog();
    // A trailing blank, quotes, $(id) and a semicolon must all reach the tool inside one address
    // argument, unsplit and unexpanded.
    typeAddress(QStringLiteral("10 "), QStringLiteral("\"0\""), QStringLiteral("$(id)"), QStringLiteral("1;"));
    press("pingButton");
    press("nextButton");
    press("updateButton");

    EXPECT_EQ(recordedArguments(tool),
              QStringList({"10 .\"0\".$(id).1;", "2007", "FW", "FR", "PW", "PR", state.masterFolder() + "/sim40213.sim",
                           state.activeConfigurationFolder() + "/bin/bank.bin"}));
    EXPECT_TRUE(onPageTwo());
}

TEST_F(UpdateDeviceDialogTest, AMissingRealToolIsReportedWithItsPath)
{
    // No tool is written to the program folder, so the real start fails with the system's own
    // reason.
    ProcessProgramRunner processRunner;
    createDialog(echo, processRunner);
    openDialog();
    press("pingButton");
    press("nextButton");
    prompts.expect(Kind::Failure);
    press("updateButton");
    ASSERT_EQ(prompts.texts(Kind::Failure).size(), 1);
    EXPECT_TRUE(prompts.texts(Kind::Failure).first().contains(state.programFolder() + "/TCP_40213_Update.exe"));
    EXPECT_TRUE(prompts.texts(Kind::Failure).first().endsWith(QStringLiteral("No such file or directory")));
    EXPECT_TRUE(onPageTwo());
}

TEST_F(UpdateDeviceDialogTest, ARealEchoFromLoopbackFindsTheDevice)
{
    IcmpEchoClient icmp;
    // One probe to loopback shows whether ICMP sockets can be opened here; an EchoError skips the
    // test.
    try {
        icmp.sendRequest(QStringLiteral("127.0.0.1"), "probe");
    } catch (const EchoError &error) {
        GTEST_SKIP() << "neither ICMP socket kind may be opened in this sandbox: " << error.what();
    }
    // Uses the program's own run limit in place of the fixture's 300 ms.
    createDialog(icmp, runner, PingRun::DefaultRunLimit);
    openDialog();
    typeAddress(QStringLiteral("127"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    press("pingButton");
    EXPECT_EQ(pingResult(), QStringLiteral("Device Found!"));
    EXPECT_EQ(pingColour(), Green);
    press("nextButton");
    EXPECT_TRUE(onPageTwo());
    EXPECT_EQ(chosen, QStringList{QStringLiteral("127.0.0.1")});
}

// PATH for one test: the program looks `wine` up there.
class ScopedPath
{
public:
    // Keeps the PATH found at construction and writes it back on destruction, so later tests see
    // the usual PATH even when this test fails.
    explicit ScopedPath(const QString &path) : m_kept(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~ScopedPath() { qputenv("PATH", m_kept); }

private:
    QByteArray m_kept;
};

class MakerFilesTest : public UpdateDeviceDialogTest
{
protected:
    QString toolPath() const { return state.programFolder() + QStringLiteral("/TCP_40213_Update.exe"); }
    QString firmwarePath() const { return state.masterFolder() + QStringLiteral("/sim40213.sim"); }

    // Shown as the program shows it, pinged and on page two, by mouse.
    UpdateDeviceDialog &openPageTwo(ProgramRunner &programRunner)
    {
        // The fixture's echo client answers, so Ping and Next are expected to reach page two; the
        // EXPECT reports it if they do not.
        createDialog(echo, programRunner);
        UpdateDeviceDialog &d = openDialog();
        press("pingButton");
        press("nextButton");
        EXPECT_TRUE(onPageTwo());
        return d;
    }
};

TEST_F(MakerFilesTest, PageTwoNamesEachMissingMakerFileAndWhereItBelongs)
{
    const struct
    {
        const char *name;
        bool tool;
        bool firmware;
    } cases[] = {{"both missing", false, false},
                 {"tool missing", false, true},
                 {"firmware missing", true, false},
                 {"both there", true, true}};
    QDir().mkpath(state.masterFolder());
    // Both files are removed and rewritten per case, so each case sees only its own files; the
    // master folder exists for all cases.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(toolPath());
        QFile::remove(firmwarePath());
        if (c.tool)
            writeFileBytes(toolPath(), "#!/bin/sh\n");
        if (c.firmware)
            writeFileBytes(firmwarePath(), "firmware");
        UpdateDeviceDialog &d = openPageTwo(runner);
        const QString notice = widget<QLabel>(d, "missingFilesLabel")->text();
        // Each missing file adds its message followed, on the next line, by the folder it belongs
        // in.
        EXPECT_EQ(notice.contains(state.text(Msg::UpdateToolMissing) + '\n' + state.programFolder()), !c.tool);
        EXPECT_EQ(notice.contains(state.text(Msg::FirmwareMissing) + '\n' + state.masterFolder()), !c.firmware);
        EXPECT_EQ(widget<QLabel>(d, "missingFilesLabel")->isVisible(), !(c.tool && c.firmware));
        if (c.tool && c.firmware) {
            // 233 is the height without a notice, as in ControlsStandWhereTheyBelongOnBothPages; a
            // notice makes the dialog taller and sits between the last option and the button bar.
            EXPECT_EQ(d.height(), 233);
        } else {
            EXPECT_GT(d.height(), 233);
            EXPECT_LE(widget<QLabel>(d, "missingFilesLabel")->geometry().bottom(),
                      widget<PictureButton>(d, "updateButton")->parentWidget()->geometry().top())
                << "the notice stands above the buttons";
            EXPECT_GE(widget<QLabel>(d, "missingFilesLabel")->geometry().top(),
                      widget<QCheckBox>(d, "readConfigurationCheck")->geometry().bottom());
        }
        // The notice appears on page two alone, with no start attempted by the runner.
        EXPECT_TRUE(runner.starts().isEmpty()) << "said before Execute";
        // The next case's createDialog replaces this dialog with a new one.
        d.close();
    }
}

TEST_F(MakerFilesTest, AWindowsToolStartsThroughWineWithTheSameArguments)
{
    // The tool file begins with MZ, as Windows executables do, so the dialog starts it through
    // wine.
    writeFileBytes(toolPath(), QByteArray("MZ\x90\x00\x03", 5));
    QTemporaryDir bin;
    const QString wine = writeRecordingTool(bin.filePath(QStringLiteral("wine")));
    // The temporary bin comes first, so the recording script is the wine found, while /usr/bin and
    // /bin stay reachable.
    const ScopedPath path(bin.path() + QStringLiteral(":/usr/bin:/bin"));
    ProcessProgramRunner processRunner(std::chrono::seconds(30));
    openPageTwo(processRunner);
    press("updateButton");

    // The address remembered at start, and every option as the dialog first shows them.
    const QStringList toolArguments =
        UpdateToolCall::make(state, ProgramSettings::DefaultDeviceIpAddress, UpdateOptions{}).arguments();
    // wine receives the tool's path first, then exactly the arguments a direct start would get.
    EXPECT_EQ(recordedArguments(wine), QStringList{toolPath()} + toolArguments);
}

TEST_F(MakerFilesTest, AWindowsToolWithoutWineIsExplainedAndNotStarted)
{
    // Two bytes, MZ, are enough for the tool to count as a Windows one.
    writeFileBytes(toolPath(), "MZ");
    QTemporaryDir emptyBin;
    // PATH holds only an empty folder, so no wine can be found.
    const ScopedPath path(emptyBin.path());
    openPageTwo(runner);
    prompts.expect(Kind::Failure);
    press("updateButton");

    EXPECT_EQ(prompts.texts(Kind::Failure), QStringList{state.text(Msg::UpdateToolNeedsWine) + '\n' + toolPath()});
    // The wine check fails before the runner is asked for anything, so no start is recorded.
    EXPECT_TRUE(runner.starts().isEmpty());
    EXPECT_TRUE(onPageTwo());
}

TEST_F(MakerFilesTest, ANativeToolStartsDirectlyEvenWithWineAround)
{
    // Split into two literals because "\x7FELF" would read E and F as further hex digits of the
    // escape.
    writeFileBytes(toolPath(), "\x7F"
                               "ELF");
    QTemporaryDir bin;
    writeRecordingTool(bin.filePath(QStringLiteral("wine")));
    const ScopedPath path(bin.path() + QStringLiteral(":/usr/bin:/bin"));
    openPageTwo(runner);
    press("updateButton");
    // Exactly one start, of the tool itself rather than of wine, even though a wine is on PATH.
    ASSERT_EQ(runner.starts().size(), 1);
    EXPECT_EQ(runner.starts().first().program, toolPath());
}

} // namespace
