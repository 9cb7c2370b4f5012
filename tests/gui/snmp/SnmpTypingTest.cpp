#include "core/program/ProgramState.h"
#include "core/seams/Services.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "gui/KeyboardTyping.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/FakeEchoClient.h"
#include "support/FakeServices.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WidgetLookup.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// The SNMP access table editor driven by the keyboard alone: keys go to whatever holds the focus,
// through the event loop, then OK is clicked and the saved document is compared with what was
// typed.

namespace {

using namespace SnmpColumns;
using Kind = ScriptedPrompts::Kind;

// Row 1 as the document holds it before the typing. It is disabled, so the checks leave the
// values under test alone; the full-rule cases tick it themselves.
const char *const DisabledRow =
    "<SNMP_Agent_Access><row Enable=\"N\" IP_Address=\"10.0.0.1\" Version=\"1\" Community_String=\"Public\" "
    "OID=\"1.3.6.1\" Type=\"String\" Mode=\"Set\" On_Change=\"N\" On_Command=\"N\" On_Timer=\"N\" Time=\"\" "
    "Position=\"5\" Number_Bytes=\"1\" ConvertFrom=\"None\" Mnemonic=\"old\"/></SNMP_Agent_Access>";

struct TypingCase
{
    const char *name;
    bool enterJumps; // the Enter option
    int startColumn; // on row 1
    const char *keys;
    std::map<int, QString> expected; // saved attributes of row 1, by column
};

std::ostream &operator<<(std::ostream &out, const TypingCase &c)
{
    return out << c.name;
}

const TypingCase TypingCases[] = {
    // Drop-down lists: the whole typed text picks the choice, and only leaving the cell commits.
    {"TwoDigitPositionTab", false, Position, "42\t", {{Position, "42"}, {NumBytes, "1"}}},
    {"TwoDigitPositionEnter", false, Position, "15\n", {{Position, "15"}}},
    {"TwoDigitPositionEnterJumps", true, Position, "15\n3\n", {{Position, "15"}, {NumBytes, "3"}}},
    {"ThreeDigitPosition", false, Position, "243\t", {{Position, "243"}}},
    {"SingleDigitPosition", false, Position, "7\t", {{Position, "7"}}},
    {"BackspaceTakesBackADigit", false, Position, "43\b2\t", {{Position, "42"}}},
    {"NoSuchPositionKeepsTheOldOne", false, Position, "999\t", {{Position, "5"}}},
    {"VersionByItsDigit", false, Version, "2\t", {{Version, "2"}}},
    {"TypeByFirstLetter", false, Type, "i\t", {{Type, "Int"}}},
    {"TypeByWholeNameInAnyCase", false, Type, "STRING\n", {{Type, "String"}}},
    {"ModeByFirstLetters", false, Mode, "tr\t", {{Mode, "Trap"}}},
    {"ConversionWithBlanks", false, ConvertFrom, "Float * 10\t", {{ConvertFrom, "Float * 10"}}},
    {"ConversionByItsStart", false, ConvertFrom, "float *\t", {{ConvertFrom, "Float * 10"}}},
    {"ConversionExactBeforeLonger", false, ConvertFrom, "float\n", {{ConvertFrom, "Float"}}},
    {"EscapeInADropDownKeepsTheCell", false, Position, "42\x1b", {{Position, "5"}}},
    // Community names: typing replaces the cell, and the suggestions never change what was typed.
    {"CommunityReplaced", false, Community, "Private\t", {{Community, "Private"}, {Oid, "1.3.6.1"}}},
    {"CommunityKeptAsTyped", false, Community, "pub\n", {{Community, "pub"}}},
    {"CommunityEnterMovesOneColumn",
     true,
     Community,
     "Private\n1.3.6.9\n",
     {{Community, "Private"}, {Oid, "1.3.6.9"}, {Type, "String"}}},
    {"CommunityOtherTextEnterMovesOneColumn",
     true,
     Community,
     "plant7\n1.3.6.9\n",
     {{Community, "plant7"}, {Oid, "1.3.6.9"}}},
    // Text cells.
    {"TextReplaced", false, Mnemonic, "Pump\t", {{Mnemonic, "Pump"}}},
    {"EscapeInATextCellKeepsIt", false, Mnemonic, "Pump\x1b", {{Mnemonic, "old"}}},
    {"TabGoesOnIntoTheNextCell", false, Oid, "1.3.6.2\tint\t", {{Oid, "1.3.6.2"}, {Type, "Int"}}},
    {"BacktabGoesBack",
     false,
     Type,
     "int\x7f"
     "1.3.6.3\n",
     {{Oid, "1.3.6.3"}, {Type, "Int"}}},
    // Check boxes.
    {"SpaceTicks", false, OnTimer, " ", {{OnTimer, "Y"}}},
    {"SpaceTwiceUnticks", false, OnChange, "  ", {{OnChange, "N"}}},
    // A whole rule, column by column, by Enter and by Tab.
    {"WholeRuleByEnter",
     true,
     IpAddress,
     "10.0.0.7\n2\nPrivate\n1.3.6.1.2.1.1.5.0\ni\ng\n\n \n1000\n42\n2\nf\nPump\n",
     {{IpAddress, "10.0.0.7"},
      {Version, "2"},
      {Community, "Private"},
      {Oid, "1.3.6.1.2.1.1.5.0"},
      {Type, "Int"},
      {Mode, "Get"},
      {OnChange, "N"},
      {OnTimer, "Y"},
      {Time, "1000"},
      {Position, "42"},
      {NumBytes, "2"},
      {ConvertFrom, "Float"},
      {Mnemonic, "Pump"}}},
    {"WholeRuleByTab",
     false,
     IpAddress,
     "10.0.0.8\t3\tsecret\t1.3.6.1.4\tstr\ts\t \t\t77\t12\t4\tfloat * 100\tValve\t",
     {{IpAddress, "10.0.0.8"},
      {Version, "3"},
      {Community, "secret"},
      {Oid, "1.3.6.1.4"},
      {Type, "String"},
      {Mode, "Set"},
      {OnChange, "Y"},
      {OnTimer, "N"},
      {Time, "77"},
      {Position, "12"},
      {NumBytes, "4"},
      {ConvertFrom, "Float * 100"},
      {Mnemonic, "Valve"}}},
};

class SnmpTypingTest : public ::testing::TestWithParam<TypingCase>, protected FakeServices
{
protected:
    void SetUp() override
    {
        state.catalog.useDefaultTexts();
        QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
        state.openConfiguration(QStringLiteral("Plant"));
        writeFileBytes(state.snmpManagerPath(), DisabledRow);
        dialog = std::make_unique<SnmpTableDialog>(state, services, nullptr);
    }
    void TearDown() override
    {
        if (dialog->isVisible())
            dialog->reject();
    }

