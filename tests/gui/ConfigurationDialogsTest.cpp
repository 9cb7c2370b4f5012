/*
 * Drives the new-configuration and open-configuration dialogs of a started application harness by
 * calling their widgets directly. The new-project fixture shows its dialog in SetUp and hides it
 * in TearDown. Each case sets the name field, confirms through one of three triggers, and checks
 * the scripted prompts, the dialog's visibility and result, the application state and the projects
 * folder. The open fixture shows its dialog again, hiding it first, after preparing folders, and
 * checks the listing, the preselection, the selected name and the layout. A last test loads a
 * language file and checks that both dialogs' texts follow it.
 */
#include "AppHarness.h"
#include "ModalDriver.h"

#include "app/PictureButton.h"
#include "app/Product.h"
#include "config/UNew_Project.h"
#include "config/UOpenConf.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = ScriptedPrompts::Kind;

// Sends a press and a matching release with sendEvent, so the widget has handled the key before
// the function returns. The text carries the typed character, and both Enter keys use "\r".
void pressKey(QWidget *widget, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Collects row texts in display order, so a comparison with a literal list also checks the
// sorting.
QStringList items(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

class NewProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program.start();
        dialog().show();
    }
    void TearDown() override { dialog().hide(); }
    TFNew_Project &dialog() { return program.windows->newProject(); }
    // Lists every entry of the projects folder, hidden ones included but without . and .., so a
    // refused name that left even a hidden file or folder changes the list.
    QStringList projectEntries() const
    {
        return QDir(program.projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    AppHarness program;
};

// A named way of confirming the dialog. The name labels failure messages and run performs the
// confirmation on the dialog.
struct Trigger
{
    const char *name;
    std::function<void(TFNew_Project &)> run;
};

// Three ways the user can confirm: the OK button, and Return and keypad Enter typed into the name
// field.
const Trigger triggers[] = {
    {"OK button", [](TFNew_Project &d) { d.Btn_OK->click(); }},
    {"Enter key", [](TFNew_Project &d) { pressKey(d.E_New_Proj, Qt::Key_Return, "\r"); }},
    {"keypad Enter", [](TFNew_Project &d) { pressKey(d.E_New_Proj, Qt::Key_Enter, "\r"); }},
};

TEST_F(NewProjectTest, RefusedNamesKeepTheDialogOpenWithTheTextAndNothingChanged)
{
    // Sets up clashes: an existing configuration folder and a plain file in the projects folder.
    program.makeConfiguration("Plant");
    writeFileBytes(program.projects() + "/notes", "plain file");
    // Each refused name with the one error text it must raise. An empty name, the plain file's
    // name, a parent-folder path and a backslash get the plain message. The existing folder's name
    // in any letter case, and . and .., get the directory-exists message.
    struct Case
    {
        QString name;
        QString message;
    } cases[] = {
        {"", "Error! Name Project is not valid"},
        {"Plant", "Error! Name project is not valid because directory already exists"},
        {"pLANT", "Error! Name project is not valid because directory already exists"},
        {".", "Error! Name project is not valid because directory already exists"},
        {"..", "Error! Name project is not valid because directory already exists"},
        {"notes", "Error! Name project is not valid"},
        {"../escape", "Error! Name project is not valid"},
        {"sub\\folder", "Error! Name project is not valid"},
    };
    // Taken once before all 24 attempts (3 triggers times 8 names) and compared after the loops,
    // so no attempt may leave anything behind.
    const QStringList before = projectEntries();
    for (const Trigger &trigger : triggers) {
        for (const Case &c : cases) {
            const std::string label = std::string(trigger.name) + " with \"" + c.name.toStdString() + "\"";
            // Clears earlier prompts and scripts one error answer for this attempt, so texts()
            // holds only this attempt's message.
            program.prompts.clear();
            program.prompts.expect(Kind::Error);
            dialog().E_New_Proj->setText(c.name);

            trigger.run(dialog());

            EXPECT_EQ(program.prompts.texts(), QStringList{c.message}) << label;
            EXPECT_TRUE(dialog().isVisible()) << label;
            EXPECT_EQ(dialog().result(), 0) << label;
            // The typed text must survive the refusal, so the user can correct it.
            EXPECT_EQ(dialog().E_New_Proj->text(), c.name) << label;
            EXPECT_FALSE(program.state.hasOpenConfiguration()) << label;
            EXPECT_EQ(program.state.settings.ActiveConfigurationName, "") << label;
        }
    }
    EXPECT_EQ(projectEntries(), before);
    // Looks in the harness folder for an "escape" entry that the "../escape" name would have made
    // outside the projects folder.
    EXPECT_FALSE(QFileInfo::exists(program.dir.path() + "/escape"));
}

TEST_F(NewProjectTest, EveryWayOfConfirmingCreatesAndOpensTheConfiguration)
{
    for (const Trigger &trigger : triggers) {
        // Leading and trailing spaces are kept. For the OK trigger the name is " Plant OK button
        // ", and the folder, the active name and each path below must carry those spaces exactly
        // as typed.
        const QString name = QStringLiteral(" Plant %1 ").arg(trigger.name);
        // Shown again each round, because the previous round's confirmation hid it.
        dialog().show();
        dialog().E_New_Proj->setText(name);

        trigger.run(dialog());

        EXPECT_FALSE(dialog().isVisible()) << trigger.name;
        EXPECT_EQ(dialog().result(), QDialog::Accepted) << trigger.name;
        const QString folder = program.projects() + "/" + name;
        // A confirmed name creates the configuration folder with a bin subfolder inside it.
        EXPECT_TRUE(QFileInfo(folder + "/bin").isDir()) << trigger.name;
        EXPECT_EQ(program.state.settings.ActiveConfigurationName, name);
        EXPECT_EQ(program.state.ActiveConfigurationFolder, folder);
        EXPECT_EQ(program.state.ParGenPath, folder + "/ParGen.xml");
        EXPECT_EQ(program.state.SnmpManagerPath, folder + "/SNMP_Manager.xml");
    }
    // None of the three confirmations may raise any prompt.
    EXPECT_TRUE(program.prompts.shown().empty());
}

TEST_F(NewProjectTest, OtherKeysAreLeftToTheField)
{
    dialog().E_New_Proj->clear();
    // A plain letter typed into the field is inserted and leaves the dialog open, unlike Return
    // and Enter above.
    pressKey(dialog().E_New_Proj, Qt::Key_A, "a");
    EXPECT_EQ(dialog().E_New_Proj->text(), "a");
    EXPECT_TRUE(dialog().isVisible());
}

TEST_F(NewProjectTest, EveryShowingEmptiesTheFieldAndFocusesIt)
{
    dialog().E_New_Proj->setText("left over");
    // Hiding and then showing counts as a new showing, which must discard text left from the
    // earlier one.
    dialog().hide();
    dialog().show();
    EXPECT_EQ(dialog().E_New_Proj->text(), "");
    EXPECT_EQ(dialog().focusWidget(), dialog().E_New_Proj);
}

TEST_F(NewProjectTest, LayoutAndTexts)
{
    // Fixed size: the minimum equals the maximum. The button panel fills the bottom 40 pixels (122
    // + 40 = 162).
    EXPECT_EQ(dialog().size(), QSize(331, 162));
    EXPECT_EQ(dialog().minimumSize(), dialog().maximumSize());
    EXPECT_EQ(dialog().P_Title->geometry(), QRect(0, 0, 331, 69));
    EXPECT_EQ(dialog().P_Button->geometry(), QRect(0, 122, 331, 40));
    EXPECT_EQ(dialog().Label1->pos(), QPoint(16, 70));
    EXPECT_EQ(dialog().E_New_Proj->pos(), QPoint(16, 94));
    EXPECT_EQ(dialog().E_New_Proj->width(), 297);
    EXPECT_EQ(dialog().Btn_OK->parentWidget(), dialog().P_Button);
    // OK is a child of the button panel, so its coordinates are relative to the panel. Cancel sits
    // 8 pixels to the right of OK (85 + 110 + 8 = 203).
    EXPECT_EQ(dialog().Btn_OK->geometry(), QRect(85, 6, 110, 28));
    EXPECT_EQ(dialog().Btn_Cancel->geometry(), QRect(203, 6, 110, 28));

    EXPECT_EQ(dialog().windowTitle(), "Create New Configuration");
    EXPECT_EQ(dialog().L_SW_Code->text(), Product::Code);
    EXPECT_EQ(dialog().L_SW_Desc->text(), "Create New Configuration");
    EXPECT_EQ(dialog().Label1->text(), "Name of the new Configuration");
    EXPECT_EQ(dialog().Btn_OK->text(), "OK");
    EXPECT_EQ(dialog().Btn_Cancel->text(), "Cancel");
    EXPECT_EQ(dialog().E_New_Proj->toolTip(), "Insert here the name of new configuration");
    EXPECT_FALSE(dialog().Btn_OK->icon().isNull());
    EXPECT_FALSE(dialog().Btn_Cancel->icon().isNull());
}

class OpenConfTest : public ::testing::Test
{
protected:
    // Unlike the new-project fixture, the dialog is not shown here. Tests prepare folders first
    // and then call showAfresh.
    void SetUp() override { program.start(); }
    void TearDown() override { dialog().hide(); }
    TFOpenConf &dialog() { return program.windows->openConf(); }
    // Hides first so that even a dialog that is already visible gets a new showing, which is when
    // the list is read again, as EveryShowingReadsTheFoldersAgain checks.
    void showAfresh()
    {
        dialog().hide();
        dialog().show();
    }
    // Opens a configuration in the application state without going through a dialog. The named
    // folder need not exist, as the empty-store test relies on.
    void openInState(const QString &name) { program.state.openConfiguration(name); }

    AppHarness program;
};

TEST_F(OpenConfTest, ListsTheConfigurationFoldersOnly)
{
    // Mixed-case names plus a dot-prefixed folder. The expected list leaves out .hidden and
    // readme.txt and sorts ignoring case: Alpha, beta, Gamma.
    for (const char *name : {"beta", "Alpha", ".hidden", "Gamma"})
        program.makeConfiguration(name);
    writeFileBytes(program.projects() + "/readme.txt", "a plain file");

    showAfresh();

    EXPECT_EQ(items(dialog().ListBox1), (QStringList{"Alpha", "beta", "Gamma"}));
    EXPECT_EQ(dialog().SL, items(dialog().ListBox1));
}

TEST_F(OpenConfTest, Preselection)
{
    for (const char *name : {"Alpha", "beta", "Gamma"})
        program.makeConfiguration(name);
    // Each case gives the open folder and the row that must be current, selected and copied into
    // Name_Conf. With nothing open, row 0 is picked. Gamma is row 2. BETA matches beta at row 1
    // despite the case. A folder missing from the list falls back to row 0.
    struct Case
    {
        const char *what;
        QString openFolder; // empty: none open
        int row;
    } cases[] = {
        {"none open: the first", "", 0},
        {"the open one", program.projects() + "/Gamma", 2},
        {"the open one, letters a to z in any case", program.projects() + "/BETA", 1},
        {"renamed outside the program: the first", program.projects() + "/Delta", 0},
    };
    for (const Case &c : cases) {
        // Only the open folder changes between cases, and the dialog is reshown so it picks its
        // row anew.
        program.state.ActiveConfigurationFolder = c.openFolder;
        showAfresh();
        EXPECT_EQ(dialog().ListBox1->currentRow(), c.row) << c.what;
        EXPECT_TRUE(dialog().ListBox1->item(c.row)->isSelected()) << c.what;
        EXPECT_EQ(dialog().Name_Conf, dialog().ListBox1->item(c.row)->text()) << c.what;
    }
}

TEST_F(OpenConfTest, EmptyStoreSelectsNothingAndOkReturnsAnEmptyName)
{
    openInState("Gone"); // its folder does not exist
    // A stale name from an earlier use must be cleared by the showing itself, because the empty
    // list has no row to copy a name from.
    dialog().Name_Conf = "stale";
    showAfresh();
    EXPECT_EQ(dialog().ListBox1->count(), 0);
    EXPECT_EQ(dialog().ListBox1->currentRow(), -1);
    EXPECT_EQ(dialog().Name_Conf, "");
    // OK stays usable with no rows and accepts with the empty name.
    dialog().Btn_OK->click();
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_EQ(dialog().Name_Conf, "");
}

TEST_F(OpenConfTest, ClickAndKeyboardSelectionSetTheName)
{
    for (const char *name : {"Alpha", "beta", "Gamma"})
        program.makeConfiguration(name);
    showAfresh();
    // setCurrentRow stands in for a click. The name follows the current row at once, without OK.
    dialog().ListBox1->setCurrentRow(2);
    EXPECT_EQ(dialog().Name_Conf, "Gamma");
    dialog().ListBox1->setFocus();
    // Up arrow from row 2 moves to row 1, beta, and updates the name the same way.
    pressKey(dialog().ListBox1, Qt::Key_Up);
    EXPECT_EQ(dialog().Name_Conf, "beta");
    dialog().Btn_Cancel->click();
    EXPECT_EQ(dialog().result(), QDialog::Rejected);
}

TEST_F(OpenConfTest, EveryShowingReadsTheFoldersAgain)
{
    program.makeConfiguration("Alpha");
    showAfresh();
    EXPECT_EQ(items(dialog().ListBox1), QStringList{"Alpha"});
    // Changes made while the dialog is hidden: Beta is added and Alpha removed. The next showing
    // must list only Beta and select it.
    program.makeConfiguration("Beta");
    ASSERT_TRUE(QDir(program.projects() + "/Alpha").removeRecursively());
    showAfresh();
    EXPECT_EQ(items(dialog().ListBox1), QStringList{"Beta"});
    EXPECT_EQ(dialog().Name_Conf, "Beta");
}

TEST_F(OpenConfTest, LayoutTextsAndTheListGrowingWithTheWindow)
{
    showAfresh();
    EXPECT_EQ(dialog().size(), QSize(377, 351));
    // Sizeable in width, unlike the fixed new-project dialog.
    EXPECT_LT(dialog().minimumWidth(), 377);
    EXPECT_GT(dialog().maximumWidth(), 377); // sizeable
    EXPECT_EQ(dialog().P_Title->geometry(), QRect(0, 0, 377, 69));
    EXPECT_EQ(dialog().P_Button->geometry(), QRect(0, 311, 377, 40));
    EXPECT_EQ(dialog().Label1->pos(), QPoint(16, 70));
    EXPECT_EQ(dialog().ListBox1->pos(), QPoint(16, 94));
    EXPECT_EQ(dialog().Btn_OK->size(), QSize(110, 28));
    EXPECT_EQ(dialog().Btn_Cancel->size(), QSize(110, 28));
    EXPECT_EQ(dialog().ListBox1->selectionMode(), QAbstractItemView::SingleSelection);

    const QRect list = dialog().ListBox1->geometry();
    // Distances of the buttons from the right edge. They must stay the same after widening, so the
    // buttons remain anchored to the right.
    const int okFromRight = 377 - dialog().Btn_OK->x();
    const int cancelFromRight = 377 - dialog().Btn_Cancel->x();
    EXPECT_LT(dialog().Btn_OK->geometry().right(), dialog().Btn_Cancel->x());
    // Grows by 143 by 129 (520 − 377 and 480 − 351). The list keeps its top-left corner and grows
    // by the same amounts, and the button panel moves to 480 − 40 = 440.
    dialog().resize(520, 480);
    EXPECT_EQ(dialog().ListBox1->pos(), QPoint(16, 94));
    EXPECT_EQ(dialog().ListBox1->width(), list.width() + 520 - 377);
    EXPECT_EQ(dialog().ListBox1->height(), list.height() + 480 - 351);
    EXPECT_EQ(520 - dialog().Btn_OK->x(), okFromRight);
    EXPECT_EQ(520 - dialog().Btn_Cancel->x(), cancelFromRight);
    EXPECT_EQ(dialog().P_Button->geometry(), QRect(0, 440, 520, 40));

    EXPECT_EQ(dialog().windowTitle(), "Open Configuration");
    EXPECT_EQ(dialog().L_SW_Code->text(), Product::Code);
    EXPECT_EQ(dialog().L_SW_Desc->text(), "Open an Existing Configuration");
    EXPECT_EQ(dialog().Label1->text(), "List of Avaliable Configurations");
    EXPECT_EQ(dialog().Btn_OK->text(), "OK");
    EXPECT_EQ(dialog().Btn_Cancel->text(), "Cancel");
    EXPECT_EQ(dialog().ListBox1->toolTip(), "Select from this list the configuration to open");
    EXPECT_FALSE(dialog().Btn_OK->icon().isNull());
}

TEST(ConfigurationDialogs, TextsFollowALanguageChange)
{
    AppHarness program;
    program.start();
    // A language file with four entries in "STR n = text" form with CRLF line ends.
    writeFileBytes(program.state.LanguageFolder + "/Italiano.lng",
                   "STR 25 = Nuova configurazione\r\nSTR 27 = Nome della nuova configurazione\r\n"
                   "STR 35 = Configurazioni disponibili\r\nSTR 91 = Scegli la configurazione\r\n");
    program.state.settings.LanguageName = "Italiano";
    program.state.catalog.Load_Language(program.state.LanguageFolder, program.state.settings.LanguageName);
    // Change_Language on the windows object applies the loaded catalog to both dialogs.
    program.windows->Change_Language();

    EXPECT_EQ(program.windows->newProject().windowTitle(), "Nuova configurazione");
    EXPECT_EQ(program.windows->newProject().Label1->text(), "Nome della nuova configurazione");
    // The label is resized to its new text, so a longer translation is not clipped.
    EXPECT_EQ(program.windows->newProject().Label1->size(), program.windows->newProject().Label1->sizeHint());
    EXPECT_EQ(program.windows->openConf().Label1->text(), "Configurazioni disponibili");
    EXPECT_EQ(program.windows->openConf().ListBox1->toolTip(), "Scegli la configurazione");
    // The file has no entry for this description, so it keeps its English text.
    EXPECT_EQ(program.windows->openConf().L_SW_Desc->text(), "Open an Existing Configuration");
}

} // namespace
