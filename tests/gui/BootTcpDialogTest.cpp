/*
 * Drives the two-page firmware-update dialog TFBootTCP over test doubles for prompts, echo
 * requests, program starts and HTTP. Page one takes an address in four edits, and a ping run
 * decides whether Next may open page two. Page two holds the update options, and Execute builds
 * the tool's argument list and starts it through the ProgramRunner. MakerFilesTest reuses the
 * fixture to check the notice about missing tool and firmware files and the choice between
 * starting the tool directly or through wine. A few tests swap in the real process runner or a
 * real ICMP client.
 */
#include "app/PictureButton.h"
#include "app/ProgramState.h"
#include "lang/Msg.h"
#include "platform/IcmpEchoClient.h"
#include "platform/ProcessProgramRunner.h"
#include "platform/Services.h"
#include "support/FakeEchoClient.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/RecordingTool.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "update/UBootTCP.h"
#include "update/UpdateToolCall.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

using Kind = ScriptedPrompts::Kind;

// Text colour of LPing after a device is found.
const QColor Green(0, 128, 0);
// Text colour of LPing after a device is not found or the echo fails.
const QColor Red(255, 0, 0);

class BootTcpDialogTest : public ::testing::Test
{
protected:
    // Default texts make the English expectations below hold. Opening Plant1 sets the active
    // configuration folder that ends the tool's bank.bin argument.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        state.catalog.Set_Default_Lang();
        state.openConfiguration(QStringLiteral("Plant1"));
    }

    // The dialog over the given echo client and program runner, as the program creates it.
    TFBootTCP &createDialog(EchoClient &echoClient, ProgramRunner &programRunner)
    {
        // The old dialog is destroyed before services is replaced, so no dialog outlives the
        // Services object it was created with.
        dialog.reset();
        services = std::make_unique<Services>(Services{prompts, programRunner, echoClient, http});
        dialog = std::make_unique<TFBootTCP>(state, *services, nullptr);
        // A 300 ms run keeps the not-found cases short, and the timing check in
        // TheRunEndsOnTheLastRequestsOutcome relies on this limit.
        dialog->setPingRunLimit(std::chrono::milliseconds(300));
        return *dialog;
    }
    TFBootTCP &createDialog() { return createDialog(echo, runner); }

    void typeAddress(const QString &a, const QString &b, const QString &c, const QString &d)
    {
        dialog->E_IP1->setText(a);
        dialog->E_IP2->setText(b);
        dialog->E_IP3->setText(c);
        dialog->E_IP4->setText(d);
    }

    QColor pingColour() const { return dialog->LPing->palette().color(QPalette::WindowText); }

    // Declaration order matters: folder is built before state, which is constructed over its path.
    // services is declared before dialog, so the dialog is destroyed first.
    QTemporaryDir folder;
    ProgramState state{folder.path()};
    ScriptedPrompts prompts;
    RecordingProgramRunner runner;
    FakeEchoClient echo;
    FakeHttpGet http;
    std::unique_ptr<Services> services;
    std::unique_ptr<TFBootTCP> dialog;
};