    // Opens as the main window does and puts the current cell on row 1, `column`.
    void open(int column)
    {
        ASSERT_TRUE(dialog->prepareToShow());
        ASSERT_TRUE(showActive(*dialog));
        GridView *grid = widget<GridView>(*dialog, "grid");
        grid->setFocus();
        grid->setCurrentIndex(dialog->model().indexOf(1, column));
        ASSERT_EQ(QApplication::focusWidget(), grid);
    }
    void clickOk()
    {
        QTest::mouseClick(widget<PictureButton>(*dialog, "okButton"), Qt::LeftButton);
        QApplication::processEvents();
    }
    SnmpManagerDocument::Row savedRow()
    {
        const QVector<SnmpManagerDocument::Row> rows = SnmpManagerDocument::read(state.snmpManagerPath());
        return rows.value(0);
    }

    QTemporaryDir programFolder;
    ProgramState state{programFolder.path()};
    std::unique_ptr<SnmpTableDialog> dialog;
};

TEST_P(SnmpTypingTest, SavesWhatWasTyped)
{
    const TypingCase &c = GetParam();
    state.settings.jumpFieldTables = c.enterJumps;
    open(c.startColumn);
    const bool wholeRule = c.startColumn == IpAddress;
    if (wholeRule) {
        // Row 1 is ticked by the keyboard too, so the checks see the typed rule.
        widget<GridView>(*dialog, "grid")->setCurrentIndex(dialog->model().indexOf(1, Enable));
        typeKeys(QStringLiteral(" "));
        widget<GridView>(*dialog, "grid")->setCurrentIndex(dialog->model().indexOf(1, c.startColumn));
    }
    typeKeys(QString::fromUtf8(c.keys));
    ASSERT_TRUE(dialog->isVisible()) << "no key closed the editor";
    clickOk();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(dialog->isVisible());
    const SnmpManagerDocument::Row row = savedRow();
    for (const auto &[column, value] : c.expected) {
        EXPECT_EQ(row.values[column - 1].value_or(QStringLiteral("<absent>")), value)
            << SnmpColumns::attributeName(column).toStdString();
    }
    if (wholeRule) {
        EXPECT_EQ(row.values[Enable - 1], QStringLiteral("Y"));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SnmpTypingTest, ::testing::ValuesIn(TypingCases),
                         [](const ::testing::TestParamInfo<TypingCase> &info) { return info.param.name; });

} // namespace
