/*
 * Runs end-to-end workflows through the main window's button handler. A modal driver answers each
 * dialog the handler opens, and scripted prompts answer each message. Answers are queued with
 * expect before the click, and opened() and leftOpen() are checked after, so a test knows which
 * dialogs appeared, in what order, and that none stayed open. The tests cover creating, opening,
 * cancelling and closing configurations, the options dialog writing settings, the maker link, and
 * the window's layout, texts, pictures and focus. Some tests prepare folders and a settings file
 * before program.start() so the start picks them up.
 */
#include "AppHarness.h"
#include "ModalDriver.h"

#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/SettingsFile.h"
#include "app/UAbout.h"
#include "app/UTarsidoFirmWare.h"
#include "config/UNew_Project.h"
#include "config/UOpenConf.h"
#include "lang/USoftOptions.h"
#include "params/UParGen.h"
#include "snmp/USNMPManagerAccess.h"
#include "support/TestFiles.h"
#include "update/UBootTCP.h"

#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

// Expected texts of the two configuration lines, with no configuration open and with one open.
const QString NoneLine1 = QStringLiteral("None Configuration Opened ");
const QString NoneLine2 = QStringLiteral("Use Step1 to open or create new configuration");
const QString OpenLine1 = QStringLiteral("Opened Configuration of the Converter : ");
// The error raised by steps two to five while no configuration is open.
const QString ProjectNotValid = QStringLiteral("Error! Project not Valid");

class MainWindowWorkflow : public ::testing::Test
{
protected:
    TFTarsidoFirmWare &main() { return program.windows->main(); }
    // Maps steps 2 to 5 onto the four step buttons: step 2 gives index 0 (Btn_Prm_Gen) and step 5
    // gives index 3 (Btn_CreateBin). Valid only for steps 2 to 5.
    PictureButton *stepButton(int step)
    {
        PictureButton *const buttons[] = {main().Btn_Prm_Gen, main().Btn_SNMP_Manager_Access, main().Btn_PROFIBUS_GSD,
                                          main().Btn_CreateBin};
        return buttons[step - 2];
    }
    // Both configuration lines, the heading and the name, gathered for a single comparison.
    QStringList lines() { return {main().L_Name_Conf->text(), main().L_Name_Conf_L2->text()}; }

    // Creates a configuration through the new-configuration dialog, as the user would.
    void createThroughDialog(const QString &name)
    {
        ModalDriver driver;
        // Queued before the click. When the dialog opens, the callback types the name and calls
        // the OK handler directly.
        driver.expect([&](QDialog &dialog) {
            auto &newProject = static_cast<TFNew_Project &>(dialog);
            newProject.E_New_Proj->setText(name);
            newProject.Btn_OKClick();
        });
        // Goes through the main window's Btn_Click with the New button, not through a widget
        // click.
        main().Btn_Click(main().Btn_New);
        // Exactly one dialog, the new-project one, must have opened, and none may remain open.
        // ASSERT in a void helper only returns from the helper, so the calling test goes on after
        // a failure here.
        ASSERT_EQ(driver.opened().size(), 1u);
        ASSERT_EQ(driver.opened().front(), &program.windows->newProject());
        ASSERT_TRUE(driver.leftOpen().empty());
    }

    AppHarness program;
};

TEST_F(MainWindowWorkflow, StepOneAndTheTopButtonsWorkWithoutAConfiguration)
{
    program.start();
    // Pairs each button that works without a configuration with the dialog it must open.
    struct Case
    {
        PictureButton *button;
        QDialog *dialog;
    } cases[] = {
        {main().Btn_New, &program.windows->newProject()},
        {main().Btn_Open, &program.windows->openConf()},
        {main().Btn_Info, &program.windows->about()},
        {main().Btn_Opz, &program.windows->softOptions()},
    };
    for (const Case &c : cases) {
        ModalDriver driver;
        // Each dialog is cancelled, so the configuration lines must still show that nothing is
        // open.
        driver.expectAndCancel();
        main().Btn_Click(c.button);
        ASSERT_EQ(driver.opened().size(), 1u);
        EXPECT_EQ(driver.opened().front(), c.dialog) << c.dialog->metaObject()->className();
    }
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_EQ(lines(), (QStringList{NoneLine1, NoneLine2}));

    // Steps 2 to 5 answer with entry 18 and open nothing.
    ModalDriver nothingMayOpen;
    // With nothingMayOpen alive, any dialog opened by a step button would be recorded, so an empty
    // opened() shows that each step refused.
    for (int step = 2; step <= 5; ++step) {
        program.prompts.expect(Kind::Error);
        main().Btn_Click(stepButton(step));
    }
    EXPECT_TRUE(nothingMayOpen.opened().empty());
    EXPECT_EQ(program.prompts.texts(), QStringList(4, ProjectNotValid));
}

