/*
 * Tests the dialogs that create and open a configuration, using an AppHarness that runs the whole
 * program with scripted prompts. The new-configuration tests feed names through each of three
 * confirming triggers. Refused names must raise only one error prompt and leave the disk and the
 * program state unchanged. Accepted names must return the typed name from createConfiguration and
 * leave a folder with a bin subfolder. The open-configuration tests check which folders are
 * listed, which row is preselected from the open configuration, that every showing reads the
 * folders again, and the layout and texts. A last test loads a language file and checks that both
 * dialogs relabel.
 */
#include "gui/AppHarness.h"
#include "gui/ModalDriver.h"
#include "support/WidgetLookup.h"

#include "core/program/Product.h"
#include "gui/config/NewConfigurationDialog.h"
#include "gui/config/OpenConfigurationDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = ScriptedPrompts::Kind;

// sendEvent delivers the press and release straight to the widget, so no focus or active window is
// needed. The text carries the character a line edit would insert.
void pressKey(QWidget *widget, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Collects the texts of every row in the list's own order, for whole-list comparisons.
QStringList items(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

class NewConfigurationDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog is shown without a modal loop. Tests that need createConfiguration's return
        // value run that loop themselves.
        program.start();
        dialog().show();
    }
    void TearDown() override { dialog().hide(); }
    // The harness's windows own the dialog and reuse it across showings, which is why TearDown
    // hides it rather than destroying it.
    NewConfigurationDialog &dialog() { return program.windows->newConfigurationDialog(); }
    // Lists every entry in the projects folder, hidden ones included, so any file or folder a
    // refused name left behind would change the list.
    QStringList projectEntries() const
    {
        return QDir(program.projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    AppHarness program;
};

// A named way of confirming the dialog. The name labels each failure message.
struct Trigger
{
    const char *name;
    std::function<void(NewConfigurationDialog &)> run;
};

// The OK button, and Return or keypad Enter pressed in the name field; both key presses carry a
// carriage return as their text.
const Trigger triggers[] = {
    {"OK button", [](NewConfigurationDialog &d) { widget<PictureButton>(d, "okButton")->click(); }},
    {"Enter key", [](NewConfigurationDialog &d) { pressKey(widget<QLineEdit>(d, "nameEdit"), Qt::Key_Return, "\r"); }},
    {"keypad Enter",
     [](NewConfigurationDialog &d) { pressKey(widget<QLineEdit>(d, "nameEdit"), Qt::Key_Enter, "\r"); }},
};

TEST_F(NewConfigurationDialogTest, RefusedNamesKeepTheDialogOpenWithTheTextAndNothingChanged)
{
    // An existing configuration for the duplicate-name cases, and a plain file called notes next
    // to it.
    program.makeConfiguration("Plant");
    writeFileBytes(program.projects() + "/notes", "plain file");
    // The expected message shows which check refused a name. The empty name gets the plain "not
    // valid" text. Plant, pLANT, "." and ".." match an existing entry ignoring case and get the
    // "already exists" text. notes is a plain file, and ../escape and sub\folder hold a path
    // separator; these get the plain text.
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
    // A snapshot taken before all 24 attempts (3 triggers by 8 names), compared once at the end.
    const QStringList before = projectEntries();
    for (const Trigger &trigger : triggers) {
        for (const Case &c : cases) {
            const std::string label = std::string(trigger.name) + " with \"" + c.name.toStdString() + "\"";
            // Each attempt starts with an empty prompt record and expects exactly one error
            // prompt.
            program.prompts.clear();
            program.prompts.expect(Kind::Error);
            widget<QLineEdit>(dialog(), "nameEdit")->setText(c.name);

            trigger.run(dialog());

            EXPECT_EQ(program.prompts.texts(), QStringList{c.message}) << label;
            EXPECT_TRUE(dialog().isVisible()) << label;
            // A result of 0 means the dialog was neither accepted nor rejected.
            EXPECT_EQ(dialog().result(), 0) << label;
            // The refused text stays in the field for the user to correct.
            EXPECT_EQ(widget<QLineEdit>(dialog(), "nameEdit")->text(), c.name) << label;
            EXPECT_FALSE(program.state.hasOpenConfiguration()) << label;
            EXPECT_EQ(program.state.settings.activeConfigurationName, "") << label;
        }
    }
    EXPECT_EQ(projectEntries(), before);
    // ../escape must not have made an escape folder in the harness folder.
    EXPECT_FALSE(QFileInfo::exists(program.dir.path() + "/escape"));
}

TEST_F(NewConfigurationDialogTest, EveryWayOfConfirmingCreatesTheConfigurationAndHandsBackItsName)
{
    for (const Trigger &trigger : triggers) {
        // The leading and trailing spaces belong to the name. The returned name and the created
        // folder both keep them.
        const QString name = QStringLiteral(" Plant %1 ").arg(trigger.name);
        // createConfiguration blocks in the dialog's own loop, so the typing and confirming are
        // queued to run once that loop starts. The lambda captures name and trigger by reference;
        // this holds because it runs before createConfiguration returns in this iteration. If the
        // trigger left the dialog open, reject ends the loop so the test cannot hang.
        QTimer::singleShot(0, &dialog(), [&] {
            widget<QLineEdit>(dialog(), "nameEdit")->setText(name);
            trigger.run(dialog());
            if (dialog().isVisible())
                dialog().reject();
        });

        const std::optional<QString> created = dialog().createConfiguration();

        EXPECT_EQ(created, std::optional<QString>(name)) << trigger.name;
        // A created configuration is a folder named after the name, with a bin subfolder inside.
        EXPECT_TRUE(QFileInfo(program.projects() + "/" + name + "/bin").isDir()) << trigger.name;
        EXPECT_FALSE(program.state.hasOpenConfiguration()) << "the main window opens it";
    }
    // None of the three accepted names raised any prompt.
    EXPECT_TRUE(program.prompts.shown().empty());
}

TEST_F(NewConfigurationDialogTest, OtherKeysAreLeftToTheField)
{
    widget<QLineEdit>(dialog(), "nameEdit")->clear();
    // A plain key with text goes into the field, and the dialog neither confirms nor closes.
    pressKey(widget<QLineEdit>(dialog(), "nameEdit"), Qt::Key_A, "a");
    EXPECT_EQ(widget<QLineEdit>(dialog(), "nameEdit")->text(), "a");
    EXPECT_TRUE(dialog().isVisible());
}

TEST_F(NewConfigurationDialogTest, EveryShowingEmptiesTheFieldAndFocusesIt)
{
    widget<QLineEdit>(dialog(), "nameEdit")->setText("left over");
    // Hiding and showing the same dialog again, without recreating it, clears the field and gives
    // it the focus.
    dialog().hide();
    dialog().show();
    EXPECT_EQ(widget<QLineEdit>(dialog(), "nameEdit")->text(), "");
    EXPECT_EQ(dialog().focusWidget(), widget<QLineEdit>(dialog(), "nameEdit"));
}

TEST_F(NewConfigurationDialogTest, LayoutAndTexts)
{
    EXPECT_EQ(dialog().size(), QSize(331, 162));
    // Equal minimum and maximum sizes make the dialog fixed at 331 by 162.
    EXPECT_EQ(dialog().minimumSize(), dialog().maximumSize());
    EXPECT_EQ(widget<QWidget>(dialog(), "titleBar")->geometry(), QRect(0, 0, 331, 69));
    EXPECT_EQ(widget<QWidget>(dialog(), "buttonBar")->geometry(), QRect(0, 122, 331, 40));
    EXPECT_EQ(widget<QLabel>(dialog(), "captionLabel")->pos(), QPoint(16, 70));
    EXPECT_EQ(widget<QLineEdit>(dialog(), "nameEdit")->pos(), QPoint(16, 94));
    EXPECT_EQ(widget<QLineEdit>(dialog(), "nameEdit")->width(), 297);
    // OK sits in the button bar, so the geometries below are relative to the bar, not to the
    // dialog.
    EXPECT_EQ(widget<PictureButton>(dialog(), "okButton")->parentWidget(), widget<QWidget>(dialog(), "buttonBar"));
    // Both buttons are 110 wide and 8 pixels apart (85 + 110 = 195, 203 - 195 = 8). Cancel ends at
    // 313, the same right edge as the name field (16 + 297 = 313), which leaves 18 pixels to the
    // dialog's edge.
    EXPECT_EQ(widget<PictureButton>(dialog(), "okButton")->geometry(), QRect(85, 6, 110, 28));
    EXPECT_EQ(widget<PictureButton>(dialog(), "cancelButton")->geometry(), QRect(203, 6, 110, 28));

    EXPECT_EQ(dialog().windowTitle(), "Create New Configuration");
    EXPECT_EQ(widget<QLabel>(dialog(), "productCodeLabel")->text(), Product::Code);
    EXPECT_EQ(widget<QLabel>(dialog(), "subtitleLabel")->text(), "Create New Configuration");
    EXPECT_EQ(widget<QLabel>(dialog(), "captionLabel")->text(), "Name of the new Configuration");
    EXPECT_EQ(widget<PictureButton>(dialog(), "okButton")->text(), "OK");
    EXPECT_EQ(widget<PictureButton>(dialog(), "cancelButton")->text(), "Cancel");
    EXPECT_EQ(widget<QLineEdit>(dialog(), "nameEdit")->toolTip(), "Insert here the name of new configuration");
    EXPECT_FALSE(widget<PictureButton>(dialog(), "okButton")->icon().isNull());
    EXPECT_FALSE(widget<PictureButton>(dialog(), "cancelButton")->icon().isNull());
}

class OpenConfigurationDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { program.start(); }
    void TearDown() override { dialog().hide(); }
    OpenConfigurationDialog &dialog() { return program.windows->openConfigurationDialog(); }
    // Hiding and showing again makes the dialog redo its on-show work: reading the list and making
    // the preselection.
    void showAfresh()
    {
        dialog().hide();
        dialog().show();
    }
    void openInState(const QString &name) { program.state.openConfiguration(name); }

    AppHarness program;
};

TEST_F(OpenConfigurationDialogTest, ListsTheConfigurationFoldersOnly)
{
    // .hidden and the plain file readme.txt are left out. The rest are sorted ignoring case:
    // Alpha, beta, Gamma.
    for (const char *name : {"beta", "Alpha", ".hidden", "Gamma"})
        program.makeConfiguration(name);
    writeFileBytes(program.projects() + "/readme.txt", "a plain file");

    showAfresh();

    EXPECT_EQ(items(widget<QListWidget>(dialog(), "configurationList")), (QStringList{"Alpha", "beta", "Gamma"}));
}

TEST_F(OpenConfigurationDialogTest, Preselection)
{
    for (const char *name : {"Alpha", "beta", "Gamma"})
        program.makeConfiguration(name);
    // what labels a case, open is the name passed to openConfiguration, and row is the expected
    // preselected row in the order Alpha, beta, Gamma. BETA matches beta ignoring case and picks
    // row 1. Delta has no folder and falls back to row 0.
    struct Case
    {
        const char *what;
        QString open; // empty: none
        int row;
    } cases[] = {
        {"none open: the first", "", 0},
        {"the open one", "Gamma", 2},
        {"the open one, letters a to z in any case", "BETA", 1},
        {"renamed outside the program: the first", "Delta", 0},
    };
    for (const Case &c : cases) {
        // openConfiguration is called even with the empty name, which the case table treats as
        // none open.
        program.state.openConfiguration(c.open);
        showAfresh();
        EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->currentRow(), c.row) << c.what;
        EXPECT_TRUE(widget<QListWidget>(dialog(), "configurationList")->item(c.row)->isSelected()) << c.what;
        // chosenName follows the selected row's text, so the BETA case hands back beta as it is
        // listed.
        EXPECT_EQ(dialog().chosenName(), widget<QListWidget>(dialog(), "configurationList")->item(c.row)->text())
            << c.what;
    }
}

