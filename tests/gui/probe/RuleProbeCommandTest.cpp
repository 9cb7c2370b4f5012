/*
 * GUI tests that drive an SnmpTableDialog with real mouse and key events and check the probe runs
 * it starts. The fixture builds a ProgramState in a temporary folder, opens a "Plant"
 * configuration, puts a FakeSnmpProbe into the dialog's probe command and shows the dialog, so
 * each test starts with an active window. Helpers write rules into grid rows, select rows by
 * clicking their Oid cells, and wait for the ProbeWindow run to end. Errors and questions go to
 * the scripted prompts from FakeServices, which answer and record them without blocking.
 */
#include "gui/probe/RuleProbeCommand.h"
#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/seams/Services.h"
#include "core/snmp/SnmpColumns.h"
#include "gui/probe/ProbeWindow.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "support/FakeEchoClient.h"
#include "support/FakeServices.h"
#include "support/FakeSnmpProbe.h"
#include "support/HttpDoubles.h"
#include "support/RecordingProgramRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/WidgetLookup.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace SnmpColumns;

class RuleProbeCommandTest : public ::testing::Test, protected FakeServices
{
protected:
    // programFolder is declared before state, so the temporary folder already exists when its path
    // is handed to ProgramState.
    RuleProbeCommandTest() : state(programFolder.path())
    {
        state.catalog.useDefaultTexts();
        // The configuration folder is created on disk before openConfiguration is asked to open
        // it.
        QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
        state.openConfiguration(QStringLiteral("Plant"));
        dialog = std::make_unique<SnmpTableDialog>(state, services, nullptr);
        // The fake probe is installed before prepareToShow, so any run started from the dialog
        // asks the fake instead of a real agent.
        dialog->probeCommand().setProbe(probe);
        EXPECT_TRUE(dialog->prepareToShow());
        dialog->show();
        dialog->activateWindow();
        // Waiting until the dialog is active lets the later QTest clicks and key presses reach its
        // widgets.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    ~RuleProbeCommandTest() override
    {
        // window() stays null when a test never started a run, so only an existing ProbeWindow is
        // closed.
        if (ProbeWindow *window = dialog->probeCommand().window())
            window->close();
    }

    // The six values go into consecutive columns starting at IpAddress, so this relies on that
    // column order: the OID at index 3, for example, lands in IpAddress + 3. rowsChanged then
    // tells the model that the row was edited directly in the table.
    void setRule(int row, const QString &version, const QString &oid, const QString &mode)
    {
        const QStringList values = {"127.0.0.1", version, "public", oid, "Int", mode};
        for (int i = 0; i < values.size(); ++i)
            dialog->table().setCell(row, IpAddress + i, values[i]);
        dialog->table().setCell(row, NumBytes, QStringLiteral("1"));
        dialog->model().rowsChanged(row, row);
    }
    QPoint cellCentre(int row, int column)
    {
        // The point comes from the view's visual rectangle for the model index, so a click there
        // hits that cell in the current layout.
        return widget<GridView>(*dialog, "grid")->visualRect(dialog->model().indexOf(row, column)).center();
    }
    void selectRows(int first, int last)
    {
        QWidget *viewport = widget<GridView>(*dialog, "grid")->viewport();
        // A plain click on the first row followed by a Shift-click on the last selects the whole
        // range in between.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cellCentre(first, Oid));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, cellCentre(last, Oid));
    }
    ProbeWindow *finishedWindow()
    {
        ProbeWindow *window = dialog->probeCommand().window();
        if (!window)
            return nullptr;
        // The run is given up to 5000 ms to finish; on timeout the expectation fails but the
        // window is still returned.
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isRunning(); }, 5000));
        return window;
    }

    QTemporaryDir programFolder;
    ProgramState state;
    FakeSnmpProbe probe;
    std::unique_ptr<SnmpTableDialog> dialog;
};

