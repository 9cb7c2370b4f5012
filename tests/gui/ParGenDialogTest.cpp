/*
 * Drives the general-parameters editor TFParGen through its controls and slots against a temporary
 * configuration folder. The tests cover what it shows with and without a file, where its controls
 * sit, how collapsing a group moves the layout, which catalog texts it uses, how it validates,
 * saves and cancels, and how it reports files it cannot read or write. Each fixture builds a
 * ProgramState on a QTemporaryDir, opens the configuration "Plant" and gives the dialog a Services
 * bundle of test doubles, with ScriptedPrompts answering the message boxes each test announces.
 * Most tests call open(), which shows the dialog without a modal loop so that slots such as
 * Btn_OKClick can be called directly. The exec tests instead post a zero-delay timer that acts
 * once the loop runs.
 */
#include "AppHarness.h"
#include "lang/Msg.h"
#include "support/FakeEchoClient.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

#include "app/AppWindows.h"
#include "app/PictureButton.h"
#include "app/ProgramState.h"
#include "app/UTarsidoFirmWare.h"
#include "params/ParGenDocument.h"
#include "params/ParGenFields.h"
#include "params/UParGen.h"
#include "platform/ProgramRunner.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using Kind = ScriptedPrompts::Kind;

namespace {

// Sends a press and release pair straight to the widget, so its own key handling sees the key at
// once without going through the event loop. The key code is Qt::Key_Period for "." and otherwise
// the upper-cased first character, which is how Qt codes letter keys. For "x" that gives Qt::Key_X
// while the event text stays "x". The text must hold at least one character, since at(0) is read.
void typeKey(QWidget *target, const QString &text)
{
    const int key = text == QLatin1String(".") ? int(Qt::Key_Period) : int(text.at(0).toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Fixture shared by every TEST_F here and by ParGenFaultTest. Members are built in declaration
// order, so folder precedes state, which is built on its path. The doubles precede services, which
// is built from them.
class ParGenDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT in SetUp ends the test before its body runs, so no path below is used without a
        // real temporary folder.
        ASSERT_TRUE(folder.isValid());
        state.catalog.Set_Default_Lang();
        // The configuration folder must exist before it is opened. The tests then expect
        // state.ParGenPath to lie inside it: FailedSaveKeepsTheDialogOpen deletes
        // ActiveConfigurationFolder to make the save fail.
        ASSERT_TRUE(QDir().mkpath(state.configurationFolder(QStringLiteral("Plant"))));
        state.openConfiguration(QStringLiteral("Plant"));
        // One dialog per test, reused across open() and reject() cycles. That reuse is how the
        // tests check that a collapsed group or a raised length limit does or does not survive
        // reopening.
        dialog = std::make_unique<TFParGen>(state, services, nullptr);
    }

    // Opens the way the main window does, without the modal loop.
    void open()
    {
        // ASSERT inside a helper only returns from open(). gtest still records the failure, but
        // the calling test goes on with its next line.
        ASSERT_TRUE(dialog->FormShow());
        // show() without exec() returns at once and leaves the dialog non-modal, so the test keeps
        // driving it on the same thread.
        dialog->show();
    }

    // The editor never starts a program.
    void TearDown() override { EXPECT_TRUE(runner.starts().isEmpty()); }

    // Raw bytes, for checks on element order or exact text that ParGenDocument::read would not
    // reveal.
    QByteArray savedFile() const { return readFileBytes(state.ParGenPath); }

    QTemporaryDir folder;
    ProgramState state{folder.path()};
    ScriptedPrompts prompts;
    RecordingProgramRunner runner;
    FakeEchoClient echo;
    FakeHttpGet http;
    Services services{prompts, runner, echo, http};
    // Declared last, so it is destroyed first, before the state and the services it was built
    // with.
    std::unique_ptr<TFParGen> dialog;
};

} // namespace

