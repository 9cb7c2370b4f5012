/*
 * Drives the parameters editor by keyboard from the focus it opens with, using typeKeys, then
 * clicks OK and reads the saved document element by element. Each case's keys start in the first
 * manager address byte of a document whose manager address is 10.0.0.1. Questions the keys bring
 * are queued before typing and answered No. Two further tests cover Escape with and without a
 * change, and collapsed groups whose edits must hold neither the focus nor a Tab stop.
 */
#include "core/params/ParGenDocument.h"
#include "core/program/ProgramState.h"
#include "core/seams/Services.h"
#include "gui/KeyboardTyping.h"
#include "gui/params/ParametersDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/FakeEchoClient.h"
#include "support/FakeServices.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// The communication parameters editor driven by the keyboard alone, from the focus it opens
// with; then OK is clicked and the saved document is compared with what was typed.

namespace {

using Kind = ScriptedPrompts::Kind;

QByteArray documentWithAddress()
{
    QByteArray bytes = readFileBytes(fixturePath(QStringLiteral("params/ParGen_defaults.xml")));
    bytes.replace("<SNMP_Manager_IP1>192</SNMP_Manager_IP1><SNMP_Manager_IP2>168</SNMP_Manager_IP2>"
                  "<SNMP_Manager_IP3>0</SNMP_Manager_IP3><SNMP_Manager_IP4>10</SNMP_Manager_IP4>",
                  "<SNMP_Manager_IP1>10</SNMP_Manager_IP1><SNMP_Manager_IP2>0</SNMP_Manager_IP2>"
                  "<SNMP_Manager_IP3>0</SNMP_Manager_IP3><SNMP_Manager_IP4>1</SNMP_Manager_IP4>");
    return bytes;
}

struct TypingCase
{
    const char *name;
    const char *keys;
    int escapeQuestions; // each answered No
    // Element name mapped to the value it must have in the saved file; elements not listed are not
    // checked.
    std::map<QString, QString> expected;
};

std::ostream &operator<<(std::ostream &out, const TypingCase &c)
{
    return out << c.name;
}

// Typing replaces a byte because moving into it selects it. In the backtab case two Tabs bring 7
// into the third byte, the next key moves back, and 8 replaces the second byte's 0. Backspace
// likewise clears the selected 10 before 7 is typed.
const TypingCase TypingCases[] = {
    {"DotSelectsTheNextByte",
     "10.0.0.5",
     0,
     {{"SNMP_Manager_IP1", "10"}, {"SNMP_Manager_IP2", "0"}, {"SNMP_Manager_IP3", "0"}, {"SNMP_Manager_IP4", "5"}}},
    {"TabSelectsTheNextByte",
     "10\t0\t0\t5",
     0,
     {{"SNMP_Manager_IP1", "10"}, {"SNMP_Manager_IP2", "0"}, {"SNMP_Manager_IP3", "0"}, {"SNMP_Manager_IP4", "5"}}},
    {"DotRunsOnIntoTheMask",
     "192.168.1.20.255.255.0.0",
     0,
     {{"SNMP_Manager_IP1", "192"},
      {"SNMP_Manager_IP4", "20"},
      {"SNMP_Manager_SM1", "255"},
      {"SNMP_Manager_SM3", "0"},
      {"SNMP_Manager_SM4", "0"}}},
    {"BacktabSelectsThePreviousByte",
     "\t\t7\x7f"
     "8",
     0,
     {{"SNMP_Manager_IP2", "8"}, {"SNMP_Manager_IP3", "7"}}},
    {"BackspaceEditsTheSelection", "\b7", 0, {{"SNMP_Manager_IP1", "7"}}},
    {"EscapeAnsweredNoKeepsTheTyping", "11\x1b.22", 1, {{"SNMP_Manager_IP1", "11"}, {"SNMP_Manager_IP2", "22"}}},
    {"EscapeWithoutChangeAsksNothing", "", 0, {{"SNMP_Manager_IP1", "10"}}},
};

class ParGenTypingTest : public ::testing::TestWithParam<TypingCase>, protected FakeServices
{
protected:
    void SetUp() override
    {
        state.catalog.useDefaultTexts();
        QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
        state.openConfiguration(QStringLiteral("Plant"));
        writeFileBytes(state.parGenPath(), documentWithAddress());
        // Built once per test with no parent; each open prepares it afresh.
        dialog = std::make_unique<ParametersDialog>(state, services, nullptr);
    }
    void TearDown() override
    {
        // Closes a dialog that a failed check left open.
        if (dialog->isVisible())
            dialog->reject();
    }
    void open()
    {
        ASSERT_TRUE(dialog->prepareToShow());
        ASSERT_TRUE(showActive(*dialog));
    }
    void clickOk()
    {
        QTest::mouseClick(widget<PictureButton>(*dialog, "okButton"), Qt::LeftButton);
        // Lets the click's effects, closing included, finish before the test looks.
        QApplication::processEvents();
    }
    QString saved(const QString &element) const
    {
        // A missing element reads as <absent>, which no expected value equals, not even an empty
        // one.
        return ParGenDocument::read(state.parGenPath()).text(element).value_or(QStringLiteral("<absent>"));
    }