// Before the first showing each edit holds "0". After FormShow, page-one widgets are visible and
// page-two widgets are hidden. L_IP_Address and L_Options, and Btn_Cancel and Btn_Update, share
// positions because the two pages occupy the same area.
TEST_F(BootTcpDialogTest, ControlsStandWhereTheyBelongOnBothPages)
{
    TFBootTCP &d = createDialog();
    for (QLineEdit *edit : {d.E_IP1, d.E_IP2, d.E_IP3, d.E_IP4})
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    d.FormShow();
    EXPECT_EQ(d.size(), QSize(350, 233));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Update Firmware from Etherner (UDP)"));
    EXPECT_EQ(d.L_SW_Desc->text(), d.windowTitle());
    EXPECT_EQ(d.L_IP_Address->text(), QStringLiteral("Insert the IP Address of  HD40213"));

    struct Placed
    {
        QWidget *widget;
        QPoint position;
        bool pageOne;
    };
    const Placed placed[] = {
        {d.L_IP_Address, {16, 75}, true},   {d.E_IP1, {35, 97}, true},      {d.E_IP2, {91, 97}, true},
        {d.E_IP3, {147, 97}, true},         {d.E_IP4, {203, 97}, true},     {d.Label2, {83, 105}, true},
        {d.Label3, {139, 105}, true},       {d.Label4, {195, 105}, true},   {d.L_Ping, {16, 136}, true},
        {d.Btn_Ping, {35, 155}, true},      {d.LPing, {151, 163}, true},    {d.Btn_Cancel, {16, 6}, true},
        {d.Btn_Next, {134, 6}, true},       {d.L_Options, {16, 75}, false}, {d.CB_Firmware, {36, 96}, false},
        {d.CB_Read_Firm, {56, 119}, false}, {d.CB_Conf, {36, 142}, false},  {d.CB_Read_Conf, {56, 165}, false},
        {d.Btn_Update, {16, 6}, false},
    };
    for (const Placed &p : placed) {
        EXPECT_EQ(p.widget->pos(), p.position) << p.widget->metaObject()->className() << " at " << p.position.x();
        // Visibility relative to the dialog is used because the dialog itself is never shown here.
        EXPECT_EQ(p.widget->isVisibleTo(&d), p.pageOne) << "at " << p.position.x() << "," << p.position.y();
    }
    for (QWidget *button : {static_cast<QWidget *>(d.Btn_Cancel), static_cast<QWidget *>(d.Btn_Next),
                            static_cast<QWidget *>(d.Btn_Update)})
        EXPECT_EQ(button->parentWidget(), d.P_Button);
    EXPECT_EQ(d.Btn_Ping->size(), QSize(110, 28));
    EXPECT_EQ(d.Btn_Update->size(), QSize(228, 28));
    for (QLineEdit *edit : {d.E_IP1, d.E_IP2, d.E_IP3, d.E_IP4})
        EXPECT_EQ(edit->width(), 41);
    EXPECT_EQ(d.E_IP3->toolTip(), QStringLiteral("Insert Here the Third Byte of the Actual IP Address of the Device"));
    EXPECT_EQ(d.CB_Read_Conf->text(), QStringLiteral("Read Configuration when finish"));
    EXPECT_EQ(d.CB_Read_Conf->toolTip(), QStringLiteral("Enable Read Back the Configuration for Check Errors"));
    EXPECT_EQ(d.Btn_Update->text(), QStringLiteral("Execute update firmware"));
    EXPECT_EQ(d.Btn_Update->toolTip(), QStringLiteral("Start the Operation of Update"));
    for (QCheckBox *box : {d.CB_Firmware, d.CB_Read_Firm, d.CB_Conf, d.CB_Read_Conf})
        EXPECT_TRUE(box->isChecked());
}

// FormShow splits the remembered address into the four edits only when it has four parts from 0 to
// 255. Blanks around parts are dropped, leading zeros are kept, and any other text leaves the
// edits as they were, so the cases run in order.
TEST_F(BootTcpDialogTest, ShowingFillsTheEditsFromAValidRememberedAddressOnly)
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
    TFBootTCP &d = createDialog();
    for (const Case &c : cases) {
        state.settings.DeviceIpAddress = QString::fromUtf8(c.remembered);
        d.FormShow();
        const QLineEdit *const edits[] = {d.E_IP1, d.E_IP2, d.E_IP3, d.E_IP4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(edits[i]->text(), QString::fromUtf8(c.parts[i])) << '"' << c.remembered << "\" part " << i + 1;
        // Showing only reads the setting, and even the trimmed case leaves it as remembered.
        EXPECT_EQ(state.settings.DeviceIpAddress, QString::fromUtf8(c.remembered)) << "showing stores nothing";
    }
}