TEST_F(ParGenDialogTest, ShowsTheDefaultsWithoutAFile)
{
    // Only FormShow, never show(): the defaults and the focus are set on the hidden dialog, and
    // the checks below read them from there.
    ASSERT_TRUE(dialog->FormShow());
    TFParGen &d = *dialog;
    // Default texts the dialog fills in when state.ParGenPath does not exist. The last check
    // confirms that filling them creates no file.
    const std::pair<QLineEdit *, const char *> expected[] = {
        {d.E_IP1_SNMP_Manager, "192"},
        {d.E_IP2_SNMP_Manager, "168"},
        {d.E_IP3_SNMP_Manager, "0"},
        {d.E_IP4_SNMP_Manager, "10"},
        {d.E_SM1_SNMP_Manager, "255"},
        {d.E_SM2_SNMP_Manager, "255"},
        {d.E_SM3_SNMP_Manager, "255"},
        {d.E_SM4_SNMP_Manager, "0"},
        {d.E_GAT1_SNMP_Manager, "192"},
        {d.E_GAT2_SNMP_Manager, "168"},
        {d.E_GAT3_SNMP_Manager, "0"},
        {d.E_GAT4_SNMP_Manager, "1"},
        {d.E_SNMP_Manager_Name_Station, "devicename1"},
        {d.E_ID_DEV_PROFI_Slave, "10"},
        {d.E_B_IN_PROFI_Slave, "244"},
        {d.E_B_OUT_PROFI_Slave, "244"},
    };
    for (const auto &[edit, text] : expected)
        EXPECT_EQ(edit->text().toStdString(), text);
    EXPECT_FALSE(d.CB_SNMP_Manager_En_GAT->isChecked());
    // The baud-rate combo holds a single untranslated entry and is disabled, so index 0 is the
    // only value it can give. OkWritesTheTextsAsTypedAndCloses shows that index saved as "0".
    EXPECT_EQ(d.CB_Baud_PROFI_Slave->count(), 1);
    EXPECT_EQ(d.CB_Baud_PROFI_Slave->itemText(0), "Auto Baudrate");
    EXPECT_EQ(d.CB_Baud_PROFI_Slave->currentIndex(), 0);
    EXPECT_FALSE(d.CB_Baud_PROFI_Slave->isEnabled());
    // 15 is only a typing limit: AStationNameLongerThanTheTypingLimitIsShownAndSavedWhole shows a
    // longer name from the file kept whole.
    EXPECT_EQ(d.E_SNMP_Manager_Name_Station->maxLength(), 15);
    // A setText after opening does count as a change (see EveryKindOfEditCountsAsAChange), so the
    // dialog's own filling must not be tracked the same way. Otherwise Cancel would ask right
    // after opening.
    EXPECT_FALSE(d.Is_Change) << "filling the fields is not a change";
    EXPECT_EQ(d.focusWidget(), d.E_IP1_SNMP_Manager);
    EXPECT_FALSE(QFileInfo::exists(state.ParGenPath));
}

TEST_F(ParGenDialogTest, ShowsTheFileAsItIs)
{
    // Out-of-range and non-numeric bytes, an empty name and an unknown baud text are shown
    // unchanged and checked only on OK. Elements absent from the file keep their defaults, which
    // is why IP2 still reads 168.
    writeFileBytes(state.ParGenPath, "<Par_Gen><SNMP_Manager_IP1>010</SNMP_Manager_IP1>"
                                     "<SNMP_Manager_GAT2>ab</SNMP_Manager_GAT2>"
                                     "<SNMP_Manager_EN_GAT>1</SNMP_Manager_EN_GAT>"
                                     "<SNMP_Name_of_Station></SNMP_Name_of_Station>"
                                     "<PROFIBUS_Slave_Baudrate>x</PROFIBUS_Slave_Baudrate></Par_Gen>");
    open();
    EXPECT_EQ(dialog->E_IP1_SNMP_Manager->text(), "010");
    EXPECT_EQ(dialog->E_IP2_SNMP_Manager->text(), "168");
    EXPECT_EQ(dialog->E_GAT2_SNMP_Manager->text(), "ab");
    EXPECT_TRUE(dialog->CB_SNMP_Manager_En_GAT->isChecked());
    EXPECT_EQ(dialog->E_SNMP_Manager_Name_Station->text(), "");
    // An unknown baud text still selects index 0, the only entry.
    EXPECT_EQ(dialog->CB_Baud_PROFI_Slave->currentIndex(), 0);
    EXPECT_FALSE(dialog->Is_Change);
}