TEST_F(MainWindowWorkflow, CreatingAConfigurationOpensItAndTheEditorsFollow)
{
    program.start();
    createThroughDialog("Plant A");

    const QString folder = program.projects() + "/Plant A";
    EXPECT_EQ(lines(), (QStringList{OpenLine1, "Plant A"}));
    EXPECT_EQ(program.state.settings.ActiveConfigurationName, "Plant A");
    EXPECT_EQ(program.state.ActiveConfigurationFolder, folder);
    EXPECT_EQ(program.state.ParGenPath, folder + "/ParGen.xml");
    EXPECT_EQ(program.state.SnmpManagerPath, folder + "/SNMP_Manager.xml");
    EXPECT_TRUE(QFileInfo(folder + "/bin").isDir());

    ModalDriver driver;
    // Three cancels, used in click order: parameters, SNMP manager and update-device.
    driver.expectAndCancel().expectAndCancel().expectAndCancel();
    main().Btn_Click(main().Btn_Prm_Gen);
    main().Btn_Click(main().Btn_SNMP_Manager_Access);
    main().Btn_Click(main().Btn_CreateBin);
    ASSERT_EQ(driver.opened().size(), 3u);
    EXPECT_EQ(driver.opened()[0], &program.windows->parGen());
    EXPECT_EQ(driver.opened()[1], &program.windows->snmpManagerAccess());
    EXPECT_EQ(driver.opened()[2], &program.windows->bootTCP());
    // After the three cancelled dialogs, the bin folder holds bank.bin.
    EXPECT_TRUE(QFileInfo(folder + "/bin/bank.bin").isFile());
    EXPECT_TRUE(program.prompts.shown().empty());

    // The next showing of the open dialog preselects the new configuration, not the first one.
    program.makeConfiguration("Alpha");
    ModalDriver openDriver;
    QString preselected;
    // Records the current row's text and checks that Name_Conf matches it.
    openDriver.expect([&](QDialog &dialog) {
        auto &open = static_cast<TFOpenConf &>(dialog);
        ASSERT_EQ(open.ListBox1->count(), 2);
        preselected = open.ListBox1->currentItem()->text();
        EXPECT_EQ(open.Name_Conf, preselected);
    });
    main().Btn_Click(main().Btn_Open);
    EXPECT_EQ(preselected, "Plant A");
}

TEST_F(MainWindowWorkflow, ConfigurationLineShowsTheNameAsTyped)
{
    // Markup in a folder name is part of the name, not a format for the line.
    program.start();
    // A folder name with HTML-like tags. The label must show them literally and be wide enough for
    // the whole text.
    const QString name = QStringLiteral("<b>Plant <i>A");
    createThroughDialog(name);
    QLabel *line = main().L_Name_Conf_L2;
    ASSERT_EQ(line->text(), name);
    // If the label rendered rich text the tags would vanish, so its width is checked against the
    // advance of the literal text.
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(name));
}

