/*
 * Tests the communication parameters editor on its own. A FakeServices fixture gives it scripted
 * prompts and a recording runner, and opens it with prepareToShow and show rather than exec, so
 * each test can edit, click and inspect without a modal loop. The tests cover what the editor
 * loads with and without a file, where each control stands as groups collapse and expand, and its
 * catalog texts. They also cover validation on OK, saving and its warnings, the change tracking
 * that decides whether Cancel or Escape asks, dot navigation between address bytes, failed reads
 * and saves, and placement on activation. The last test reaches the editor through the main
 * window's button.
 */
#include "core/lang/Msg.h"
#include "gui/AppHarness.h"
#include "support/ConfigurationDocuments.h"
#include "support/FakeEchoClient.h"
#include "support/FakeServices.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"
#include <QTest>

#include "core/params/ParGenDocument.h"
#include "core/params/ParGenFields.h"
#include "core/program/ProgramState.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Services.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/params/ParametersDialog.h"
#include "gui/widgets/PictureButton.h"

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

// Every field's text as the user sees it, to show that nothing typed was lost.
QStringList typedTexts(ParametersDialog &dialog)
{
    QStringList texts;
    // Names paired with texts so two lists compare field by field; both calls walk the same
    // children in the same order.
    for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        texts.append(edit->objectName() + QLatin1Char('=') + edit->text());
    texts.append(widget<QComboBox>(dialog, "baudRateCombo")->currentText());
    return texts;
}

void typeKey(QWidget *target, const QString &text)
{
    // Qt key codes for digits and capital letters equal their character codes, so x becomes
    // Qt::Key_X carrying the text x; a dot maps to Key_Period.
    const int key = text == QLatin1String(".") ? int(Qt::Key_Period) : int(text.at(0).toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // Sent straight to the target, so it is handled there whatever holds the focus.
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

class ParametersDialogTest : public ::testing::Test, protected FakeServices
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        state.catalog.useDefaultTexts();
        ASSERT_TRUE(QDir().mkpath(state.configurationFolder(QStringLiteral("Plant"))));
        state.openConfiguration(QStringLiteral("Plant"));
        // No parent, so the dialog stands alone as a top-level window.
        dialog = std::make_unique<ParametersDialog>(state, services, nullptr);
    }

    // Opens the way the main window does, without the modal loop.
    void open()
    {
        // prepareToShow loads the document into the fields; it is asserted so that no later check
        // runs on a dialog that failed to prepare.
        ASSERT_TRUE(dialog->prepareToShow());
        dialog->show();
    }

    // The editor never starts a program.
    void TearDown() override { EXPECT_TRUE(runner.starts().isEmpty()); }

    // Raw bytes of the saved document, for checks on its exact layout.
    QByteArray savedFile() const { return readFileBytes(state.parGenPath()); }

    QTemporaryDir folder;
    ProgramState state{folder.path()};
    std::unique_ptr<ParametersDialog> dialog;
};

} // namespace

TEST_F(ParametersDialogTest, ShowsTheDefaultsWithoutAFile)
{
    // Prepared but never shown; the fields are filled and the focus is already placed.
    ASSERT_TRUE(dialog->prepareToShow());
    ParametersDialog &d = *dialog;
    const std::pair<QLineEdit *, const char *> expected[] = {
        {widget<QLineEdit>(d, "managerAddressEdit1"), "192"},
        {widget<QLineEdit>(d, "managerAddressEdit2"), "168"},
        {widget<QLineEdit>(d, "managerAddressEdit3"), "0"},
        {widget<QLineEdit>(d, "managerAddressEdit4"), "10"},
        {widget<QLineEdit>(d, "subnetMaskEdit1"), "255"},
        {widget<QLineEdit>(d, "subnetMaskEdit2"), "255"},
        {widget<QLineEdit>(d, "subnetMaskEdit3"), "255"},
        {widget<QLineEdit>(d, "subnetMaskEdit4"), "0"},
        {widget<QLineEdit>(d, "gatewayEdit1"), "192"},
        {widget<QLineEdit>(d, "gatewayEdit2"), "168"},
        {widget<QLineEdit>(d, "gatewayEdit3"), "0"},
        {widget<QLineEdit>(d, "gatewayEdit4"), "1"},
        {widget<QLineEdit>(d, "stationNameEdit"), "devicename1"},
        {widget<QLineEdit>(d, "deviceIdEdit"), "10"},
        {widget<QLineEdit>(d, "inputBytesEdit"), "244"},
        {widget<QLineEdit>(d, "outputBytesEdit"), "244"},
    };
    for (const auto &[edit, text] : expected)
        EXPECT_EQ(edit->text().toStdString(), text);
    EXPECT_FALSE(widget<QCheckBox>(d, "gatewayCheck")->isChecked());
    // The baud rate offers a single entry, selected and disabled.
    EXPECT_EQ(widget<QComboBox>(d, "baudRateCombo")->count(), 1);
    EXPECT_EQ(widget<QComboBox>(d, "baudRateCombo")->itemText(0), "Auto Baudrate");
    EXPECT_EQ(widget<QComboBox>(d, "baudRateCombo")->currentIndex(), 0);
    EXPECT_FALSE(widget<QComboBox>(d, "baudRateCombo")->isEnabled());
    EXPECT_EQ(widget<QLineEdit>(d, "stationNameEdit")->maxLength(), 15);
    EXPECT_FALSE(d.hasChanges()) << "filling the fields is not a change";
    // The focus is already on the first address byte before any show.
    EXPECT_EQ(d.focusWidget(), widget<QLineEdit>(d, "managerAddressEdit1"));
    // Loading the defaults writes nothing.
    EXPECT_FALSE(QFileInfo::exists(state.parGenPath()));
}