// The dialog is shown and made active so that setFocus and focusWidget behave as they do for a
// user.
TEST_F(BootTcpDialogTest, DotMovesToTheNextEditAndIsNeverTyped)
{
    TFBootTCP &d = createDialog();
    d.show();
    QApplication::setActiveWindow(&d);
    // The edits are cleared first so each check sees only the keys sent here.
    typeAddress({}, {}, {}, {});

    auto type = [](QLineEdit *edit, Qt::Key key, const QString &text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    };
    d.E_IP2->setFocus();
    type(d.E_IP2, Qt::Key_1, QStringLiteral("1"));
    type(d.E_IP2, Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(d.E_IP2->text(), QStringLiteral("1"));
    EXPECT_EQ(d.focusWidget(), d.E_IP3);

    d.E_IP4->setFocus();
    // In the last edit a period has nowhere to move to, so it is dropped and focus stays.
    type(d.E_IP4, Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(d.E_IP4->text(), QString());
    EXPECT_EQ(d.focusWidget(), d.E_IP4);

    // Every other key is the edit's own, blanks and letters included.
    type(d.E_IP4, Qt::Key_Space, QStringLiteral(" "));
    type(d.E_IP4, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(d.E_IP4->text(), QStringLiteral(" a"));
    d.hide();
}

// With the default answering fake, one run sends two requests. Both the host and the payload are
// the four edit texts joined with dots, leading zeros included.
TEST_F(BootTcpDialogTest, AnsweringDeviceIsFoundAndNextStoresTheAddressAsTyped)
{
    TFBootTCP &d = createDialog();
    d.FormShow();
    typeAddress(QStringLiteral("010"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    d.LbButton1Click();

    ASSERT_EQ(echo.requests().size(), 2);
    for (const FakeEchoClient::Request &request : echo.requests()) {
        EXPECT_EQ(request.host, QStringLiteral("010.1.2.3"));
        EXPECT_EQ(request.payload, QByteArray("010.1.2.3"));
    }
    EXPECT_TRUE(d.Esegui_Ping);
    EXPECT_EQ(d.LPing->text(), QStringLiteral("Device Found!"));
    EXPECT_EQ(pingColour(), Green);

    // Editing after a successful ping keeps the device found; Next takes the edited text.
    d.E_IP4->setText(QStringLiteral(" 4"));
    d.LbButton2Click();
    EXPECT_TRUE(d.onPageTwo());
    EXPECT_EQ(state.settings.DeviceIpAddress, QStringLiteral("010.1.2. 4"));
    EXPECT_FALSE(d.Btn_Cancel->isVisibleTo(&d));
    EXPECT_TRUE(d.Btn_Update->isVisibleTo(&d));
    EXPECT_TRUE(d.CB_Read_Conf->isVisibleTo(&d));
    EXPECT_FALSE(d.E_IP1->isVisibleTo(&d));
}

// Each case builds its own client and dialog. The found flag follows the outcome of the run's last
// request, whatever answers came earlier. A not-found run lasts longer than the 300 ms limit, and
// then Next raises the "Device not found in network" error and stays on page one.
TEST_F(BootTcpDialogTest, TheRunEndsOnTheLastRequestsOutcome)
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
    for (const Case &c : cases) {
        FakeEchoClient client(c.behaviour);
        client.setScript(c.script);
        TFBootTCP &d = createDialog(client, runner);
        d.FormShow();
        QElapsedTimer clock;
        clock.start();
        d.LbButton1Click();
        EXPECT_EQ(d.Esegui_Ping, c.found);
        if (c.found) {
            EXPECT_EQ(d.LPing->text(), QStringLiteral("Device Found!"));
            EXPECT_EQ(pingColour(), Green);
        } else {
            EXPECT_EQ(d.LPing->text(), QStringLiteral("Device Not Found!"));
            EXPECT_EQ(pingColour(), Red);
            EXPECT_GT(clock.elapsed(), 300) << "a device not found is given the whole run";
            // The Error prompt is scripted before Next because a refused Next raises one.
            prompts.expect(Kind::Error);
            d.LbButton2Click();
            EXPECT_EQ(prompts.texts(Kind::Error).last(), QStringLiteral("Device not found in network"));
            EXPECT_FALSE(d.onPageTwo());
        }
    }
}

// A first run finds the device, then a failing echo clears the found flag, shows the error text in
// red, and makes Next refuse again.
TEST_F(BootTcpDialogTest, AFailingEchoShowsTheErrorStateAndClearsAnEarlierFind)
{
    TFBootTCP &d = createDialog();
    d.FormShow();
    d.LbButton1Click();
    ASSERT_TRUE(d.Esegui_Ping);

    echo.setBehaviour(FakeEchoClient::Behaviour::Failing);
    d.LbButton1Click();
    EXPECT_FALSE(d.Esegui_Ping);
    EXPECT_EQ(d.LPing->text(), QStringLiteral("Error!!! Check the Ip Address"));
    EXPECT_EQ(pingColour(), Red);
    prompts.expect(Kind::Error);
    d.LbButton2Click();
    EXPECT_FALSE(d.onPageTwo());
}

// Zero-delay timers fire only when events are processed, so both clicks land while LbButton1Click
// waits inside its run. The count of two requests shows that the second Ping press starts no new
// run. The error prompt shows that Next was refused before the find, and the run still ends found
// and stopped.
TEST_F(BootTcpDialogTest, PressesDuringARunAreHandledWhileItWaits)
{
    TFBootTCP &d = createDialog();
    d.FormShow();
    // Both arrive while the run waits for its first reply: the second Ping press is part of the
    // run already going on; Next finds no device yet.
    QTimer::singleShot(0, d.Btn_Ping, &QToolButton::click);
    QTimer::singleShot(0, d.Btn_Next, &QToolButton::click);
    prompts.expect(Kind::Error);
    d.LbButton1Click();
    EXPECT_EQ(echo.requests().size(), 2);
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{QStringLiteral("Device not found in network")});
    EXPECT_FALSE(d.onPageTwo());
    EXPECT_TRUE(d.Esegui_Ping);
    EXPECT_FALSE(d.pingRunning());
}

// A new showing returns to page one, clears the found flag and the LPing text, and shows Next
// again, while the page-two checkboxes keep their states. The final Next therefore needs a fresh
// ping and raises an error.
TEST_F(BootTcpDialogTest, ANewShowingStartsOnPageOneAndKeepsTheOptions)
{
    TFBootTCP &d = createDialog();
    d.FormShow();
    d.LbButton1Click();
    d.LbButton2Click();
    ASSERT_TRUE(d.onPageTwo());
    d.CB_Firmware->setChecked(false);
    d.CB_Read_Conf->setChecked(false);

    d.FormShow();
    EXPECT_FALSE(d.onPageTwo());
    EXPECT_FALSE(d.Esegui_Ping);
    EXPECT_EQ(d.LPing->text(), QString());
    EXPECT_TRUE(d.Btn_Next->isVisibleTo(&d));
    EXPECT_FALSE(d.CB_Firmware->isChecked());
    EXPECT_TRUE(d.CB_Read_Firm->isChecked());
    EXPECT_FALSE(d.CB_Read_Conf->isChecked());
    prompts.expect(Kind::Error);
    d.LbButton2Click();
}

// Execute pressed twice starts the tool twice with identical arguments and stays on page two. The
// address is joined as typed, keeping the blank after "2". Each unchecked option becomes "NO", and
// the checked CB_Conf gives "PW". The firmware file from the master folder and the configuration's
// bank.bin come last.
TEST_F(BootTcpDialogTest, ExecuteStartsTheToolWithTheArgumentListAndStaysOnPageTwo)
{
    TFBootTCP &d = createDialog();
    d.FormShow();
    typeAddress(QStringLiteral("010"), QStringLiteral("1"), QStringLiteral("2 "), QStringLiteral("3"));
    d.LbButton1Click();
    d.LbButton2Click();
    d.CB_Firmware->setChecked(false);
    d.CB_Read_Firm->setChecked(false);
    d.CB_Read_Conf->setChecked(false);
    d.LbButton4Click();
    d.LbButton4Click();

    ASSERT_EQ(runner.starts().size(), 2);
    const RecordingProgramRunner::Start &start = runner.starts().first();
    EXPECT_EQ(start.program, state.ProgramFolder + QStringLiteral("/TCP_40213_Update.exe"));
    EXPECT_FALSE(start.hidden);
    EXPECT_EQ(start.arguments,
              QStringList({"010.1.2 .3", "2007", "NO", "NO", "PW", "NO", state.MasterFolder + "/sim40213.sim",
                           state.ProgramFolder + "/PROJECTS/Plant1/bin/bank.bin"}));
    EXPECT_EQ(runner.starts().last().arguments, start.arguments);
    EXPECT_TRUE(d.onPageTwo());
}

// The runner's failure reason follows the tool's full path in the Failure prompt, and the dialog
// stays on page two.
TEST_F(BootTcpDialogTest, AToolThatCannotBeStartedIsReported)
{
    TFBootTCP &d = createDialog();
    d.FormShow();
    d.LbButton1Click();
    d.LbButton2Click();
    runner.failWith(QStringLiteral("No such file or directory"));
    prompts.expect(Kind::Failure);
    d.LbButton4Click();
    EXPECT_EQ(
        prompts.texts(Kind::Failure),
        QStringList{QStringLiteral("The update tool %1/TCP_40213_Update.exe could not be started: No such file or "
                                   "directory")
                        .arg(state.ProgramFolder)});
    EXPECT_TRUE(d.onPageTwo());
}

// A recording script stands in for the tool and the real process runner starts it. Blanks, quotes,
// "$(id)" and ";" arrive unchanged inside one address argument, so no shell reads the list. With
// every box checked, the options are FW, FR, PW and PR.
TEST_F(BootTcpDialogTest, TheRealToolReceivesEachArgumentWhole)
{
    const QString tool = writeRecordingTool(state.ProgramFolder + QStringLiteral("/TCP_40213_Update.exe"));
    ProcessProgramRunner processRunner(std::chrono::seconds(30));
    TFBootTCP &d = createDialog(echo, processRunner);
    d.FormShow();
    typeAddress(QStringLiteral("10 "), QStringLiteral("\"0\""), QStringLiteral("$(id)"), QStringLiteral("1;"));
    d.LbButton1Click();
    d.LbButton2Click();
    d.LbButton4Click();

    EXPECT_EQ(recordedArguments(tool),
              QStringList({"10 .\"0\".$(id).1;", "2007", "FW", "FR", "PW", "PR", state.MasterFolder + "/sim40213.sim",
                           state.ActiveConfigurationFolder + "/bin/bank.bin"}));
    EXPECT_TRUE(d.onPageTwo());
}

// No tool file exists in the program folder, so the real runner's failure names the path and ends
// with the system's reason.
TEST_F(BootTcpDialogTest, AMissingRealToolIsReportedWithItsPath)
{
    ProcessProgramRunner processRunner;
    TFBootTCP &d = createDialog(echo, processRunner);
    d.FormShow();
    d.LbButton1Click();
    d.LbButton2Click();
    prompts.expect(Kind::Failure);
    d.LbButton4Click();
    ASSERT_EQ(prompts.texts(Kind::Failure).size(), 1);
    EXPECT_TRUE(prompts.texts(Kind::Failure).first().contains(state.ProgramFolder + "/TCP_40213_Update.exe"));
    EXPECT_TRUE(prompts.texts(Kind::Failure).first().endsWith(QStringLiteral("No such file or directory")));
    EXPECT_TRUE(d.onPageTwo());
}

// One probe request decides whether real echo sockets are usable here, and the test is skipped
// otherwise. The default run limit replaces the fixture's 300 ms for a real network round trip.
TEST_F(BootTcpDialogTest, ARealEchoFromLoopbackFindsTheDevice)
{
    IcmpEchoClient icmp;
    try {
        icmp.sendRequest(QStringLiteral("127.0.0.1"), "probe");
    } catch (const EchoError &error) {
        GTEST_SKIP() << "neither ICMP socket kind may be opened in this sandbox: " << error.what();
    }
    TFBootTCP &d = createDialog(icmp, runner);
    d.setPingRunLimit(TFBootTCP::DefaultPingRunLimit);
    d.FormShow();
    typeAddress(QStringLiteral("127"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    d.LbButton1Click();
    EXPECT_TRUE(d.Esegui_Ping);
    EXPECT_EQ(d.LPing->text(), QStringLiteral("Device Found!"));
    EXPECT_EQ(pingColour(), Green);
    d.LbButton2Click();
    EXPECT_TRUE(d.onPageTwo());
    EXPECT_EQ(state.settings.DeviceIpAddress, QStringLiteral("127.0.0.1"));
}

// PATH for one test: the program looks `wine` up there.
class ScopedPath
{
public:
    // Saves PATH on construction and restores it in the destructor, so the changed PATH lasts only
    // for the enclosing scope.
    explicit ScopedPath(const QString &path) : m_kept(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~ScopedPath() { qputenv("PATH", m_kept); }

private:
    QByteArray m_kept;
};

class MakerFilesTest : public BootTcpDialogTest
{
protected:
    // The update tool's expected place in the program folder.
    QString toolPath() const { return state.ProgramFolder + QStringLiteral("/TCP_40213_Update.exe"); }
    // The firmware file's expected place in the master folder.
    QString firmwarePath() const { return state.MasterFolder + QStringLiteral("/sim40213.sim"); }

    // Shown as the program shows it, pinged and on page two, by mouse.
    TFBootTCP &openPageTwo(ProgramRunner &programRunner)
    {
        // Unlike the tests above, this one shows the dialog and clicks its buttons, so the same
        // slots run that a user's clicks reach.
        TFBootTCP &d = createDialog(echo, programRunner);
        d.show();
        d.Btn_Ping->click();
        d.Btn_Next->click();
        EXPECT_TRUE(d.onPageTwo());
        return d;
    }
};

// Each case deletes both files and writes back only the ones it wants present. For every missing
// file the notice contains its message, a newline and its folder. The notice is visible and the
// dialog grows past 233 only when something is missing, and it sits between the last checkbox and
// the button panel. Nothing is started before Execute.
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
    // The master folder may not exist yet, and the firmware file is written into it.
    QDir().mkpath(state.MasterFolder);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(toolPath());
        QFile::remove(firmwarePath());
        if (c.tool)
            writeFileBytes(toolPath(), "#!/bin/sh\n");
        if (c.firmware)
            writeFileBytes(firmwarePath(), "firmware");
        TFBootTCP &d = openPageTwo(runner);
        const QString notice = d.L_Missing_Files->text();
        EXPECT_EQ(notice.contains(state.text(Msg::UpdateToolMissing) + '\n' + state.ProgramFolder), !c.tool);
        EXPECT_EQ(notice.contains(state.text(Msg::FirmwareMissing) + '\n' + state.MasterFolder), !c.firmware);
        EXPECT_EQ(d.L_Missing_Files->isVisible(), !(c.tool && c.firmware));
        if (c.tool && c.firmware) {
            EXPECT_EQ(d.height(), 233);
        } else {
            EXPECT_GT(d.height(), 233);
            EXPECT_LE(d.L_Missing_Files->geometry().bottom(), d.Btn_Update->parentWidget()->geometry().top())
                << "the notice stands above the buttons";
            EXPECT_GE(d.L_Missing_Files->geometry().top(), d.CB_Read_Conf->geometry().bottom());
        }
        EXPECT_TRUE(runner.starts().isEmpty()) << "said before Execute";
        // Closing between cases ends this showing; the next openPageTwo creates a new dialog.
        d.close();
    }
}

TEST_F(MakerFilesTest, AWindowsToolStartsThroughWineWithTheSameArguments)
{
    // The file starts with the MZ header of a Windows executable, which leads the dialog to route
    // the start through wine.
    writeFileBytes(toolPath(), QByteArray("MZ\x90\x00\x03", 5));
    QTemporaryDir bin;
    const QString wine = writeRecordingTool(bin.filePath(QStringLiteral("wine")));
    // The recording wine comes first on PATH, so it is the one found.
    const ScopedPath path(bin.path() + QStringLiteral(":/usr/bin:/bin"));
    ProcessProgramRunner processRunner(std::chrono::seconds(30));
    TFBootTCP &d = openPageTwo(processRunner);
    d.Btn_Update->click();

    // The expected arguments come from the same builder the dialog uses, so the check is that wine
    // receives the tool path followed by exactly those arguments.
    const QStringList toolArguments = UpdateToolCall::make(state, d.addressText(), d.options()).arguments();
    EXPECT_EQ(recordedArguments(wine), QStringList{toolPath()} + toolArguments);
}

// PATH holds only an empty folder, so no wine can be found. Execute explains this with the
// UpdateToolNeedsWine text followed by the tool path, starts nothing, and stays on page two.
TEST_F(MakerFilesTest, AWindowsToolWithoutWineIsExplainedAndNotStarted)
{
    writeFileBytes(toolPath(), "MZ");
    QTemporaryDir emptyBin;
    const ScopedPath path(emptyBin.path());
    TFBootTCP &d = openPageTwo(runner);
    prompts.expect(Kind::Failure);
    d.Btn_Update->click();

    EXPECT_EQ(prompts.texts(Kind::Failure), QStringList{state.text(Msg::UpdateToolNeedsWine) + '\n' + toolPath()});
    EXPECT_TRUE(runner.starts().isEmpty());
    EXPECT_TRUE(d.onPageTwo());
}

TEST_F(MakerFilesTest, ANativeToolStartsDirectlyEvenWithWineAround)
{
    // The literal is split because "\x7FELF" would read the following E as part of the hex escape.
    // The bytes form the ELF header of a native executable.
    writeFileBytes(toolPath(), "\x7F"
                               "ELF");
    QTemporaryDir bin;
    writeRecordingTool(bin.filePath(QStringLiteral("wine")));
    const ScopedPath path(bin.path() + QStringLiteral(":/usr/bin:/bin"));
    // The recording runner is used, so a start through wine would show as wine being the started
    // program.
    TFBootTCP &d = openPageTwo(runner);
    d.Btn_Update->click();
    ASSERT_EQ(runner.starts().size(), 1);
    EXPECT_EQ(runner.starts().first().program, toolPath());
}

} // namespace
