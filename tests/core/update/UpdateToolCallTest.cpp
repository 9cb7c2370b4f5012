/*
 * Tests UpdateToolCall, which builds the command for the update tool from the program state, a
 * device address and four options. The command comes in two forms: argumentLine is one text with
 * each path in double quotes, and arguments is a list of eight items with the paths unquoted. The
 * order is address, the fixed number 2007, four option words and two paths: the simulation file
 * under the root's MASTER folder and the open configuration's bin/bank.bin. programPath gives
 * where the tool sits under the root folder.
 */
#include "core/update/UpdateToolCall.h"
#include "core/program/ProgramState.h"

#include <gtest/gtest.h>

namespace {

// The root folder and the open configuration are what the two paths in the command are built from.
ProgramState plantState()
{
    ProgramState state(QStringLiteral("/opt/Cfg"));
    state.openConfiguration(QStringLiteral("Plant1"));
    return state;
}

TEST(UpdateToolCallTest, AllOptionsGiveTheFullLine)
{
    // UpdateOptions{} ticks all four options, so all four words appear as FW FR PW PR.
    const UpdateToolCall call = UpdateToolCall::make(plantState(), QStringLiteral("192.168.2.205"), UpdateOptions{});
    EXPECT_EQ(call.argumentLine(), QStringLiteral("192.168.2.205 2007 FW FR PW PR \"/opt/Cfg/MASTER/sim40213.sim\" "
                                                  "\"/opt/Cfg/PROJECTS/Plant1/bin/bank.bin\""));
    EXPECT_EQ(call.arguments(), QStringList({"192.168.2.205", "2007", "FW", "FR", "PW", "PR",
                                             "/opt/Cfg/MASTER/sim40213.sim", "/opt/Cfg/PROJECTS/Plant1/bin/bank.bin"}));
    EXPECT_EQ(UpdateToolCall::programPath(plantState()), QStringLiteral("/opt/Cfg/TCP_40213_Update.exe"));
}

TEST(UpdateToolCallTest, UncheckedOptionsKeepTheirPlaceAsNo)
{
    struct Case
    {
        UpdateOptions options;
        const char *words;
    };
    // The options are listed in the same order as the words; an unticked one gives NO, so each
    // word stays in its place.
    const Case cases[] = {
        {{false, false, true, false}, "NO NO PW NO"},
        {{true, false, false, false}, "FW NO NO NO"},
        {{false, true, false, true}, "NO FR NO PR"},
        {{false, false, false, false}, "NO NO NO NO"},
    };
    for (const Case &c : cases) {
        const UpdateToolCall call = UpdateToolCall::make(plantState(), QStringLiteral("10.0.0.1"), c.options);
        const QString words = QString::fromLatin1(c.words);
        EXPECT_EQ(call.argumentLine(), QStringLiteral("10.0.0.1 2007 ") + words +
                                           QStringLiteral(" \"/opt/Cfg/MASTER/sim40213.sim\" "
                                                          "\"/opt/Cfg/PROJECTS/Plant1/bin/bank.bin\""));
        // Items 2 to 5 of the list are the four option words.
        EXPECT_EQ(call.arguments().mid(2, 4), words.split(QLatin1Char(' ')));
    }
}

TEST(UpdateToolCallTest, AddressGoesAsTypedAndStaysOneArgument)
{
    // The address is not checked or trimmed; quotes, blanks and shell signs stay inside the first
    // item, so the list always has eight items.
    for (const char *typed : {"010.1.2.3", "10 .1. 2.3", "1.2.3.4\" \"/etc/passwd", "$(reboot).;.|.&"}) {
        const QString address = QString::fromUtf8(typed);
        const UpdateToolCall call = UpdateToolCall::make(plantState(), address, UpdateOptions{});
        // In the one-line form the address goes in as typed, without added quotes.
        EXPECT_TRUE(call.argumentLine().startsWith(address + QStringLiteral(" 2007 FW "))) << typed;
        ASSERT_EQ(call.arguments().size(), 8) << typed;
        EXPECT_EQ(call.arguments().first(), address) << typed;
    }
}

TEST(UpdateToolCallTest, PathsWithBlanksStayWholeInBothForms)
{
    // Blanks in both the root and the configuration name show that each path stays one item in the
    // list and one quoted text in the line.
    ProgramState state(QStringLiteral("/home/user/My Tools/Cfg"));
    state.openConfiguration(QStringLiteral("Plant A"));
    const UpdateToolCall call = UpdateToolCall::make(state, QStringLiteral("1.2.3.4"), UpdateOptions{});
    EXPECT_TRUE(call.argumentLine().endsWith(QStringLiteral(
        " \"/home/user/My Tools/Cfg/MASTER/sim40213.sim\" \"/home/user/My Tools/Cfg/PROJECTS/Plant A/bin/bank.bin\"")));
    EXPECT_EQ(call.arguments().at(6), QStringLiteral("/home/user/My Tools/Cfg/MASTER/sim40213.sim"));
    EXPECT_EQ(call.arguments().at(7), QStringLiteral("/home/user/My Tools/Cfg/PROJECTS/Plant A/bin/bank.bin"));
}

} // namespace