TEST_F(ParametersDialogTest, ShowsTheFileAsItIs)
{
    // A document with odd values: a leading zero, letters in a gateway byte, an empty station
    // name, a baud rate that is no number, and no IP2 element at all.
    writeFileBytes(state.parGenPath(), "<Par_Gen><SNMP_Manager_IP1>010</SNMP_Manager_IP1>"
                                       "<SNMP_Manager_GAT2>ab</SNMP_Manager_GAT2>"
                                       "<SNMP_Manager_EN_GAT>1</SNMP_Manager_EN_GAT>"
                                       "<SNMP_Name_of_Station></SNMP_Name_of_Station>"
                                       "<PROFIBUS_Slave_Baudrate>x</PROFIBUS_Slave_Baudrate></Par_Gen>");
    open();
    // Texts are shown exactly as stored, without checking or normalising.
    EXPECT_EQ(widget<QLineEdit>(*dialog, "managerAddressEdit1")->text(), "010");
    // An element missing from the file shows its default.
    EXPECT_EQ(widget<QLineEdit>(*dialog, "managerAddressEdit2")->text(), "168");
    EXPECT_EQ(widget<QLineEdit>(*dialog, "gatewayEdit2")->text(), "ab");
    EXPECT_TRUE(widget<QCheckBox>(*dialog, "gatewayCheck")->isChecked());
    EXPECT_EQ(widget<QLineEdit>(*dialog, "stationNameEdit")->text(), "");
    // The baud entry stays on its only item whatever the file says.
    EXPECT_EQ(widget<QComboBox>(*dialog, "baudRateCombo")->currentIndex(), 0);
    EXPECT_FALSE(dialog->hasChanges());
}

TEST_F(ParametersDialogTest, ControlsStandWhereTheyBelong)
{
    open();
    ParametersDialog &d = *dialog;
    const std::pair<QWidget *, QRect> expected[] = {
        {widget<QGroupBox>(d, "snmpGroup"), {8, 70, 296, 244}},
        {widget<QLineEdit>(d, "managerAddressEdit1"), {16, 43, 60, 21}},
        {widget<QLineEdit>(d, "managerAddressEdit2"), {82, 43, 60, 21}},
        {widget<QLineEdit>(d, "managerAddressEdit3"), {148, 43, 60, 21}},
        {widget<QLineEdit>(d, "managerAddressEdit4"), {214, 43, 60, 21}},
        {widget<QLineEdit>(d, "subnetMaskEdit1"), {16, 98, 60, 21}},
        {widget<QLineEdit>(d, "subnetMaskEdit4"), {214, 98, 60, 21}},
        {widget<QLineEdit>(d, "gatewayEdit1"), {16, 154, 60, 21}},
        {widget<QLineEdit>(d, "gatewayEdit4"), {214, 154, 60, 21}},
        {widget<QLineEdit>(d, "stationNameEdit"), {16, 208, 258, 21}},
        {widget<QToolButton>(d, "snmpCollapseButton"), {280, 10, 11, 11}},
        {widget<QToolButton>(d, "snmpExpandButton"), {280, 10, 11, 11}},
        {widget<QGroupBox>(d, "profibusGroup"), {8, 320, 296, 159}},
        {widget<QLineEdit>(d, "deviceIdEdit"), {84, 21, 192, 21}},
        {widget<QComboBox>(d, "baudRateCombo"), {84, 55, 191, 21}},
        {widget<QLineEdit>(d, "inputBytesEdit"), {148, 89, 128, 21}},
        {widget<QLineEdit>(d, "outputBytesEdit"), {148, 123, 128, 21}},
        {widget<QToolButton>(d, "profibusCollapseButton"), {280, 10, 11, 11}},
        {widget<PictureButton>(d, "okButton"), {71, 492, 112, 28}},
        {widget<PictureButton>(d, "cancelButton"), {192, 492, 112, 28}},
    };
    for (const auto &[widget, rect] : expected) {
        EXPECT_EQ(widget->geometry(), rect)
            << widget->metaObject()->className() << " at " << rect.x() << "," << rect.y();
    }
    const std::pair<QWidget *, QPoint> labels[] = {
        {widget<QLabel>(d, "managerAddressLabel"), {16, 24}}, {widget<QLabel>(d, "subnetMaskLabel"), {16, 79}},
        {widget<QCheckBox>(d, "gatewayCheck"), {16, 134}},    {widget<QLabel>(d, "stationNameLabel"), {16, 191}},
        {widget<QLabel>(d, "deviceIdLabel"), {16, 24}},       {widget<QLabel>(d, "baudRateLabel"), {17, 58}},
        {widget<QLabel>(d, "inputBytesLabel"), {16, 92}},     {widget<QLabel>(d, "outputBytesLabel"), {16, 126}},
    };
    for (const auto &[widget, position] : labels)
        EXPECT_EQ(widget->pos(), position);
    EXPECT_EQ(widget<QCheckBox>(d, "gatewayCheck")->width(), 257);
    // The height 533 is the OK row's top 492 plus its 28 and a 13 margin. That top is the PROFIBUS
    // group's bottom, 320 plus 159, plus 13.
    EXPECT_EQ(d.size(), QSize(312, 533));
    EXPECT_TRUE(widget<QToolButton>(d, "snmpCollapseButton")->isVisible());
    // Collapse and expand buttons share one place, and only one of each pair shows.
    EXPECT_FALSE(widget<QToolButton>(d, "snmpExpandButton")->isVisible());
}