TEST_F(MainWindowWorkflow, CancellingEitherDialogChangesNothing)
{
    // Two configurations and saved settings naming Plant A, so the start opens Plant A.
    program.makeConfiguration("Plant A");
    program.makeConfiguration("Other");
    program.state.settings.ActiveConfigurationName = "Plant A";
    SettingsFile::save(program.state.settings, program.state.settingsFilePath());
    program.start();
    const QStringList linesBefore = lines();
    // Snapshot of the active name and the three derived paths, compared after both cancels.
    const QStringList stateBefore{program.state.settings.ActiveConfigurationName,
                                  program.state.ActiveConfigurationFolder, program.state.ParGenPath,
                                  program.state.SnmpManagerPath};
    ASSERT_EQ(linesBefore, (QStringList{OpenLine1, "Plant A"}));

    ModalDriver driver;
    // Two answers, used in click order. The new-project dialog gets a name typed and then cancels.
    // The open dialog gets a row selected and then cancels.
    driver.expect([](QDialog &dialog) {
        auto &newProject = static_cast<TFNew_Project &>(dialog);
        newProject.E_New_Proj->setText("Would be new");
        newProject.Btn_Cancel->click();
    });
    driver.expect([](QDialog &dialog) {
        auto &open = static_cast<TFOpenConf &>(dialog);
        open.ListBox1->setCurrentRow(0); // "Other"
        open.Btn_Cancel->click();
    });
    main().Btn_Click(main().Btn_New);
    main().Btn_Click(main().Btn_Open);

    ASSERT_EQ(driver.opened().size(), 2u);
    EXPECT_TRUE(driver.leftOpen().empty());
    EXPECT_EQ(lines(), linesBefore);
    EXPECT_EQ((QStringList{program.state.settings.ActiveConfigurationName, program.state.ActiveConfigurationFolder,
                           program.state.ParGenPath, program.state.SnmpManagerPath}),
              stateBefore);
    // Cancelling must not create the typed folder.
    EXPECT_FALSE(QFileInfo::exists(program.projects() + "/Would be new"));
}

TEST_F(MainWindowWorkflow, OpeningAnotherConfigurationFromTheList)
{
    program.makeConfiguration("Plant A");
    program.makeConfiguration("Plant B");
    program.start();

    ModalDriver driver;
    driver.expect([](QDialog &dialog) {
        auto &open = static_cast<TFOpenConf &>(dialog);
        // Row 1 is Plant B, because the list sorts Plant A first.
        open.ListBox1->setCurrentRow(1);
        open.Btn_OK->click();
    });
    main().Btn_Click(main().Btn_Open);

    EXPECT_EQ(lines(), (QStringList{OpenLine1, "Plant B"}));
    EXPECT_EQ(program.state.ActiveConfigurationFolder, program.projects() + "/Plant B");
    EXPECT_EQ(program.state.ParGenPath, program.projects() + "/Plant B/ParGen.xml");
}

TEST_F(MainWindowWorkflow, OkOnAnEmptyListClosesTheOpenConfiguration)
{
    program.makeConfiguration("Plant A");
    program.state.settings.ActiveConfigurationName = "Plant A";
    SettingsFile::save(program.state.settings, program.state.settingsFilePath());
    program.start();
    ASSERT_TRUE(program.state.hasOpenConfiguration());
    // Removed outside the program while it runs.
    ASSERT_TRUE(QDir(program.projects() + "/Plant A").removeRecursively());

    ModalDriver driver;
    // The list is empty, so OK accepts with an empty name. That closes the open configuration
    // instead of opening another.
    driver.expect([](QDialog &dialog) {
        auto &open = static_cast<TFOpenConf &>(dialog);
        EXPECT_EQ(open.ListBox1->count(), 0);
        EXPECT_EQ(open.ListBox1->currentRow(), -1);
        open.Btn_OK->click();
    });
    main().Btn_Click(main().Btn_Open);

    EXPECT_EQ(lines(), (QStringList{NoneLine1, NoneLine2}));
    EXPECT_FALSE(program.state.hasOpenConfiguration());
    EXPECT_EQ(program.state.settings.ActiveConfigurationName, "");
    // Step 2 must then refuse, as it does when nothing is open.
    program.prompts.expect(Kind::Error);
    main().Btn_Click(main().Btn_Prm_Gen);
    EXPECT_EQ(program.prompts.texts(), QStringList{ProjectNotValid});
}

TEST_F(MainWindowWorkflow, CloseButtonWritesTheSettingsWithTheOpenConfiguration)
{
    program.start();
    createThroughDialog("Plant A");
    // Creating through the dialog does not write the settings file. Only the Close button below
    // does.
    ASSERT_FALSE(QFileInfo::exists(program.state.settingsFilePath()));

    main().Btn_Click(main().Btn_Close);

    EXPECT_EQ(SettingsFile::read(program.state.settingsFilePath()).ActiveConfigurationName, "Plant A");
}