TEST_F(ParGenDialogTest, ControlsStandWhereTheyBelong)
{
    open();
    TFParGen &d = *dialog;
    // Rects relative to each widget's parent: the edits inside their group box, the groups and
    // buttons inside the dialog. Byte edits start 66 px apart (16, 82, 148, 214) and are 60 wide,
    // leaving 6-px gaps. Each Collapse button shares its rect with its Expand button, and only one
    // of the pair is visible at a time.
    const std::pair<QWidget *, QRect> expected[] = {
        {d.GB_SNMP_Manager, {8, 70, 296, 244}},
        {d.E_IP1_SNMP_Manager, {16, 43, 60, 21}},
        {d.E_IP2_SNMP_Manager, {82, 43, 60, 21}},
        {d.E_IP3_SNMP_Manager, {148, 43, 60, 21}},
        {d.E_IP4_SNMP_Manager, {214, 43, 60, 21}},
        {d.E_SM1_SNMP_Manager, {16, 98, 60, 21}},
        {d.E_SM4_SNMP_Manager, {214, 98, 60, 21}},
        {d.E_GAT1_SNMP_Manager, {16, 154, 60, 21}},
        {d.E_GAT4_SNMP_Manager, {214, 154, 60, 21}},
        {d.E_SNMP_Manager_Name_Station, {16, 208, 258, 21}},
        {d.Btn_SNMP_Manager_Collapse, {280, 10, 11, 11}},
        {d.Btn_SNMP_Manager_Expande, {280, 10, 11, 11}},
        {d.GB_PROFIBUS_Slave, {8, 320, 296, 159}},
        {d.E_ID_DEV_PROFI_Slave, {84, 21, 192, 21}},
        {d.CB_Baud_PROFI_Slave, {84, 55, 191, 21}},
        {d.E_B_IN_PROFI_Slave, {148, 89, 128, 21}},
        {d.E_B_OUT_PROFI_Slave, {148, 123, 128, 21}},
        {d.Btn_PROFIBUS_Slave_Collapse, {280, 10, 11, 11}},
        {d.Btn_OK, {71, 492, 112, 28}},
        {d.Btn_Cancel, {192, 492, 112, 28}},
    };
    for (const auto &[widget, rect] : expected) {
        // The class name alone does not say which control failed, so the expected position is
        // printed with it.
        EXPECT_EQ(widget->geometry(), rect)
            << widget->metaObject()->className() << " at " << rect.x() << "," << rect.y();
    }
    // Labels and the checkbox are checked by position only; the checkbox width is checked on its
    // own below.
    const std::pair<QWidget *, QPoint> labels[] = {
        {d.L_SNMP_Manager_IP_Add, {16, 24}},    {d.L_SNMP_Manager_SM_Add, {16, 79}},
        {d.CB_SNMP_Manager_En_GAT, {16, 134}},  {d.L_SNMP_Manager_Name_Station, {16, 191}},
        {d.L_PROFIBUS_Slave_ID_Dev, {16, 24}},  {d.L_PROFIBUS_Slave_Buad, {17, 58}},
        {d.L_PROFIBUS_Slave_NByteIN, {16, 92}}, {d.L_PROFIBUS_Slave_NByteOUT, {16, 126}},
    };
    for (const auto &[widget, position] : labels)
        EXPECT_EQ(widget->pos(), position);
    EXPECT_EQ(d.CB_SNMP_Manager_En_GAT->width(), 257);
    // Client size with both groups expanded, which is the starting point of the collapse test.
    EXPECT_EQ(d.size(), QSize(312, 533));
    EXPECT_TRUE(d.Btn_SNMP_Manager_Collapse->isVisible());
    EXPECT_FALSE(d.Btn_SNMP_Manager_Expande->isVisible());
}

namespace {
// Expected vertical layout after a collapse or expand step, in pixels relative to the dialog's
// client area.
struct Layout
{
    int profibusTop;
    int profibusHeight;
    int buttonTop;
    int clientHeight;
};
} // namespace

TEST_F(ParGenDialogTest, CollapseAndExpandMoveTheGroupsAndLastTheWholeRun)
{
    open();
    TFParGen &d = *dialog;
    // Width stays 312 in every state; only tops and heights move.
    auto expectLayout = [&](const Layout &layout, const char *when) {
        EXPECT_EQ(d.GB_PROFIBUS_Slave->y(), layout.profibusTop) << when;
        EXPECT_EQ(d.GB_PROFIBUS_Slave->height(), layout.profibusHeight) << when;
        EXPECT_EQ(d.Btn_OK->y(), layout.buttonTop) << when;
        EXPECT_EQ(d.Btn_Cancel->y(), layout.buttonTop) << when;
        EXPECT_EQ(d.height(), layout.clientHeight) << when;
        EXPECT_EQ(d.width(), 312) << when;
    };
    // Worked from the expanded rects: PROFIBUS top 320 = 70 + 244 + 6, buttons at 492 = 320 + 159
    // + 13, height 533 = 492 + 28 + 13.
    expectLayout({320, 159, 492, 533}, "both expanded");

    d.Btn_SNMP_Manager_Collapse->click();
    EXPECT_FALSE(d.GB_SNMP_Manager_Visible);
    EXPECT_EQ(d.GB_SNMP_Manager->geometry(), QRect(8, 70, 296, 26));
    EXPECT_FALSE(d.L_SNMP_Manager_IP_Add->isVisible());
    EXPECT_FALSE(d.Btn_SNMP_Manager_Collapse->isVisible());
    EXPECT_TRUE(d.Btn_SNMP_Manager_Expande->isVisible());
    // The SNMP group shrinks from 244 to a 26-px title strip, so everything below rises by 218:
    // 320→102, 492→274 and 533→315.
    expectLayout({102, 159, 274, 315}, "SNMP collapsed");

    // Closing and opening again keeps the state.
    d.reject();
    // Reopening after reject() must keep GB_SNMP_Manager_Visible and the shrunken layout, not
    // reset them.
    open();
    EXPECT_FALSE(d.GB_SNMP_Manager_Visible);
    expectLayout({102, 159, 274, 315}, "SNMP collapsed, reopened");

    // PROFIBUS drops from 159 to 26, another 133 px: buttons 274→141 and height 315→182.
    d.Btn_PROFIBUS_Slave_Collapse->click();
    EXPECT_FALSE(d.GB_PROFIBUS_Slave_Visible);
    EXPECT_FALSE(d.L_PROFIBUS_Slave_ID_Dev->isVisible());
    EXPECT_FALSE(d.E_ID_DEV_PROFI_Slave->isVisible());
    EXPECT_TRUE(d.Btn_PROFIBUS_Slave_Expande->isVisible());
    expectLayout({102, 26, 141, 182}, "both collapsed");

    // Expanding SNMP alone gives back 218 px. Buttons go 141→359 and height 182→400, while
    // PROFIBUS stays 26 high, now starting at 320.
    d.Btn_SNMP_Manager_Expande->click();
    EXPECT_TRUE(d.L_SNMP_Manager_IP_Add->isVisible());
    EXPECT_EQ(d.GB_SNMP_Manager->height(), 244);
    expectLayout({320, 26, 359, 400}, "PROFIBUS collapsed");

    d.Btn_PROFIBUS_Slave_Expande->click();
    EXPECT_TRUE(d.E_ID_DEV_PROFI_Slave->isVisible());
    EXPECT_TRUE(d.Btn_PROFIBUS_Slave_Collapse->isVisible());
    EXPECT_FALSE(d.Btn_PROFIBUS_Slave_Expande->isVisible());
    expectLayout({320, 159, 492, 533}, "both expanded again");
    // Collapsing touches only the layout, so Cancel would still close without asking.
    EXPECT_FALSE(d.Is_Change) << "collapsing is not an edit";
}