namespace {
// The vertical measures that collapsing changes: PROFIBUS group top and height, button row top,
// and dialog height.
struct Layout
{
    int profibusTop;
    int profibusHeight;
    int buttonTop;
    int clientHeight;
};
} // namespace

TEST_F(ParametersDialogTest, CollapseAndExpandMoveTheGroupsAndLastTheWholeRun)
{
    open();
    ParametersDialog &d = *dialog;
    auto expectLayout = [&](const Layout &layout, const char *when) {
        EXPECT_EQ(widget<QGroupBox>(d, "profibusGroup")->y(), layout.profibusTop) << when;
        EXPECT_EQ(widget<QGroupBox>(d, "profibusGroup")->height(), layout.profibusHeight) << when;
        EXPECT_EQ(widget<PictureButton>(d, "okButton")->y(), layout.buttonTop) << when;
        EXPECT_EQ(widget<PictureButton>(d, "cancelButton")->y(), layout.buttonTop) << when;
        EXPECT_EQ(d.height(), layout.clientHeight) << when;
        EXPECT_EQ(d.width(), 312) << when;
    };
    // Worked through: collapsing SNMP shrinks it from 244 to 26, so 218 comes off the PROFIBUS top
    // (320 to 102), the button top (492 to 274) and the height (533 to 315). Collapsing PROFIBUS
    // shrinks it from 159 to 26, taking 133 more, to 141 and 182.
    expectLayout({320, 159, 492, 533}, "both expanded");

    widget<QToolButton>(d, "snmpCollapseButton")->click();
    EXPECT_TRUE(widget<QToolButton>(d, "snmpExpandButton")->isVisibleTo(&d));
    EXPECT_EQ(widget<QGroupBox>(d, "snmpGroup")->geometry(), QRect(8, 70, 296, 26));
    EXPECT_FALSE(widget<QLabel>(d, "managerAddressLabel")->isVisible());
    EXPECT_FALSE(widget<QToolButton>(d, "snmpCollapseButton")->isVisible());
    EXPECT_TRUE(widget<QToolButton>(d, "snmpExpandButton")->isVisible());
    expectLayout({102, 159, 274, 315}, "SNMP collapsed");

    // Closing and opening again keeps the state.
    d.reject();
    open();
    EXPECT_TRUE(widget<QToolButton>(d, "snmpExpandButton")->isVisibleTo(&d));
    expectLayout({102, 159, 274, 315}, "SNMP collapsed, reopened");

    widget<QToolButton>(d, "profibusCollapseButton")->click();
    EXPECT_TRUE(widget<QToolButton>(d, "profibusExpandButton")->isVisibleTo(&d));
    EXPECT_FALSE(widget<QLabel>(d, "deviceIdLabel")->isVisible());
    EXPECT_FALSE(widget<QLineEdit>(d, "deviceIdEdit")->isVisible());
    EXPECT_TRUE(widget<QToolButton>(d, "profibusExpandButton")->isVisible());
    expectLayout({102, 26, 141, 182}, "both collapsed");

    widget<QToolButton>(d, "snmpExpandButton")->click();
    EXPECT_TRUE(widget<QLabel>(d, "managerAddressLabel")->isVisible());
    EXPECT_EQ(widget<QGroupBox>(d, "snmpGroup")->height(), 244);
    // Expanding SNMP alone restores its 218, leaving only PROFIBUS's 133 off the full layout: 492
    // minus 133 is 359, and 533 minus 133 is 400.
    expectLayout({320, 26, 359, 400}, "PROFIBUS collapsed");

    widget<QToolButton>(d, "profibusExpandButton")->click();
    EXPECT_TRUE(widget<QLineEdit>(d, "deviceIdEdit")->isVisible());
    EXPECT_TRUE(widget<QToolButton>(d, "profibusCollapseButton")->isVisible());
    EXPECT_FALSE(widget<QToolButton>(d, "profibusExpandButton")->isVisible());
    expectLayout({320, 159, 492, 533}, "both expanded again");
    EXPECT_FALSE(d.hasChanges()) << "collapsing is not an edit";
}