TEST_F(MainWindowWorkflow, OptionsWriteTheSettingsOnlyWhenConfirmed)
{
    program.start();
    ModalDriver driver;
    // First showing is cancelled: no settings file may appear.
    driver.expectAndCancel();
    main().Btn_Click(main().Btn_Opz);
    EXPECT_FALSE(QFileInfo::exists(program.state.settingsFilePath()));

    // Second showing is accepted through QDialog::accept, which must write the file.
    driver.expect([](QDialog &dialog) { dialog.accept(); });
    main().Btn_Click(main().Btn_Opz);
    EXPECT_TRUE(QFileInfo::exists(program.state.settingsFilePath()));
}

TEST_F(MainWindowWorkflow, MakerLinkOpensTheHomePageThroughTheShell)
{
    program.start();
    program.prompts.expect(Kind::OpenUrl);
    // A press and release at (3, 3), inside the maker label, sent directly so no window needs to
    // be shown.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(main().L_Velmora, &press);
    QApplication::sendEvent(main().L_Velmora, &release);

    // The link reaches the scripted prompts as one OpenUrl entry rather than a real browser. The
    // host, path and query are checked separately.
    ASSERT_EQ(program.prompts.texts(Kind::OpenUrl).size(), 1);
    const QUrl url(program.prompts.texts(Kind::OpenUrl).front());
    EXPECT_EQ(url.host(), Product::MakerHost);
    EXPECT_EQ(url.path(), "/HOME/default.asp");
    EXPECT_EQ(url.query(), "frompg=SW40213");
    EXPECT_EQ(main().L_Velmora->text(), Product::MakerHost);
    EXPECT_EQ(main().L_Velmora->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowWorkflow, ControlsStandWhereTheLayoutPutsThem)
{
    program.start();
    EXPECT_EQ(main().size(), QSize(694, 440));
    // The window height is tied to the update button: 288 + 152 = 440.
    EXPECT_EQ(main().height(), main().Btn_CreateBin->y() + 152);
    EXPECT_EQ(main().minimumSize(), main().maximumSize()); // fixed border
    // A fixed border with neither a minimize nor a maximize button.
    EXPECT_FALSE(main().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main().windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Box
    {
        QWidget *widget;
        QRect geometry;
    } boxes[] = {
        {main().LL_Update, {208, 19, 294, 17}},
        {main().Btn_Info, {516, 8, 50, 50}},
        {main().Btn_Opz, {574, 8, 50, 50}},
        {main().Btn_Close, {632, 8, 50, 50}},
        {main().Shape2, {80, 70, 348, 36}},
        {main().Btn_New, {80, 112, 170, 36}},
        {main().Btn_Open, {258, 112, 170, 36}},
        {main().Btn_Prm_Gen, {80, 156, 170, 36}},
        {main().Btn_SNMP_Manager_Access, {80, 200, 170, 36}},
        {main().Btn_PROFIBUS_GSD, {80, 244, 170, 36}},
        {main().Btn_CreateBin, {80, 288, 170, 36}},
        {main().Shape1, {10, 339, 674, 1}},
    };
    for (const Box &box : boxes)
        EXPECT_EQ(box.widget->geometry(), box.geometry) << box.widget->metaObject()->className();

    struct Place
    {
        QLabel *label;
        QPoint topLeft;
        bool shown;
    } places[] = {
        {main().L_SW_Code, {16, 8}, true},       {main().L_SW_Desc, {16, 42}, true},
        {main().L_Begin, {16, 84}, true},        {main().L_Name_Conf, {87, 75}, true},
        {main().L_Name_Conf_L2, {87, 88}, true}, {main().L_Step_1, {16, 128}, true},
        {main().L_Step_2, {16, 172}, true},      {main().L_Step_3, {16, 216}, true},
        {main().L_Step_4, {16, 260}, true},      {main().L_Step_5, {16, 304}, true},
        {main().L_Step_6, {16, 348}, false},     {main().L_Step_7, {16, 392}, false},
        {main().L_Step_8, {16, 436}, false},     {main().L_Velmora, {565, 304}, true},
    };
    // Each label must sit at its position, be shown or hidden as listed, and be sized to its text.
    // Steps 6 to 8 are hidden.
    for (const Place &place : places) {
        EXPECT_EQ(place.label->pos(), place.topLeft) << place.label->text().toStdString();
        EXPECT_EQ(place.label->isVisibleTo(&main()), place.shown) << place.label->text().toStdString();
        EXPECT_EQ(place.label->size(), place.label->sizeHint()) << place.label->text().toStdString();
    }
    EXPECT_FALSE(main().LL_Update->isVisibleTo(&main()));
    // The maker label must end within the window's width.
    EXPECT_LE(main().L_Velmora->geometry().right(), main().width());

    // Window look: background colour, an 11-pixel Verdana font, 32 pixels for the code label, and
    // bold step labels in the code label's text colour.
    EXPECT_EQ(main().palette().color(QPalette::Window), QColor(248, 247, 237));
    EXPECT_EQ(main().font().pixelSize(), 11);
    EXPECT_EQ(main().font().families().value(0), "Verdana");
    EXPECT_EQ(main().L_SW_Code->font().pixelSize(), 32);
    EXPECT_TRUE(main().L_Step_1->font().bold());
    EXPECT_EQ(main().L_Step_1->palette().color(QPalette::WindowText),
              main().L_SW_Code->palette().color(QPalette::WindowText));

    EXPECT_EQ(main().Timer_Update.interval(), 60000);
    EXPECT_FALSE(main().Timer_Update.isActive());
}

TEST_F(MainWindowWorkflow, CaptionsHintsAndPicturesOfTheButtons)
{
    program.start();
    struct Text
    {
        PictureButton *button;
        const char *caption;
        const char *hint;
    } english[] = {
        {main().Btn_Info, "", "Information"},
        {main().Btn_Opz, "", "Options"},
        {main().Btn_Close, "", "Close Configurator"},
        {main().Btn_New, "New Configuration", "Create a new configuration for the device"},
        {main().Btn_Open, "Open Configuration", "Open an exists configuration"},
        {main().Btn_Prm_Gen, "Set Communication", "Set the main parameters of Protocols"},
        {main().Btn_SNMP_Manager_Access, "SNMP Manager", "Set rules for the SNMP Manager Protocol"},
        {main().Btn_PROFIBUS_GSD, "PROFIBUS GSD", "Create the GSD File for the current configuration"},
        {main().Btn_CreateBin, "Update Device", "Update the actual Firmware and/or Configuration in the device"},
    };
    for (const Text &t : english) {
        // An empty caption marks an icon-only button, whose text is not checked.
        if (*t.caption) {
            EXPECT_EQ(t.button->text(), t.caption);
        }
        EXPECT_EQ(t.button->toolTip(), t.hint);
        EXPECT_FALSE(t.button->icon().isNull()) << t.hint;
    }
    EXPECT_EQ(main().L_Begin->text(), "Begin");
    EXPECT_EQ(main().L_Step_5->text(), "Step 5");
    EXPECT_EQ(main().Btn_Info->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(main().Btn_New->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // A one-entry Italian file. After Change_Language, the Begin label takes the new text and
    // resizes to fit it.
    writeFileBytes(program.state.LanguageFolder + "/Italiano.lng", "STR 0 = Inizio della configurazione\r\n");
    program.state.settings.LanguageName = "Italiano";
    program.state.catalog.Load_Language(program.state.LanguageFolder, program.state.settings.LanguageName);
    program.windows->Change_Language();
    EXPECT_EQ(main().L_Begin->text(), "Inizio della configurazione");
    EXPECT_EQ(main().L_Begin->size(), main().L_Begin->sizeHint());
}

TEST_F(MainWindowWorkflow, ShowingGivesTheFocusToTheParametersButton)
{
    program.start();
    main().show();
    // Showing the window gives the focus to the step 2 button.
    EXPECT_EQ(main().focusWidget(), main().Btn_Prm_Gen);
    main().hide();
}

} // namespace