TEST_F(ParGenDialogTest, TakesEveryTextFromTheCatalog)
{
    // Entry i of the generated language reads "Ti" for every i below Msg::Count, so each shown
    // text names the entry it came from. For example, the window title must read T112.
    QByteArray language;
    for (int i = 0; i < Msg::Count; ++i)
        language += "STR " + QByteArray::number(i) + " = T" + QByteArray::number(i) + "\n";
    state.catalog.applyLanguageFile(language);
    // The dialog picks the new texts up through Set_Lang, called here without FormShow or show().
    dialog->Set_Lang();

    TFParGen &d = *dialog;
    auto tip = [](QWidget *widget) { return widget->toolTip(); };
    const std::vector<std::pair<QString, int>> expected = {
        {d.windowTitle(), 112},
        {d.L_SW_Desc->text(), 113},
        {d.Btn_OK->text(), 114},
        {tip(d.Btn_OK), 249},
        {d.Btn_Cancel->text(), 115},
        {tip(d.Btn_Cancel), 250},
        {d.GB_SNMP_Manager->title(), 116},
        {d.L_SNMP_Manager_IP_Add->text(), 117},
        {d.L_SNMP_Manager_SM_Add->text(), 118},
        {d.CB_SNMP_Manager_En_GAT->text(), 119},
        {tip(d.CB_SNMP_Manager_En_GAT), 136},
        {d.L_SNMP_Manager_Name_Station->text(), 120},
        {tip(d.Btn_SNMP_Manager_Collapse), 126},
        {tip(d.Btn_PROFIBUS_Slave_Collapse), 126},
        {tip(d.Btn_SNMP_Manager_Expande), 127},
        {tip(d.Btn_PROFIBUS_Slave_Expande), 127},
        {tip(d.E_IP1_SNMP_Manager), 128},
        {tip(d.E_IP4_SNMP_Manager), 131},
        {tip(d.E_SM1_SNMP_Manager), 132},
        {tip(d.E_SM4_SNMP_Manager), 135},
        {tip(d.E_GAT1_SNMP_Manager), 137},
        {tip(d.E_GAT4_SNMP_Manager), 140},
        {tip(d.E_SNMP_Manager_Name_Station), 141},
        {d.GB_PROFIBUS_Slave->title(), 251},
        {d.L_PROFIBUS_Slave_ID_Dev->text(), 252},
        {d.L_PROFIBUS_Slave_Buad->text(), 253},
        {d.L_PROFIBUS_Slave_NByteIN->text(), 254},
        {d.L_PROFIBUS_Slave_NByteOUT->text(), 255},
        {tip(d.E_ID_DEV_PROFI_Slave), 256},
        {tip(d.CB_Baud_PROFI_Slave), 257},
        {tip(d.E_B_IN_PROFI_Slave), 258},
        {tip(d.E_B_OUT_PROFI_Slave), 259},
    };
    for (const auto &[shown, index] : expected)
        EXPECT_EQ(shown, QStringLiteral("T%1").arg(index));
    // dotChain holds the twelve byte edits in the order the dot moves through them: IP1–IP4,
    // SM1–SM4, then GAT1–GAT4. Address and mask tooltips run 128–135. Gateway tooltips run
    // 137–140, because 136 belongs to the gateway checkbox.
    const std::array<QLineEdit *, 12> chain = d.dotChain();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(chain[i]->toolTip(), QStringLiteral("T%1").arg(128 + i));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chain[8 + i]->toolTip(), QStringLiteral("T%1").arg(137 + i));
    EXPECT_EQ(d.CB_Baud_PROFI_Slave->itemText(0), "Auto Baudrate") << "the baud-rate entry is not translated";
}

