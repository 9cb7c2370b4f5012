/*
 * Tests the open-configuration dialog's duplicate, rename and remove commands, and how the main
 * window follows what they do. Each test starts from an AppHarness holding two configurations,
 * Alpha and Plant, where only Plant holds a ParGen.xml. program.prompts is told beforehand which
 * message prompts will appear and how each question is answered. A ModalDriver acts inside each
 * modal dialog as it opens, taking its queued actions one after another. A test picks a row,
 * clicks or presses keys, and then checks the disk, the list and the dialog's chosen name.
 */
#include "gui/AppHarness.h"
#include "gui/ModalDriver.h"
#include "support/WidgetLookup.h"

#include "core/lang/Msg.h"
#include "gui/config/OpenConfigurationDialog.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/PictureButton.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

// Returns the item texts in row order, so a whole list can be compared in one step; an empty list
// gives an empty QStringList.
QStringList items(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

// The user of the name dialog: types a name over the proposal and presses Enter.
ModalDriver::Action typeName(const QString &name)
{
    // The name is captured by value because the action runs later, when the dialog opens. Ctrl+A
    // selects the proposed name so the typed text replaces it instead of being added to it.
    return [name](QDialog &dialog) {
        auto *field = dialog.findChild<QLineEdit *>("name");
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

// Plant's ParGen.xml holds known bytes, so a copy, rename or move can be checked by reading the
// same bytes at the new place.
class ManageConfigurationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"Alpha", "Plant"})
            program.makeConfiguration(name);
        // This is written before start(), so the file already exists when the program first reads
        // the projects folder.
        writeFileBytes(program.projects() + "/Plant/ParGen.xml", "<Par_Gen/>");
        program.start();
    }
    void TearDown() override { dialog().hide(); }
    OpenConfigurationDialog &dialog() { return program.windows->openConfigurationDialog(); }
    MainWindow &mainWindow() { return program.windows->main(); }
    // Hiding first makes every call a fresh show, even when the dialog is already visible. Row 0
    // is Alpha and row 1 is Plant. Focus goes to the list so the keyboard shortcuts (Ctrl+D, F2,
    // Delete, Return) reach it.
    void showWithSelected(int row)
    {
        dialog().hide();
        dialog().show();
        widget<QListWidget>(dialog(), "configurationList")->setCurrentRow(row);
        widget<QListWidget>(dialog(), "configurationList")->setFocus();
    }

    AppHarness program;
};

// The first name, alpha, differs from Alpha only in case. It is still refused with exactly one
// Error prompt, the name dialog asks again, and the second name, Plant copy, is taken.
TEST_F(ManageConfigurationsTest, DuplicateAsksForANameUntilOneIsFreeAndSelectsTheCopy)
{
    showWithSelected(1);
    program.prompts.expect(Kind::Error);
    ModalDriver user;
    user.expect(typeName("alpha")).expect(typeName("Plant copy"));
    QTest::mouseClick(widget<PictureButton>(dialog(), "duplicateButton"), Qt::LeftButton);

    EXPECT_EQ(program.prompts.texts(Kind::Error),
              QStringList{"Error! Name project is not valid because directory already exists"});
    EXPECT_EQ(readFileBytes(program.projects() + "/Plant copy/ParGen.xml"), "<Par_Gen/>");
    // The copy is added to the list after Plant and becomes the chosen entry.
    EXPECT_EQ(items(widget<QListWidget>(dialog(), "configurationList")), (QStringList{"Alpha", "Plant", "Plant copy"}));
    EXPECT_EQ(dialog().chosenName(), "Plant copy");
}