TEST_F(OpenConfigurationDialogTest, EmptyStoreSelectsNothingAndOkReturnsAnEmptyName)
{
    program.makeConfiguration("Gone");
    openInState("Gone");
    showAfresh(); // chooses "Gone"
    // The folder disappears after it was chosen, so the next showing must not keep the old choice.
    ASSERT_TRUE(QDir(program.projects() + "/Gone").removeRecursively());
    showAfresh();
    // With no folders, no row is current (-1) and chosenName is empty.
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->count(), 0);
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->currentRow(), -1);
    EXPECT_EQ(dialog().chosenName(), "");
    // OK is still accepted and hands back the empty name.
    widget<PictureButton>(dialog(), "okButton")->click();
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_EQ(dialog().chosenName(), "");
}

TEST_F(OpenConfigurationDialogTest, ClickAndKeyboardSelectionSetTheName)
{
    for (const char *name : {"Alpha", "beta", "Gamma"})
        program.makeConfiguration(name);
    showAfresh();
    // Setting the current row, as a click does, updates chosenName at once.
    widget<QListWidget>(dialog(), "configurationList")->setCurrentRow(2);
    EXPECT_EQ(dialog().chosenName(), "Gamma");
    // With the focus on the list, Up moves from row 2 to row 1, so keyboard moves update the name
    // too.
    widget<QListWidget>(dialog(), "configurationList")->setFocus();
    pressKey(widget<QListWidget>(dialog(), "configurationList"), Qt::Key_Up);
    EXPECT_EQ(dialog().chosenName(), "beta");
    widget<PictureButton>(dialog(), "cancelButton")->click();
    EXPECT_EQ(dialog().result(), QDialog::Rejected);
}