TEST_F(ParametersDialogTest, TakesEveryTextFromTheCatalog)
{
    QByteArray language;
    // A language file with one line per message id, each text T followed by its id, as in STR 5 =
    // T5, so every shown text reveals which id it came from.
    for (int i = 0; i < Msg::Count; ++i)
        language += "STR " + QByteArray::number(i) + " = T" + QByteArray::number(i) + "\n";
    state.catalog.applyLanguageFile(language);
    dialog->retranslate();

    ParametersDialog &d = *dialog;
    auto tip = [](QWidget *widget) { return widget->toolTip(); };
    const std::vector<std::pair<QString, int>> expected = {
        {d.windowTitle(), Msg::ParametersTitle},
        {widget<QLabel>(d, "subtitleLabel")->text(), Msg::ParametersSubtitle},
        {widget<PictureButton>(d, "okButton")->text(), Msg::ParametersOk},
        {tip(widget<PictureButton>(d, "okButton")), Msg::ParametersOkHint},
        {widget<PictureButton>(d, "cancelButton")->text(), Msg::ParametersCancel},
        {tip(widget<PictureButton>(d, "cancelButton")), Msg::ParametersCancelHint},
        {widget<QGroupBox>(d, "snmpGroup")->title(), Msg::SnmpManagerGroup},
        {widget<QLabel>(d, "managerAddressLabel")->text(), Msg::ManagerIpAddress},
        {widget<QLabel>(d, "subnetMaskLabel")->text(), Msg::ManagerSubnetMask},
        {widget<QCheckBox>(d, "gatewayCheck")->text(), Msg::ManagerGateway},
        {tip(widget<QCheckBox>(d, "gatewayCheck")), Msg::ManagerGatewayEnableHint},
        {widget<QLabel>(d, "stationNameLabel")->text(), Msg::SnmpStationName},
        {tip(widget<QToolButton>(d, "snmpCollapseButton")), Msg::CollapseGroup},
        {tip(widget<QToolButton>(d, "profibusCollapseButton")), Msg::CollapseGroup},
        {tip(widget<QToolButton>(d, "snmpExpandButton")), Msg::ExpandGroup},
        {tip(widget<QToolButton>(d, "profibusExpandButton")), Msg::ExpandGroup},
        {tip(widget<QLineEdit>(d, "managerAddressEdit1")), Msg::ManagerIpByte1Hint},
        {tip(widget<QLineEdit>(d, "managerAddressEdit4")), Msg::ManagerIpByte4Hint},
        {tip(widget<QLineEdit>(d, "subnetMaskEdit1")), Msg::ManagerMaskByte1Hint},
        {tip(widget<QLineEdit>(d, "subnetMaskEdit4")), Msg::ManagerMaskByte4Hint},
        {tip(widget<QLineEdit>(d, "gatewayEdit1")), Msg::ManagerGatewayByte1Hint},
        {tip(widget<QLineEdit>(d, "gatewayEdit4")), Msg::ManagerGatewayByte4Hint},
        {tip(widget<QLineEdit>(d, "stationNameEdit")), Msg::StationNameHint},
        {widget<QGroupBox>(d, "profibusGroup")->title(), Msg::ProfibusSlaveGroup},
        {widget<QLabel>(d, "deviceIdLabel")->text(), Msg::ProfibusStationAddress},
        {widget<QLabel>(d, "baudRateLabel")->text(), Msg::ProfibusBaudRate},
        {widget<QLabel>(d, "inputBytesLabel")->text(), Msg::ProfibusInputBytes},
        {widget<QLabel>(d, "outputBytesLabel")->text(), Msg::ProfibusOutputBytes},
        {tip(widget<QLineEdit>(d, "deviceIdEdit")), Msg::ProfibusStationAddressHint},
        {tip(widget<QComboBox>(d, "baudRateCombo")), Msg::ProfibusBaudRateHint},
        {tip(widget<QLineEdit>(d, "inputBytesEdit")), Msg::ProfibusInputBytesHint},
        {tip(widget<QLineEdit>(d, "outputBytesEdit")), Msg::ProfibusOutputBytesHint},
    };
    // Each shown text must be T followed by the id listed beside it.
    for (const auto &[shown, index] : expected)
        EXPECT_EQ(shown, QStringLiteral("T%1").arg(index));
    // The twelve byte edits in dot order, address then mask then gateway.
    const std::array<QLineEdit *, 12> chain = d.dotChain();
    const Msg::Id chainHints[12] = {
        Msg::ManagerIpByte1Hint,      Msg::ManagerIpByte2Hint,      Msg::ManagerIpByte3Hint,
        Msg::ManagerIpByte4Hint,      Msg::ManagerMaskByte1Hint,    Msg::ManagerMaskByte2Hint,
        Msg::ManagerMaskByte3Hint,    Msg::ManagerMaskByte4Hint,    Msg::ManagerGatewayByte1Hint,
        Msg::ManagerGatewayByte2Hint, Msg::ManagerGatewayByte3Hint, Msg::ManagerGatewayByte4Hint};
    // Each of the twelve edits carries the hint for its own byte.
    for (std::size_t i = 0; i < chain.size(); ++i)
        EXPECT_EQ(chain[i]->toolTip(), QStringLiteral("T%1").arg(int(chainHints[i])));
    EXPECT_EQ(widget<QComboBox>(d, "baudRateCombo")->itemText(0), "Auto Baudrate")
        << "the baud-rate entry is not translated";
}