TEST_F(ManageConfigurationsTest, CancelledNameChangesNothing)
{
    showWithSelected(1);
    ModalDriver user;
    user.expectAndCancel();
    // Ctrl+D on the list starts a duplicate. Cancelling the name dialog must leave only the two
    // original entries, hidden ones included, so no partly made folder stays behind.
    QTest::keyClick(widget<QListWidget>(dialog(), "configurationList"), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(QDir(program.projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Alpha", "Plant"}));
}

// The open button shows the dialog modally, so the first queued action runs inside it. F2 there
// opens the name dialog, which the second action answers with North. The list already shows North
// when F2 returns.
TEST_F(ManageConfigurationsTest, RenamingTheOpenConfigurationTakesTheMainWindowAlong)
{
    program.state.openConfiguration("Plant");
    mainWindow().showConfigurationLines();
    ModalDriver user;
    user.expect([](QDialog &opened) {
        auto &open = static_cast<OpenConfigurationDialog &>(opened);
        widget<QListWidget>(open, "configurationList")->setFocus();
        // The dialog opened from the main window preselects the configuration that is currently
        // open.
        ASSERT_EQ(widget<QListWidget>(open, "configurationList")->currentItem()->text(), "Plant");
        QTest::keyClick(widget<QListWidget>(open, "configurationList"), Qt::Key_F2);
        EXPECT_EQ(items(widget<QListWidget>(open, "configurationList")), (QStringList{"Alpha", "North"}));
        widget<PictureButton>(open, "cancelButton")->click();
    });
    user.expect(typeName("North"));
    QTest::mouseClick(widget<PictureButton>(mainWindow(), "openButton"), Qt::LeftButton);

    EXPECT_TRUE(QFileInfo(program.projects() + "/North/ParGen.xml").isFile());
    EXPECT_EQ(program.state.settings.activeConfigurationName, "North");
    EXPECT_EQ(program.state.parGenPath(), program.projects() + "/North/ParGen.xml");
    EXPECT_EQ(widget<QLabel>(mainWindow(), "configurationNameLabel")->text(), "North");
}

// The first Delete is answered no and must leave the list unchanged. The remove button, answered
// yes, then moves Plant into .trash with its file intact, and the selection falls back to Alpha.
TEST_F(ManageConfigurationsTest, RemoveAsksFirstAndMovesToTheTrash)
{
    program.state.openConfiguration("Plant");
    showWithSelected(1);
    program.prompts.expectQuestion(false);
    QTest::keyClick(widget<QListWidget>(dialog(), "configurationList"), Qt::Key_Delete);
    EXPECT_EQ(items(widget<QListWidget>(dialog(), "configurationList")), (QStringList{"Alpha", "Plant"}));

    program.prompts.expectQuestion(true);
    QTest::mouseClick(widget<PictureButton>(dialog(), "removeButton"), Qt::LeftButton);
    EXPECT_EQ(program.prompts.texts(Kind::Question).last(),
              "Move the configuration Plant to the folder PROJECTS/.trash?");
    EXPECT_EQ(readFileBytes(program.projects() + "/.trash/Plant/ParGen.xml"), "<Par_Gen/>");
    EXPECT_EQ(items(widget<QListWidget>(dialog(), "configurationList")), QStringList{"Alpha"});
    EXPECT_EQ(dialog().chosenName(), "Alpha");
}

// The open configuration is removed from inside the dialog the main window opened. After the
// dialog is cancelled, the main window must show no configuration and the NoConfigurationOpen
// caption.
TEST_F(ManageConfigurationsTest, RemovingTheOpenConfigurationClosesItInTheMainWindow)
{
    program.state.openConfiguration("Plant");
    program.prompts.expectQuestion(true);
    ModalDriver user;
    user.expect([](QDialog &opened) {
        auto &open = static_cast<OpenConfigurationDialog &>(opened);
        widget<QListWidget>(open, "configurationList")->setFocus();
        QTest::keyClick(widget<QListWidget>(open, "configurationList"), Qt::Key_Delete);
        widget<PictureButton>(open, "cancelButton")->click();
    });
    QTest::mouseClick(widget<PictureButton>(mainWindow(), "openButton"), Qt::LeftButton);
    EXPECT_FALSE(program.state.hasOpenConfiguration());
    EXPECT_EQ(widget<QLabel>(mainWindow(), "configurationCaption")->text(),
              program.state.text(Msg::NoConfigurationOpen));
}

TEST_F(ManageConfigurationsTest, AFailingDiskLeavesTheConfigurationAndNamesTheFolder)
{
    // A plain file named .trash takes the place where the trash folder would go, so the move has
    // to fail.
    writeFileBytes(program.projects() + "/.trash", "in the way");
    showWithSelected(1);
    program.prompts.expectQuestion(true).expect(Kind::Failure);
    QTest::keyClick(widget<QListWidget>(dialog(), "configurationList"), Qt::Key_Delete);
    const QStringList failures = program.prompts.texts(Kind::Failure);
    ASSERT_EQ(failures.size(), 1);
    // The failure text must name the folder with the platform's native separators.
    EXPECT_TRUE(failures[0].contains(QDir::toNativeSeparators(program.projects() + "/.trash")))
        << failures[0].toStdString();
    EXPECT_TRUE(QFileInfo(program.projects() + "/Plant/ParGen.xml").isFile());
    EXPECT_EQ(items(widget<QListWidget>(dialog(), "configurationList")), (QStringList{"Alpha", "Plant"}));
}

TEST_F(ManageConfigurationsTest, DoubleClickAndEnterOpenAnEntry)
{
    showWithSelected(0);
    QListWidget *list = widget<QListWidget>(dialog(), "configurationList");
    const QRect second = list->visualItemRect(list->item(1));
    // A double click as the system delivers it: a click, then the second press as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_EQ(dialog().chosenName(), "Plant");

    showWithSelected(0);
    // The double click left the result at Accepted. Resetting it to Rejected proves that Return
    // accepts on its own.
    dialog().setResult(QDialog::Rejected);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_EQ(dialog().chosenName(), "Alpha");
}

TEST_F(ManageConfigurationsTest, TheDocumentedButtonsKeepTheirPlaceBesideTheCommands)
{
    showWithSelected(0);
    // geometry().right() is the last pixel column, so a button whose right edge is 18 px in from
    // the dialog's right edge ends at width - 18 - 1.
    EXPECT_EQ(widget<PictureButton>(dialog(), "cancelButton")->geometry().right(), dialog().width() - 18 - 1);
    for (PictureButton *command :
         {widget<PictureButton>(dialog(), "duplicateButton"), widget<PictureButton>(dialog(), "renameButton"),
          widget<PictureButton>(dialog(), "removeButton")}) {
        EXPECT_FALSE(command->geometry().intersects(widget<PictureButton>(dialog(), "okButton")->geometry()));
        EXPECT_FALSE(command->toolTip().isEmpty());
    }
    EXPECT_EQ(widget<PictureButton>(dialog(), "renameButton")->toolTip(), "Rename");
}

TEST_F(ManageConfigurationsTest, TheMainWindowSavesTheReportWhereTheUserChooses)
{
    const QString pdf = program.projects() + "/report";
    const QString html = program.projects() + "/report.html";
    program.prompts.expect(Kind::Error);
    QTest::mouseClick(widget<PictureButton>(mainWindow(), "reportButton"), Qt::LeftButton);
    EXPECT_EQ(program.prompts.texts(Kind::Error), QStringList{program.state.text(Msg::ProjectNotValid)});

    program.state.openConfiguration("Plant");
    program.prompts.expect(Kind::SaveFileName, pdf).expect(Kind::SaveFileName, html);
    QTest::mouseClick(widget<PictureButton>(mainWindow(), "reportButton"), Qt::LeftButton);
    QTest::mouseClick(widget<PictureButton>(mainWindow(), "reportButton"), Qt::LeftButton);
    EXPECT_TRUE(readFileBytes(pdf + ".pdf").startsWith("%PDF"));
    EXPECT_TRUE(readFileBytes(html).contains("Commissioning Report: Plant"));
    // This confirms that both queued save prompts were used, so neither click was skipped.
    EXPECT_TRUE(program.prompts.allExpectedShown());
    EXPECT_FALSE(widget<PictureButton>(mainWindow(), "reportButton")
                     ->geometry()
                     .intersects(widget<PictureButton>(mainWindow(), "updateDeviceButton")->geometry()));
}

} // namespace