namespace {
// One invalid-input case: a name for the generated test, an edit applied after open(), and the
// catalog entry whose text must be the only error shown.
struct FaultCase
{
    const char *name;
    std::function<void(TFParGen &)> edit;
    // Passed to state.text, so the expected message follows whatever catalog is active.
    int entry;
};

// gtest finds PrintTo by argument-dependent lookup, since both sit in this anonymous namespace.
// Without it, a failing case would be printed as the raw bytes of a struct holding a
// std::function.
void PrintTo(const FaultCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

// Inherits the whole fixture, so each case gets its own temporary folder and a fresh dialog.
class ParGenFaultTest : public ParGenDialogTest, public ::testing::WithParamInterface<FaultCase>
{
};
} // namespace

// Each case shows exactly one error box (a second prompt would fail the test), writes nothing and
// leaves the dialog open with what the user typed.
TEST_P(ParGenFaultTest, OkShowsTheFirstFailureOnly)
{
    open();
    GetParam().edit(*dialog);
    // Snapshot taken before OK, to show that a failed check changes no field.
    const ParGenFields typed = dialog->fields();
    prompts.expect(Kind::Error);
    // The slot is called directly; the dialog stays open, so no event loop is needed.
    dialog->Btn_OKClick();
    // The expected entry must belong to the first check that fails, which is not necessarily the
    // field edited last.
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{state.text(GetParam().entry)});
    EXPECT_TRUE(dialog->isVisible());
    // Validation fails before any write, so not even an empty file may appear.
    EXPECT_FALSE(QFileInfo::exists(state.ParGenPath));
    EXPECT_EQ(dialog->fields().documentValues(), typed.documentValues());
}

// Every test name is prefixed with Controllo_Dati, and the last lambda turns each case name into
// its suffix, so names must be unique identifiers. StationAddress0 and StationAddress126 bound the
// station address from both sides with the same entry 260. A count of 245 is one above the default
// 244.
INSTANTIATE_TEST_SUITE_P(
    Controllo_Dati, ParGenFaultTest,
    ::testing::Values(FaultCase{"Ip1", [](TFParGen &d) { d.E_IP1_SNMP_Manager->setText("256"); }, 156},
                      FaultCase{"Ip4Empty", [](TFParGen &d) { d.E_IP4_SNMP_Manager->setText(""); }, 159},
                      FaultCase{"Mask2Letters", [](TFParGen &d) { d.E_SM2_SNMP_Manager->setText("x"); }, 161},
                      FaultCase{"Gateway3WhileOn",
                                [](TFParGen &d) {
                                    // Gateway bytes are checked only while the switch is on. With
                                    // it off, OkWritesTheTextsAsTypedAndCloses saves "ab"
                                    // unchecked.
                                    d.CB_SNMP_Manager_En_GAT->setChecked(true);
                                    d.E_GAT3_SNMP_Manager->setText("300");
                                },
                                166},
                      FaultCase{"StationAddress0", [](TFParGen &d) { d.E_ID_DEV_PROFI_Slave->setText("0"); }, 260},
                      FaultCase{"StationAddress126", [](TFParGen &d) { d.E_ID_DEV_PROFI_Slave->setText("126"); }, 260},
                      FaultCase{"BytesIn245", [](TFParGen &d) { d.E_B_IN_PROFI_Slave->setText("245"); }, 261},
                      FaultCase{"BytesOut245", [](TFParGen &d) { d.E_B_OUT_PROFI_Slave->setText("245"); }, 262},
                      FaultCase{"TwoFields",
                                [](TFParGen &d) {
                                    // Two bad fields: the SNMP mask byte is checked before the
                                    // PROFIBUS byte count, so SM4's entry 163 is expected rather
                                    // than 262. The order of these setText calls does not matter.
                                    d.E_B_OUT_PROFI_Slave->setText("999");
                                    d.E_SM4_SNMP_Manager->setText("999");
                                },
                                163}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

TEST_F(ParGenDialogTest, OkWritesTheTextsAsTypedAndCloses)
{
    open();
    // Texts that pass even though they are not plain numbers: a leading zero, letters and an empty
    // byte in a gateway that is off, an empty station name, and zero bytes out.
    dialog->E_IP1_SNMP_Manager->setText("010");
    dialog->E_GAT1_SNMP_Manager->setText("ab");
    dialog->E_GAT4_SNMP_Manager->setText("");
    dialog->E_SNMP_Manager_Name_Station->setText("");
    dialog->E_B_OUT_PROFI_Slave->setText("0");
    dialog->Btn_OKClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());

    const ParGenDocument saved = ParGenDocument::read(state.ParGenPath);
    EXPECT_EQ(saved.text("SNMP_Manager_IP1"), QString("010"));
    EXPECT_EQ(saved.text("SNMP_Manager_GAT1"), QString("ab")) << "the gateway is off, so it is not checked";
    EXPECT_EQ(saved.text("SNMP_Manager_GAT4"), QString(""));
    EXPECT_EQ(saved.text("SNMP_Manager_EN_GAT"), QString("0"));
    EXPECT_EQ(saved.text("SNMP_Name_of_Station"), QString(""));
    EXPECT_EQ(saved.text("PROFIBUS_Slave_Baudrate"), QString("0"));
    EXPECT_EQ(saved.text("PROFIBUS_Slave_NB_OUT"), QString("0"));
    // The file must begin with the root and IP1 exactly as typed, so "010" is written as text, not
    // as a number, and IP1 comes first.
    EXPECT_TRUE(savedFile().startsWith("<Par_Gen><SNMP_Manager_IP1>010</SNMP_Manager_IP1>"));

    // Reopening reads the file just written. With the switch on, GAT1 and GAT4 are checked, so
    // they need valid bytes (10 and 254) for OK to close.
    open();
    dialog->CB_SNMP_Manager_En_GAT->setChecked(true);
    dialog->E_GAT1_SNMP_Manager->setText("10");
    dialog->E_GAT4_SNMP_Manager->setText("254");
    dialog->Btn_OKClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ParGenDocument::read(state.ParGenPath).text("SNMP_Manager_EN_GAT"), QString("1"));
}