namespace {
// One validation case: edit makes the fields bad after open, and entry is the message id whose
// text must be the only error shown.
struct FaultCase
{
    const char *name;
    std::function<void(ParametersDialog &)> edit;
    int entry;
};

void PrintTo(const FaultCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

// Reuses the editor fixture, adding the case as a parameter.
class ParGenFaultTest : public ParametersDialogTest, public ::testing::WithParamInterface<FaultCase>
{
};
} // namespace

// Each case shows exactly one error box (a second prompt would fail the test), writes nothing and
// leaves the dialog open with what the user typed.
TEST_P(ParGenFaultTest, OkShowsTheFirstFailureOnly)
{
    open();
    GetParam().edit(*dialog);
    // Taken before OK so the fields can be compared after the error.
    const QStringList typed = typedTexts(*dialog);
    prompts.expect(Kind::Error);
    widget<PictureButton>(*dialog, "okButton")->click();
    // A list of exactly one text: the first failing field stops the check.
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{state.text(GetParam().entry)});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFileInfo::exists(state.parGenPath()));
    EXPECT_EQ(typedTexts(*dialog), typed);
}

INSTANTIATE_TEST_SUITE_P(
    validate, ParGenFaultTest,
    ::testing::Values(
        FaultCase{"Ip1", [](ParametersDialog &d) { widget<QLineEdit>(d, "managerAddressEdit1")->setText("256"); },
                  Msg::ManagerIpByte1Fault},
        FaultCase{"Ip4Empty", [](ParametersDialog &d) { widget<QLineEdit>(d, "managerAddressEdit4")->setText(""); },
                  Msg::ManagerIpByte4Fault},
        FaultCase{"Mask2Letters", [](ParametersDialog &d) { widget<QLineEdit>(d, "subnetMaskEdit2")->setText("x"); },
                  Msg::ManagerMaskByte2Fault},
        FaultCase{"Gateway3WhileOn",
                  [](ParametersDialog &d) {
                      // The gateway bytes are checked only with the gateway on; with it off,
                      // letters there are saved as they stand.
                      widget<QCheckBox>(d, "gatewayCheck")->setChecked(true);
                      widget<QLineEdit>(d, "gatewayEdit3")->setText("300");
                  },
                  Msg::ManagerGatewayByte3Fault},
        FaultCase{"StationAddress0", [](ParametersDialog &d) { widget<QLineEdit>(d, "deviceIdEdit")->setText("0"); },
                  Msg::ProfibusStationAddressFault},
        FaultCase{"StationAddress126",
                  [](ParametersDialog &d) { widget<QLineEdit>(d, "deviceIdEdit")->setText("126"); },
                  Msg::ProfibusStationAddressFault},
        FaultCase{"BytesIn245", [](ParametersDialog &d) { widget<QLineEdit>(d, "inputBytesEdit")->setText("245"); },
                  Msg::ProfibusInputBytesFault},
        FaultCase{"BytesOut245", [](ParametersDialog &d) { widget<QLineEdit>(d, "outputBytesEdit")->setText("245"); },
                  Msg::ProfibusOutputBytesFault},
        FaultCase{"TwoFields",
                  [](ParametersDialog &d) {
                      // Two bad fields: the subnet mask's error is the one reported, so it is
                      // checked before the output byte count.
                      widget<QLineEdit>(d, "outputBytesEdit")->setText("999");
                      widget<QLineEdit>(d, "subnetMaskEdit4")->setText("999");
                  },
                  Msg::ManagerMaskByte4Fault}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

TEST_F(ParametersDialogTest, OkWritesTheTextsAsTypedAndCloses)
{
    open();
    // Each of these texts is unusual but passes: the gateway is off, and 0 output bytes is
    // accepted.
    widget<QLineEdit>(*dialog, "managerAddressEdit1")->setText("010");
    widget<QLineEdit>(*dialog, "gatewayEdit1")->setText("ab");
    widget<QLineEdit>(*dialog, "gatewayEdit4")->setText("");
    widget<QLineEdit>(*dialog, "stationNameEdit")->setText("");
    widget<QLineEdit>(*dialog, "outputBytesEdit")->setText("0");
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());

    const ParGenDocument saved = ParGenDocument::read(state.parGenPath());
    EXPECT_EQ(saved.text("SNMP_Manager_IP1"), QString("010"));
    EXPECT_EQ(saved.text("SNMP_Manager_GAT1"), QString("ab")) << "the gateway is off, so it is not checked";
    EXPECT_EQ(saved.text("SNMP_Manager_GAT4"), QString(""));
    EXPECT_EQ(saved.text("SNMP_Manager_EN_GAT"), QString("0"));
    EXPECT_EQ(saved.text("SNMP_Name_of_Station"), QString(""));
    // The single baud entry is saved as 0.
    EXPECT_EQ(saved.text("PROFIBUS_Slave_Baudrate"), QString("0"));
    EXPECT_EQ(saved.text("PROFIBUS_Slave_NB_OUT"), QString("0"));
    // The file opens with Par_Gen and then the first manager byte, keeping the text 010 exactly as
    // typed.
    EXPECT_TRUE(savedFile().startsWith("<Par_Gen><SNMP_Manager_IP1>010</SNMP_Manager_IP1>"));

    open();
    // With the gateway on, all four of its bytes are checked, so the letters in byte 1 and the
    // empty byte 4 saved above are replaced before OK.
    widget<QCheckBox>(*dialog, "gatewayCheck")->setChecked(true);
    widget<QLineEdit>(*dialog, "gatewayEdit1")->setText("10");
    widget<QLineEdit>(*dialog, "gatewayEdit4")->setText("254");
    widget<PictureButton>(*dialog, "okButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The switch on is saved as 1.
    EXPECT_EQ(ParGenDocument::read(state.parGenPath()).text("SNMP_Manager_EN_GAT"), QString("1"));
}

// Reducing the bytes sent to the master below what a Get rule uses is saved all the same, and the
// rule left past the end is named.
TEST_F(ParametersDialogTest, OkWarnsOfRulesLeftPastTheEndWithoutBlockingTheSave)
{
    // Rule 1 uses 8 bytes from position 4, bytes 4 to 11; rule 2 is a Set rule of 8 bytes.
    writeSnmpManagerDocument(state.snmpManagerPath(),
                             {editorRow({{"Position", "4"}, {"Number_Bytes", "8"}}),
                              editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}, {"Mode", "Set"}, {"Number_Bytes", "8"}})});
    open();
    // Select all and type, so 10 replaces the text rather than joining it.
    widget<QLineEdit>(*dialog, "outputBytesEdit")->selectAll();
    QTest::keyClicks(widget<QLineEdit>(*dialog, "outputBytesEdit"), QStringLiteral("10"));
    prompts.expect(Kind::Error);
    QTest::mouseClick(widget<PictureButton>(*dialog, "okButton"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ParGenDocument::read(state.parGenPath()).text("PROFIBUS_Slave_NB_OUT"), QString("10"));
    // With 10 bytes to the master, 0 to 9, rule 1's bytes 10 and 11 fall past the end and only row
    // 1 is named. The warning comes as an Error prompt, yet the save stands.
    EXPECT_EQ(prompts.texts(Kind::Error),
              QStringList({state.text(Msg::ByteMapParGenWarning) +
                           QStringLiteral("\n\nError - rows 1; bytes 10..11 to the master: the rule reaches past "
                                          "the last byte of its data area")}));

    // Counts that leave every rule inside say nothing.
    prompts.clear();
    open();
    widget<QLineEdit>(*dialog, "outputBytesEdit")->selectAll();
    // 12 bytes, 0 to 11, hold all of rule 1.
    QTest::keyClicks(widget<QLineEdit>(*dialog, "outputBytesEdit"), QStringLiteral("12"));
    QTest::mouseClick(widget<PictureButton>(*dialog, "okButton"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ParametersDialogTest, AStationNameLongerThanTheTypingLimitIsShownAndSavedWhole)
{
    writeFileBytes(state.parGenPath(),
                   "<Par_Gen><SNMP_Name_of_Station>station-name-of-20ch</SNMP_Name_of_Station></Par_Gen>");
    open();
    // A 20-character name from the file is shown whole, past the typing limit of 15.
    EXPECT_EQ(widget<QLineEdit>(*dialog, "stationNameEdit")->text(), "station-name-of-20ch");
    widget<PictureButton>(*dialog, "okButton")->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ParGenDocument::read(state.parGenPath()).text("SNMP_Name_of_Station"), QString("station-name-of-20ch"));

    // A name within the limit brings the typing limit of 15 back.
    writeFileBytes(state.parGenPath(), "<Par_Gen/>");
    // An empty document leaves the default devicename1, eleven characters, within 15.
    open();
    EXPECT_EQ(widget<QLineEdit>(*dialog, "stationNameEdit")->maxLength(), 15);
}

TEST_F(ParametersDialogTest, ControlCharactersInTheStationNameStillGiveAReadableFile)
{
    open();
    // Two control characters in the typed name; after saving and opening again, only the printable
    // letters remain.
    widget<QLineEdit>(*dialog, "stationNameEdit")
        ->setText(QStringLiteral("st\x01"
                                 "at\x1bion"));
    widget<PictureButton>(*dialog, "okButton")->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    open();
    EXPECT_EQ(widget<QLineEdit>(*dialog, "stationNameEdit")->text(), "station");
}

TEST_F(ParametersDialogTest, CancelAsksOnlyAfterAChange)
{
    open();
    widget<PictureButton>(*dialog, "cancelButton")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.shown().empty());

    // Typing and then restoring the text still counts as a change.
    open();
    widget<QLineEdit>(*dialog, "inputBytesEdit")->setText("12");
    widget<QLineEdit>(*dialog, "inputBytesEdit")->setText("244");
    EXPECT_TRUE(dialog->hasChanges());
    // No keeps the dialog open with the change.
    prompts.expectQuestion(false);
    widget<PictureButton>(*dialog, "cancelButton")->click();
    EXPECT_EQ(prompts.texts(Kind::Question), QStringList{state.text(Msg::ExitWithoutSaving)});
    EXPECT_TRUE(dialog->isVisible());

    prompts.expectQuestion(true);
    widget<PictureButton>(*dialog, "cancelButton")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Yes discards, and no file is written.
    EXPECT_FALSE(QFileInfo::exists(state.parGenPath()));
}