TEST_F(OpenConfigurationDialogTest, EveryShowingReadsTheFoldersAgain)
{
    program.makeConfiguration("Alpha");
    showAfresh();
    EXPECT_EQ(items(widget<QListWidget>(dialog(), "configurationList")), QStringList{"Alpha"});
    // Between showings one folder is added and the listed one removed. The list then shows only
    // Beta and preselects it as the first row.
    program.makeConfiguration("Beta");
    ASSERT_TRUE(QDir(program.projects() + "/Alpha").removeRecursively());
    showAfresh();
    EXPECT_EQ(items(widget<QListWidget>(dialog(), "configurationList")), QStringList{"Beta"});
    EXPECT_EQ(dialog().chosenName(), "Beta");
}

TEST_F(OpenConfigurationDialogTest, LayoutTextsAndTheListGrowingWithTheWindow)
{
    showAfresh();
    EXPECT_EQ(dialog().size(), QSize(377, 351));
    // Unlike the new-configuration dialog, this one can be resized: its minimum width is below and
    // its maximum width above the starting 377.
    EXPECT_LT(dialog().minimumWidth(), 377);
    EXPECT_GT(dialog().maximumWidth(), 377); // sizeable
    EXPECT_EQ(widget<QWidget>(dialog(), "titleBar")->geometry(), QRect(0, 0, 377, 69));
    EXPECT_EQ(widget<QWidget>(dialog(), "buttonBar")->geometry(), QRect(0, 311, 377, 40));
    EXPECT_EQ(widget<QLabel>(dialog(), "captionLabel")->pos(), QPoint(16, 70));
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->pos(), QPoint(16, 94));
    EXPECT_EQ(widget<PictureButton>(dialog(), "okButton")->size(), QSize(110, 28));
    EXPECT_EQ(widget<PictureButton>(dialog(), "cancelButton")->size(), QSize(110, 28));
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->selectionMode(), QAbstractItemView::SingleSelection);

    // Measured before the resize: the list's geometry and each button's distance from the right
    // edge.
    const QRect list = widget<QListWidget>(dialog(), "configurationList")->geometry();
    const int okFromRight = 377 - widget<PictureButton>(dialog(), "okButton")->x();
    const int cancelFromRight = 377 - widget<PictureButton>(dialog(), "cancelButton")->x();
    EXPECT_LT(widget<PictureButton>(dialog(), "okButton")->geometry().right(),
              widget<PictureButton>(dialog(), "cancelButton")->x());
    // Growing by 143 by 129 pixels (520 - 377, 480 - 351). The list keeps its top-left at (16, 94)
    // and grows by exactly that much. The buttons keep their distance from the right edge. The
    // button bar moves down to 480 - 40 = 440 and stretches to 520 wide.
    dialog().resize(520, 480);
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->pos(), QPoint(16, 94));
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->width(), list.width() + 520 - 377);
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->height(), list.height() + 480 - 351);
    EXPECT_EQ(520 - widget<PictureButton>(dialog(), "okButton")->x(), okFromRight);
    EXPECT_EQ(520 - widget<PictureButton>(dialog(), "cancelButton")->x(), cancelFromRight);
    EXPECT_EQ(widget<QWidget>(dialog(), "buttonBar")->geometry(), QRect(0, 440, 520, 40));

    EXPECT_EQ(dialog().windowTitle(), "Open Configuration");
    EXPECT_EQ(widget<QLabel>(dialog(), "productCodeLabel")->text(), Product::Code);
    EXPECT_EQ(widget<QLabel>(dialog(), "subtitleLabel")->text(), "Open an Existing Configuration");
    EXPECT_EQ(widget<QLabel>(dialog(), "captionLabel")->text(), "List of Avaliable Configurations");
    EXPECT_EQ(widget<PictureButton>(dialog(), "okButton")->text(), "OK");
    EXPECT_EQ(widget<PictureButton>(dialog(), "cancelButton")->text(), "Cancel");
    EXPECT_EQ(widget<QListWidget>(dialog(), "configurationList")->toolTip(),
              "Select from this list the configuration to open");
    EXPECT_FALSE(widget<PictureButton>(dialog(), "okButton")->icon().isNull());
}