TEST_F(ParGenDialogTest, AStationNameLongerThanTheTypingLimitIsShownAndSavedWhole)
{
    // 20 characters, over the 15 the edit lets a user type.
    writeFileBytes(state.ParGenPath,
                   "<Par_Gen><SNMP_Name_of_Station>station-name-of-20ch</SNMP_Name_of_Station></Par_Gen>");
    open();
    // QLineEdit::setText cuts text to maxLength, so the dialog must raise the limit before filling
    // in this name.
    EXPECT_EQ(dialog->E_SNMP_Manager_Name_Station->text(), "station-name-of-20ch");
    dialog->Btn_OKClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ParGenDocument::read(state.ParGenPath).text("SNMP_Name_of_Station"), QString("station-name-of-20ch"));

    // A name within the limit brings the typing limit of 15 back.
    writeFileBytes(state.ParGenPath, "<Par_Gen/>");
    // Reopening the same dialog with a short name brings the limit back to 15, so the raised limit
    // does not carry over from the last file.
    open();
    EXPECT_EQ(dialog->E_SNMP_Manager_Name_Station->maxLength(), 15);
}

TEST_F(ParGenDialogTest, ControlCharactersInTheStationNameStillGiveAReadableFile)
{
    open();
    // The literal is split so the hex escape \x01 does not swallow the letters "a" that follow.
    // "\x1bion" is safe as written, because "i" is not a hex digit.
    dialog->E_SNMP_Manager_Name_Station->setText(QStringLiteral("st\x01"
                                                                "at\x1bion"));
    dialog->Btn_OKClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    open();
    // Read back after saving, the name keeps its letters with both control characters gone.
    EXPECT_EQ(dialog->E_SNMP_Manager_Name_Station->text(), "station");
}

TEST_F(ParGenDialogTest, CancelAsksOnlyAfterAChange)
{
    open();
    // With nothing changed, Cancel closes without any prompt.
    dialog->Btn_CancelClick();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.shown().empty());

    // Typing and then restoring the text still counts as a change.
    open();
    // Is_Change is set by the edit and not cleared when the text returns to its first value, so
    // Cancel still asks.
    dialog->E_B_IN_PROFI_Slave->setText("12");
    dialog->E_B_IN_PROFI_Slave->setText("244");
    EXPECT_TRUE(dialog->Is_Change);
    // Answering false keeps the dialog open; answering true below lets it close, and nothing is
    // written in either case.
    prompts.expectQuestion(false);
    dialog->Btn_CancelClick();
    EXPECT_EQ(prompts.texts(Kind::Question), QStringList{state.text(181)});
    EXPECT_TRUE(dialog->isVisible());

    prompts.expectQuestion(true);
    dialog->Btn_CancelClick();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(state.ParGenPath));
}