TEST_F(ParametersDialogTest, EveryKindOfEditCountsAsAChange)
{
    const std::vector<std::pair<const char *, std::function<void(ParametersDialog &)>>> edits = {
        {"address byte", [](ParametersDialog &d) { widget<QLineEdit>(d, "managerAddressEdit3")->setText("1"); }},
        {"gateway byte", [](ParametersDialog &d) { widget<QLineEdit>(d, "gatewayEdit2")->setText("1"); }},
        {"gateway switch", [](ParametersDialog &d) { widget<QCheckBox>(d, "gatewayCheck")->click(); }},
        {"station name", [](ParametersDialog &d) { widget<QLineEdit>(d, "stationNameEdit")->setText("x"); }},
        {"station address", [](ParametersDialog &d) { widget<QLineEdit>(d, "deviceIdEdit")->setText("1"); }},
        {"bytes out", [](ParametersDialog &d) { widget<QLineEdit>(d, "outputBytesEdit")->setText("1"); }},
    };
    for (const auto &[name, edit] : edits) {
        // Each edit starts from a fresh open, which must report no changes, and is rejected before
        // the next.
        open();
        ASSERT_FALSE(dialog->hasChanges());
        edit(*dialog);
        EXPECT_TRUE(dialog->hasChanges()) << name;
        dialog->reject();
    }
}