TEST_F(RuleProbeCommandTest, F5TestsTheSelectedRowsAndShowsEachVerdict)
{
    setRule(1, "2", "1.3.6.1.2.1.1.7.0", "Get");
    setRule(2, "3", "1.3.6.1.2.1.1.7.0", "Get");
    setRule(3, "2", "1.3.6.1.2.1.2.2.1.10.3", "Get");
    setRule(4, "2", "1.3.6.1.2.1.1.7.0", "Get");
    ProbeResult answered;
    answered.status = ProbeStatus::Answered;
    answered.value = QStringLiteral("72");
    answered.snmpType = QStringLiteral("INTEGER");
    answered.roundTripMs = 3;
    probe.answers[1] = answered;
    ProbeResult notTestable;
    notTestable.status = ProbeStatus::NotTestable;
    probe.answers[2] = notTestable;
    ProbeResult wide = answered;
    wide.value = QStringLiteral("4000000000");
    wide.snmpType = QStringLiteral("Counter32");
    wide.findings = {ProbeFinding::IntegerTooWide};
    probe.answers[3] = wide;

    selectRows(1, 3);
    QTest::keyClick(widget<GridView>(*dialog, "grid")->viewport(), Qt::Key_F5);
    ProbeWindow *window = finishedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(probe.askedRows(), (QVector<int>{1, 2, 3}));
    ASSERT_EQ(window->lineCount(), 3);
    EXPECT_EQ(window->lineText(0, ProbeWindow::ValueColumn), QStringLiteral("72"));
    EXPECT_EQ(window->lineText(0, ProbeWindow::ResultColumn), state.text(Msg::ProbeAnswered));
    EXPECT_EQ(window->lineText(0, ProbeWindow::TimeColumn), QStringLiteral("3"));
    // The OID cell shows the number followed by its MIB name in parentheses.
    EXPECT_EQ(window->lineText(0, ProbeWindow::OidColumn),
              QStringLiteral("1.3.6.1.2.1.1.7.0 (SNMPv2-MIB::sysServices.0)"));
    EXPECT_EQ(window->lineText(1, ProbeWindow::ResultColumn), state.text(Msg::ProbeNotTestable));
    EXPECT_EQ(window->lineText(2, ProbeWindow::FindingsColumn), state.text(Msg::ProbeIntegerTooWide));
    EXPECT_EQ(window->lineText(2, ProbeWindow::TypeColumn), QStringLiteral("Counter32"));
    // A run made only of Get rules must not raise any prompt.
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(RuleProbeCommandTest, TheButtonStartsARunThatCancelStops)
{
    setRule(1, "2", "1.3.6.1.2.1.1.7.0", "Get");
    setRule(2, "1", "1.3.6.1.2.1.1.5.0", "Get");
    // holdUntilCancelled keeps the fake probe from answering, so the run can only end through the
    // cancel button.
    probe.holdUntilCancelled = true;
    selectRows(1, 2);
    auto *button = dialog->findChild<QToolButton *>(QStringLiteral("probeButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), state.text(Msg::ProbeCommand));
    QTest::mouseClick(button, Qt::LeftButton);
    ProbeWindow *window = dialog->probeCommand().window();
    ASSERT_NE(window, nullptr);
    // The run goes on while the event loop turns: the window answers in the meantime.
    QTest::qWait(50);
    EXPECT_TRUE(window->isRunning());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("probeCancel")), Qt::LeftButton);
    ASSERT_EQ(finishedWindow(), window);
    // Both selected rules were still waiting, so each line ends up showing the cancelled verdict.
    for (int line = 0; line < 2; ++line)
        EXPECT_EQ(window->lineText(line, ProbeWindow::ResultColumn), state.text(Msg::ProbeCancelled));
}

// The first row is a Get rule and the second a Set rule; the fake's setAnswer is what a Set that
// goes out reports back.
TEST_F(RuleProbeCommandTest, ASetGoesOutOnlyAfterAQuestionNamingAgentOidAndValue)
{
    setRule(1, "2", "1.3.6.1.2.1.1.7.0", "Get");
    setRule(2, "2", "1.3.6.1.2.1.1.6.0", "Set");
    probe.setAnswer.status = ProbeStatus::Answered;
    probe.setAnswer.value = QStringLiteral("42");
    probe.setAnswer.snmpType = QStringLiteral("INTEGER");
    selectRows(1, 2);
    QTest::keyClick(widget<GridView>(*dialog, "grid")->viewport(), Qt::Key_F5);
    ProbeWindow *window = finishedWindow();
    ASSERT_NE(window, nullptr);
    auto *results = window->findChild<QTableWidget *>(QStringLiteral("probeResults"));
    auto *value = window->findChild<QLineEdit *>(QStringLiteral("probeValue"));
    auto *setButton = window->findChild<QPushButton *>(QStringLiteral("probeSetValue"));
    // Clicking the first column of a result line makes it the line that the Set button acts on.
    const auto clickLine = [results](int line) {
        QTest::mouseClick(results->viewport(), Qt::LeftButton, Qt::NoModifier,
                          results->visualRect(results->model()->index(line, 0)).center());
    };
    // The value is typed once and used by all three clicks on the Set button below.
    QTest::keyClicks(value, QStringLiteral("42"));

    // A Get rule is not written to.
    clickLine(0);
    prompts.expect(ScriptedPrompts::Kind::Error);
    QTest::mouseClick(setButton, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(ScriptedPrompts::Kind::Error).last(), state.text(Msg::ProbeSetNeedsSetRule));

    clickLine(1);
    // The question is declined, so no Set may reach the probe, yet its text must still name the
    // agent with port 161 and version, the OID and the value.
    prompts.expectQuestion(false);
    QTest::mouseClick(setButton, Qt::LeftButton);
    EXPECT_TRUE(probe.sets().isEmpty());
    const QString question = prompts.texts(ScriptedPrompts::Kind::Question).last();
    EXPECT_TRUE(question.contains(QStringLiteral("127.0.0.1:161 v2"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("1.3.6.1.2.1.1.6.0")));
    EXPECT_TRUE(question.contains(QStringLiteral("42")));

    // Accepted this time: exactly one Set goes out, for row 2 with "42", and the line's value
    // column shows the answer.
    prompts.expectQuestion(true);
    QTest::mouseClick(setButton, Qt::LeftButton);
    finishedWindow();
    ASSERT_EQ(probe.sets().size(), 1);
    EXPECT_EQ(probe.sets().first().first.row, 2);
    EXPECT_EQ(probe.sets().first().second, QStringLiteral("42"));
    EXPECT_EQ(window->lineText(1, ProbeWindow::ValueColumn), QStringLiteral("42"));
    EXPECT_TRUE(prompts.allExpectedShown());
}

// A name typed into the Oid column is stored as its numeric OID, and the name comes back as that
// cell's tooltip.
TEST_F(RuleProbeCommandTest, AnOidNameTypedIntoTheGridIsKeptAsItsNumberAndShownAsATip)
{
    GridView *grid = widget<GridView>(*dialog, "grid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(1, Oid));
    // F2 opens the cell editor, which then holds the focus and is found through
    // QApplication::focusWidget.
    QTest::keyClick(grid->viewport(), Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("IF-MIB::ifInOctets.3"));
    // Tab commits the editor, and the model converts the name to its number.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(dialog->table().cell(1, Oid), QStringLiteral("1.3.6.1.2.1.2.2.1.10.3"));
    EXPECT_EQ(dialog->model().indexOf(1, Oid).data(Qt::ToolTipRole).toString(), QStringLiteral("IF-MIB::ifInOctets.3"));
    // Other columns keep what is typed, and a number without a name has no tip.
    dialog->model().setData(dialog->model().indexOf(1, Mnemonic), QStringLiteral("ifInOctets.3"), Qt::EditRole);
    EXPECT_EQ(dialog->table().cell(1, Mnemonic), QStringLiteral("ifInOctets.3"));
    dialog->model().setData(dialog->model().indexOf(2, Oid), QStringLiteral("1.3.6.1.4.1.9"), Qt::EditRole);
    // A number with no known name returns an invalid tooltip variant rather than an empty string.
    EXPECT_FALSE(dialog->model().indexOf(2, Oid).data(Qt::ToolTipRole).isValid());
}

} // namespace