TEST_F(ParGenDialogTest, EveryKindOfEditCountsAsAChange)
{
    const std::vector<std::pair<const char *, std::function<void(TFParGen &)>>> edits = {
        {"address byte", [](TFParGen &d) { d.E_IP3_SNMP_Manager->setText("1"); }},
        {"gateway byte", [](TFParGen &d) { d.E_GAT2_SNMP_Manager->setText("1"); }},
        {"gateway switch", [](TFParGen &d) { d.CB_SNMP_Manager_En_GAT->click(); }},
        {"station name", [](TFParGen &d) { d.E_SNMP_Manager_Name_Station->setText("x"); }},
        {"station address", [](TFParGen &d) { d.E_ID_DEV_PROFI_Slave->setText("1"); }},
        {"bytes out", [](TFParGen &d) { d.E_B_OUT_PROFI_Slave->setText("1"); }},
    };
    for (const auto &[name, edit] : edits) {
        open();
        // Each open must clear Is_Change, or every iteration after the first would start dirty.
        ASSERT_FALSE(dialog->Is_Change);
        edit(*dialog);
        EXPECT_TRUE(dialog->Is_Change) << name;
        // Calling reject() directly closes without a scripted question, even after an edit.
        dialog->reject();
    }
}

TEST_F(ParGenDialogTest, EscapeAsksLikeCancelButTheTitleBarDoesNot)
{
    open();
    dialog->E_IP1_SNMP_Manager->setText("1");
    prompts.expectQuestion(false);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape sent straight to the dialog must ask the same question as Cancel, and the answer "no"
    // keeps it open.
    QCoreApplication::sendEvent(dialog.get(), &escape);
    EXPECT_EQ(prompts.texts(Kind::Question), QStringList{state.text(181)});
    EXPECT_TRUE(dialog->isVisible());

    // close() stands in for the title-bar button: it rejects without a second question, so exactly
    // one prompt was shown and nothing was written.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(state.ParGenPath));
}

TEST_F(ParGenDialogTest, DotMovesAlongTheAddressBytes)
{
    open();
    const std::array<QLineEdit *, 12> chain = dialog->dotChain();
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        // Focus is set first because the check compares focusWidget, and the dot moves focus on
        // from the edit that has it.
        chain[i]->setFocus();
        const QString before = chain[i]->text();
        typeKey(chain[i], ".");
        EXPECT_EQ(dialog->focusWidget(), chain[i + 1]) << "from byte edit " << i;
        EXPECT_EQ(chain[i]->text(), before) << "the dot is dropped";
    }
    // Pins the chain order: the dot steps from the fourth address byte to the first mask byte.
    EXPECT_EQ(chain[3], dialog->E_IP4_SNMP_Manager);
    EXPECT_EQ(chain[4], dialog->E_SM1_SNMP_Manager);

    // The last one keeps the focus and drops the dot.
    dialog->E_GAT4_SNMP_Manager->setFocus();
    typeKey(dialog->E_GAT4_SNMP_Manager, ".");
    EXPECT_EQ(dialog->focusWidget(), dialog->E_GAT4_SNMP_Manager);
    // GAT4 still holds its default "1", so a dropped dot leaves it unchanged.
    EXPECT_EQ(dialog->E_GAT4_SNMP_Manager->text(), "1");

    // Other characters pass, digits or not; elsewhere a dot is a character like any other.
    dialog->E_IP1_SNMP_Manager->setFocus();
    dialog->E_IP1_SNMP_Manager->setText("");
    // Only the dot is intercepted. A letter goes into a byte edit as typed and is rejected later
    // by the OK check.
    typeKey(dialog->E_IP1_SNMP_Manager, "1");
    typeKey(dialog->E_IP1_SNMP_Manager, "x");
    EXPECT_EQ(dialog->E_IP1_SNMP_Manager->text(), "1x");
    dialog->E_SNMP_Manager_Name_Station->setFocus();
    dialog->E_SNMP_Manager_Name_Station->setText("a");
    // The station name is not in the chain, so the dot is inserted there and focus stays.
    typeKey(dialog->E_SNMP_Manager_Name_Station, ".");
    EXPECT_EQ(dialog->E_SNMP_Manager_Name_Station->text(), "a.");
    EXPECT_EQ(dialog->focusWidget(), dialog->E_SNMP_Manager_Name_Station);
}