TEST_F(ParametersDialogTest, EscapeAsksLikeCancelButTheTitleBarDoesNot)
{
    open();
    widget<QLineEdit>(*dialog, "managerAddressEdit1")->setText("1");
    prompts.expectQuestion(false);
    // A plain Escape key press sent to the dialog, as the keyboard would deliver it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.get(), &escape);
    EXPECT_EQ(prompts.texts(Kind::Question), QStringList{state.text(Msg::ExitWithoutSaving)});
    EXPECT_TRUE(dialog->isVisible());

    // close is the title bar's path: it closes and rejects without a second question, so there is
    // one prompt in all.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(state.parGenPath()));
}

TEST_F(ParametersDialogTest, DotMovesAlongTheAddressBytes)
{
    open();
    const std::array<QLineEdit *, 12> chain = dialog->dotChain();
    // Eleven steps, each from one edit to the next; the step from index 3 to 4 crosses from the
    // address into the mask.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->setFocus();
        const QString before = chain[i]->text();
        typeKey(chain[i], ".");
        EXPECT_EQ(dialog->focusWidget(), chain[i + 1]) << "from byte edit " << i;
        EXPECT_EQ(chain[i]->text(), before) << "the dot is dropped";
    }
    EXPECT_EQ(chain[3], widget<QLineEdit>(*dialog, "managerAddressEdit4"));
    EXPECT_EQ(chain[4], widget<QLineEdit>(*dialog, "subnetMaskEdit1"));

    // The last one keeps the focus and drops the dot.
    widget<QLineEdit>(*dialog, "gatewayEdit4")->setFocus();
    typeKey(widget<QLineEdit>(*dialog, "gatewayEdit4"), ".");
    EXPECT_EQ(dialog->focusWidget(), widget<QLineEdit>(*dialog, "gatewayEdit4"));
    // 1 is the default last gateway byte, unchanged by the dot.
    EXPECT_EQ(widget<QLineEdit>(*dialog, "gatewayEdit4")->text(), "1");

    // Other characters pass, digits or not; elsewhere a dot is a character like any other.
    widget<QLineEdit>(*dialog, "managerAddressEdit1")->setFocus();
    widget<QLineEdit>(*dialog, "managerAddressEdit1")->setText("");
    typeKey(widget<QLineEdit>(*dialog, "managerAddressEdit1"), "1");
    typeKey(widget<QLineEdit>(*dialog, "managerAddressEdit1"), "x");
    // Letters pass into a byte edit; only the dot is taken for moving.
    EXPECT_EQ(widget<QLineEdit>(*dialog, "managerAddressEdit1")->text(), "1x");
    widget<QLineEdit>(*dialog, "stationNameEdit")->setFocus();
    widget<QLineEdit>(*dialog, "stationNameEdit")->setText("a");
    typeKey(widget<QLineEdit>(*dialog, "stationNameEdit"), ".");
    EXPECT_EQ(widget<QLineEdit>(*dialog, "stationNameEdit")->text(), "a.");
    EXPECT_EQ(dialog->focusWidget(), widget<QLineEdit>(*dialog, "stationNameEdit"));
}