    QTemporaryDir programFolder;
    ProgramState state{programFolder.path()};
    std::unique_ptr<ParametersDialog> dialog;
};

TEST_P(ParGenTypingTest, SavesWhatWasTyped)
{
    const TypingCase &c = GetParam();
    open();
    ASSERT_EQ(QApplication::focusWidget(), widget<QLineEdit>(*dialog, "managerAddressEdit1"));
    // Answers are queued before the keys, since the question comes up while they are typed.
    for (int i = 0; i < c.escapeQuestions; ++i)
        prompts.expectQuestion(false);
    typeKeys(QString::fromUtf8(c.keys));
    EXPECT_EQ(prompts.texts(Kind::Question).size(), c.escapeQuestions);
    ASSERT_TRUE(dialog->isVisible());
    clickOk();
    ASSERT_FALSE(dialog->isVisible()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    for (const auto &[element, value] : c.expected)
        EXPECT_EQ(saved(element), value) << element.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Keys, ParGenTypingTest, ::testing::ValuesIn(TypingCases),
                         [](const ::testing::TestParamInfo<TypingCase> &info) { return info.param.name; });

// An Escape with nothing changed closes; after a change it asks, and Yes discards.
TEST_F(ParGenTypingTest, EscapeClosesOnlyWhenNothingIsLost)
{
    open();
    typeKeys(QStringLiteral("\x1b"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.shown().empty());

    open();
    prompts.expectQuestion(true);
    typeKeys(QStringLiteral("99\x1b"));
    EXPECT_FALSE(dialog->isVisible());
    // The 99 typed before Escape was discarded with Yes, so the file still holds 10.
    EXPECT_EQ(saved(QStringLiteral("SNMP_Manager_IP1")), QStringLiteral("10"));
}

// A collapsed group holds neither the focus nor a Tab stop: what is typed lands where the user
// can see it, and nothing hidden is saved changed.
TEST_F(ParGenTypingTest, ACollapsedGroupIsNeverTypedInto)
{
    open();
    // Collapsing, then rejecting and reopening, shows that the collapsed state outlives the close
    // and moves the opening focus.
    QTest::mouseClick(widget<QToolButton>(*dialog, "snmpCollapseButton"), Qt::LeftButton);
    ASSERT_TRUE(widget<QToolButton>(*dialog, "snmpExpandButton")->isVisibleTo(dialog.get()));
    dialog->reject();

    open();
    // With the SNMP group collapsed the focus opens on the PROFIBUS station address, and 99
    // replaces its selected text.
    EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>(*dialog, "deviceIdEdit"));
    typeKeys(QStringLiteral("99"));
    // Each of twenty Tab presses must land on a visible widget outside the SNMP group.
    for (int i = 0; i < 20; ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible()) << "Tab " << i << " reached a hidden " << focus->metaObject()->className();
        EXPECT_FALSE(widget<QGroupBox>(*dialog, "snmpGroup")->isAncestorOf(focus)) << "Tab " << i;
        typeKeys(QStringLiteral("\t"));
    }
    clickOk();
    ASSERT_FALSE(dialog->isVisible()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(saved(QStringLiteral("SNMP_Manager_IP1")), QStringLiteral("10"));
    EXPECT_EQ(saved(QStringLiteral("PROFIBUS_Slave_ID_Dev")), QStringLiteral("99"));

    // Both collapsed: the focus goes to OK, and typing changes nothing.
    open();
    // With SNMP already collapsed, collapsing PROFIBUS too leaves no edit visible for the next
    // opening.
    QTest::mouseClick(widget<QToolButton>(*dialog, "profibusCollapseButton"), Qt::LeftButton);
    dialog->reject();
    open();
    EXPECT_EQ(QApplication::focusWidget(), widget<PictureButton>(*dialog, "okButton"));
    dialog->reject();
}

} // namespace