// A save that fails leaves the dialog open with every text the user typed, and says which file
// could not be written and why.
TEST_F(ParGenDialogTest, FailedSaveKeepsTheDialogOpen)
{
    open();
    dialog->E_IP4_SNMP_Manager->setText("77");
    const ParGenFields typed = dialog->fields();
    // Removing the configuration folder makes the write fail. The failure text must name the file
    // and carry the system's reason.
    ASSERT_TRUE(QDir(state.ActiveConfigurationFolder).removeRecursively());

    prompts.expect(Kind::Failure);
    dialog->Btn_OKClick();
    const QStringList failures = prompts.texts(Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    // The path is expected in native separators, as it is shown to the user.
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(state.ParGenPath))) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(QStringLiteral("No such file or directory"))) << failures[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->fields().documentValues(), typed.documentValues());
    // Is_Change stays set after the failed save, so a later Cancel would still ask.
    EXPECT_TRUE(dialog->Is_Change);
}

TEST_F(ParGenDialogTest, NotWellFormedFileIsReportedAndTheDialogStaysClosed)
{
    writeFileBytes(state.ParGenPath, readFileBytes(fixturePath("params/ParGen_not_well_formed.xml")));
    bool shown = false;
    // The zero-delay timer fires only once exec's loop runs. If the dialog ever opened, the timer
    // would record it and end the loop with -1, so the test cannot hang. The timer is tied to the
    // dialog, so if it never fires it is dropped when the dialog is destroyed.
    QTimer::singleShot(0, dialog.get(), [&] {
        shown = true;
        dialog->done(-1);
    });
    prompts.expect(Kind::Failure);
    // The unreadable file makes exec return Rejected before any loop runs the timer.
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_FALSE(shown);
    const QStringList failures = prompts.texts(Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(state.ParGenPath)));
    // The parser's line number must reach the user along with the path.
    EXPECT_TRUE(failures[0].contains(QStringLiteral("line 2"))) << failures[0].toStdString();
}

TEST_F(ParGenDialogTest, ExecOpensWithTheFocusOnTheFirstByteAndOkCloses)
{
    writeFileBytes(state.ParGenPath, readFileBytes(fixturePath("params/ParGen_defaults.xml")));
    bool wasVisible = false;
    QWidget *focus = nullptr;
    // Runs inside exec's loop. It records visibility and focus, edits IP4 and presses OK. done(-1)
    // runs only if OK failed to close, so exec would then return -1 instead of blocking.
    QTimer::singleShot(0, dialog.get(), [&] {
        wasVisible = dialog->isVisible();
        focus = dialog->focusWidget();
        dialog->E_IP4_SNMP_Manager->setText("20");
        dialog->Btn_OKClick();
        if (dialog->isVisible())
            dialog->done(-1);
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(focus, dialog->E_IP1_SNMP_Manager);
    EXPECT_EQ(ParGenDocument::read(state.ParGenPath).text("SNMP_Manager_IP4"), QString("20"));
}

TEST_F(ParGenDialogTest, ActivationBringsATopEdgeAboveTheScreenDown)
{
    // A frame 120 px above the screen is pulled down until its top, title bar included, meets the
    // screen top, and x stays 40.
    const int screenTop = dialog->screen()->geometry().top();
    dialog->move(40, screenTop - 120);
    dialog->FormActivate();
    EXPECT_EQ(dialog->frameGeometry().top(), screenTop);
    EXPECT_EQ(dialog->x(), 40);

    // A top edge already on the screen is left where it is.
    dialog->move(40, screenTop + 30);
    dialog->FormActivate();
    EXPECT_EQ(dialog->y(), screenTop + 30);
}

// The main window's Set Communication button: a document that cannot be read never opens the
// dialog, and the main window goes on.
TEST(ParGenFromMainWindow, NotWellFormedFileShowsTheParserTextOnly)
{
    // AppHarness builds the whole set of windows with its own state and prompts, so the dialog is
    // reached through the main window's button rather than built here.
    AppHarness app;
    AppWindows &windows = app.start();
    ProgramState &state = app.state;
    ScriptedPrompts &prompts = app.prompts;
    ASSERT_TRUE(QDir().mkpath(state.configurationFolder(QStringLiteral("Plant"))));
    state.openConfiguration(QStringLiteral("Plant"));
    // The document ends inside the IP1 element, so it is not well formed.
    writeFileBytes(state.ParGenPath, "<Par_Gen><SNMP_Manager_IP1>");

    bool shown = false;
    // Same guard as above, tied to the parGen window: if the button ever showed the dialog, the
    // timer would record it and close it.
    QTimer::singleShot(0, &windows.parGen(), [&] {
        shown = true;
        windows.parGen().done(-1);
    });
    prompts.expect(Kind::Failure);
    // The button must report the parse failure once and return without showing the dialog.
    windows.main().Btn_Click(windows.main().Btn_Prm_Gen);
    EXPECT_FALSE(shown);
    ASSERT_EQ(prompts.texts(Kind::Failure).size(), 1);
    EXPECT_TRUE(prompts.texts(Kind::Failure)[0].contains(QDir::toNativeSeparators(state.ParGenPath)));
}