// A save that fails leaves the dialog open with every text the user typed, and says which file
// could not be written and why.
TEST_F(ParametersDialogTest, FailedSaveKeepsTheDialogOpen)
{
    open();
    widget<QLineEdit>(*dialog, "managerAddressEdit4")->setText("77");
    const QStringList typed = typedTexts(*dialog);
    // Removing the active configuration folder leaves the save no folder to write into.
    ASSERT_TRUE(QDir(state.activeConfigurationFolder()).removeRecursively());

    prompts.expect(Kind::Failure);
    widget<PictureButton>(*dialog, "okButton")->click();
    const QStringList failures = prompts.texts(Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    // The path appears with native separators, the form the user's system shows.
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(state.parGenPath()))) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(QStringLiteral("No such file or directory"))) << failures[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(typedTexts(*dialog), typed);
    // The failed save keeps the change pending, so Cancel would still ask.
    EXPECT_TRUE(dialog->hasChanges());
}

TEST_F(ParametersDialogTest, NotWellFormedFileIsReportedAndTheDialogStaysClosed)
{
    writeFileBytes(state.parGenPath(), readFileBytes(fixturePath("params/ParGen_not_well_formed.xml")));
    bool shown = false;
    // Fires only once exec's event loop runs; had the dialog opened, the callback would mark it
    // shown and close it with -1.
    QTimer::singleShot(0, dialog.get(), [&] {
        shown = true;
        dialog->done(-1);
    });
    prompts.expect(Kind::Failure);
    // Rejected with shown false: exec returned after the failure prompt without ever running its
    // loop.
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_FALSE(shown);
    const QStringList failures = prompts.texts(Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(state.parGenPath())));
    // The failure names the parser's line within the file.
    EXPECT_TRUE(failures[0].contains(QStringLiteral("line 2"))) << failures[0].toStdString();
}

TEST_F(ParametersDialogTest, ExecOpensWithTheFocusOnTheFirstByteAndOkCloses)
{
    writeFileBytes(state.parGenPath(), readFileBytes(fixturePath("params/ParGen_defaults.xml")));
    bool wasVisible = false;
    QWidget *focus = nullptr;
    // Runs inside exec's loop: records what the user would see, edits, and presses OK.
    QTimer::singleShot(0, dialog.get(), [&] {
        wasVisible = dialog->isVisible();
        focus = dialog->focusWidget();
        widget<QLineEdit>(*dialog, "managerAddressEdit4")->setText("20");
        widget<PictureButton>(*dialog, "okButton")->click();
        // If OK failed to close, done(-1) ends exec with a result other than Accepted, so the test
        // fails instead of hanging.
        if (dialog->isVisible())
            dialog->done(-1);
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
    // The focus was on the first address byte when the loop began, not only after OK.
    EXPECT_EQ(focus, widget<QLineEdit>(*dialog, "managerAddressEdit1"));
    EXPECT_EQ(ParGenDocument::read(state.parGenPath()).text("SNMP_Manager_IP4"), QString("20"));
}

TEST_F(ParametersDialogTest, ActivationBringsATopEdgeAboveTheScreenDown)
{
    // The screen top is taken from the dialog's own screen, which need not be at 0.
    const int screenTop = dialog->screen()->geometry().top();
    const auto activate = [&] {
        // Clearing the active window first makes the next call a new activation.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(dialog->isActiveWindow());
    };
    dialog->show();
    // The frame starts 120 above the screen top; activation must bring its top edge down to the
    // screen top and leave x at 40.
    dialog->move(40, screenTop - 120);
    activate();
    EXPECT_EQ(dialog->frameGeometry().top(), screenTop);
    EXPECT_EQ(dialog->x(), 40);

    // A position within the screen is left alone.
    dialog->move(40, screenTop + 30);
    activate();
    EXPECT_EQ(dialog->y(), screenTop + 30);
    dialog->hide();
}

// The main window's Set Communication button: a document that cannot be read never opens the
// dialog, and the main window goes on.
TEST(ParGenFromMainWindowTest, NotWellFormedFileShowsTheParserTextOnly)
{
    AppHarness app;
    AppWindows &windows = app.start();
    ProgramState &state = app.state;
    ScriptedPrompts &prompts = app.prompts;
    ASSERT_TRUE(QDir().mkpath(state.configurationFolder(QStringLiteral("Plant"))));
    state.openConfiguration(QStringLiteral("Plant"));
    // The document is cut off inside its first element, so it cannot be parsed.
    writeFileBytes(state.parGenPath(), "<Par_Gen><SNMP_Manager_IP1>");

    bool shown = false;
    // Parented to the dialog the main window would open; it fires only if that dialog's loop ever
    // runs.
    QTimer::singleShot(0, &windows.parametersDialog(), [&] {
        shown = true;
        windows.parametersDialog().done(-1);
    });
    prompts.expect(Kind::Failure);
    QTest::mouseClick(widget<PictureButton>(windows.main(), "parametersButton"), Qt::LeftButton);
    EXPECT_FALSE(shown);
    // One failure naming the file, and no second prompt after it.
    ASSERT_EQ(prompts.texts(Kind::Failure).size(), 1);
    EXPECT_TRUE(prompts.texts(Kind::Failure)[0].contains(QDir::toNativeSeparators(state.parGenPath())));
}