TEST(ConfigurationDialogsTest, TextsFollowALanguageChange)
{
    AppHarness program;
    program.start();
    // The file holds entries only for the texts checked below, one per CRLF-ended line.
    writeFileBytes(program.state.languageFolder() + "/Italiano.lng",
                   "STR 25 = Nuova configurazione\r\nSTR 27 = Nome della nuova configurazione\r\n"
                   "STR 35 = Configurazioni disponibili\r\nSTR 91 = Scegli la configurazione\r\n");
    program.state.settings.languageName = "Italiano";
    // loadLanguage receives the chosen name, and its return value is stored back as the language
    // name.
    program.state.settings.languageName =
        program.state.catalog.loadLanguage(program.state.languageFolder(), program.state.settings.languageName);
    // Applies the loaded texts to the dialogs that already exist; the checks read the same dialogs
    // again.
    program.windows->changeLanguage();

    EXPECT_EQ(program.windows->newConfigurationDialog().windowTitle(), "Nuova configurazione");
    EXPECT_EQ(widget<QLabel>(program.windows->newConfigurationDialog(), "captionLabel")->text(),
              "Nome della nuova configurazione");
    // The caption label is resized to fit its longer Italian text.
    EXPECT_EQ(widget<QLabel>(program.windows->newConfigurationDialog(), "captionLabel")->size(),
              widget<QLabel>(program.windows->newConfigurationDialog(), "captionLabel")->sizeHint());
    EXPECT_EQ(widget<QLabel>(program.windows->openConfigurationDialog(), "captionLabel")->text(),
              "Configurazioni disponibili");
    EXPECT_EQ(widget<QListWidget>(program.windows->openConfigurationDialog(), "configurationList")->toolTip(),
              "Scegli la configurazione");
    // The file has no entry for the subtitle, so it keeps the English text.
    EXPECT_EQ(widget<QLabel>(program.windows->openConfigurationDialog(), "subtitleLabel")->text(),
              "Open an Existing Configuration");
}

} // namespace
