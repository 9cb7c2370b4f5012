/*
 * Drives the main window's workflow with mouse clicks. It covers creating, opening and closing
 * configurations through their dialogs, the step buttons that need an open configuration, and the
 * options and close buttons that write the settings file. It also covers the vendor link and the
 * window's layout, texts and focus. Each test queues its ModalDriver handlers, or arms prompt
 * kinds through program.prompts, before the click that shows the dialog or raises the prompt.
 * Afterwards it checks which dialogs opened and that none was left open. A configuration comes
 * either from makeConfiguration before start or from the new-configuration dialog through
 * createThroughDialog.
 */
#include "gui/AppHarness.h"
#include "gui/ModalDriver.h"
#include "support/WidgetLookup.h"

#include "core/program/Product.h"
#include "core/program/SettingsFile.h"
#include "gui/config/NewConfigurationDialog.h"
#include "gui/config/OpenConfigurationDialog.h"
#include "gui/lang/OptionsDialog.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/MainWindow.h"
#include "gui/params/ParametersDialog.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/update/UpdateDeviceDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

// The caption and hint shown while no configuration is open, the caption shown while one is open,
// and the error text that steps 2 to 5 give without one.
const QString NoneLine1 = QStringLiteral("None Configuration Opened ");
const QString NoneLine2 = QStringLiteral("Use Step1 to open or create new configuration");
const QString OpenLine1 = QStringLiteral("Opened Configuration of the Converter : ");
const QString ProjectNotValid = QStringLiteral("Error! Project not Valid");

class MainWindowWorkflowTest : public ::testing::Test
{
protected:
    MainWindow &main() { return program.windows->main(); }
    // Maps steps 2 to 5 to their buttons, so step 2 is buttons[0] and step 5 is buttons[3]. Only
    // those four numbers are valid.
    PictureButton *stepButton(int step)
    {
        PictureButton *const buttons[] = {
            widget<PictureButton>(main(), "parametersButton"), widget<PictureButton>(main(), "snmpTableButton"),
            widget<PictureButton>(main(), "gsdButton"), widget<PictureButton>(main(), "updateDeviceButton")};
        return buttons[step - 2];
    }
    // The caption line and the name line under the configuration frame, in that order.
    QStringList lines()
    {
        return {widget<QLabel>(main(), "configurationCaption")->text(),
                widget<QLabel>(main(), "configurationNameLabel")->text()};
    }

    // Creates a configuration through the new-configuration dialog, as the user would.
    void createThroughDialog(const QString &name)
    {
        ModalDriver driver;
        // The queued handler runs while the new-configuration dialog is open: it types the name
        // and clicks OK with a real mouse click.
        driver.expect([&](QDialog &dialog) {
            auto &newConfigurationDialog = static_cast<NewConfigurationDialog &>(dialog);
            widget<QLineEdit>(newConfigurationDialog, "nameEdit")->setText(name);
            QTest::mouseClick(widget<PictureButton>(newConfigurationDialog, "okButton"), Qt::LeftButton);
        });
        QTest::mouseClick(widget<PictureButton>(main(), "newButton"), Qt::LeftButton);
        // A failed ASSERT here returns only from this helper, and the calling test goes on. The
        // checks require exactly one dialog, the new-configuration dialog, and that it was closed
        // again.
        ASSERT_EQ(driver.opened().size(), 1u);
        ASSERT_EQ(driver.opened().front(), &program.windows->newConfigurationDialog());
        ASSERT_TRUE(driver.leftOpen().empty());
    }

    AppHarness program;
};

TEST_F(MainWindowWorkflowTest, StepOneAndTheTopButtonsWorkWithoutAConfiguration)
{
    program.start();
    struct Case
    {
        PictureButton *button;
        QDialog *dialog;
    } cases[] = {
        {widget<PictureButton>(main(), "newButton"), &program.windows->newConfigurationDialog()},
        {widget<PictureButton>(main(), "openButton"), &program.windows->openConfigurationDialog()},
        {widget<PictureButton>(main(), "aboutButton"), &program.windows->about()},
        {widget<PictureButton>(main(), "optionsButton"), &program.windows->optionsDialog()},
    };
    // A new driver per button, each cancelling its one dialog. This checks that every top button
    // opens its own dialog even with no configuration open.
    for (const Case &c : cases) {
        ModalDriver driver;
        driver.expectAndCancel();
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_EQ(driver.opened().size(), 1u);
        EXPECT_EQ(driver.opened().front(), c.dialog) << c.dialog->metaObject()->className();
    }
    // No prompt may appear, and the lines must still say that no configuration is open.
    EXPECT_TRUE(program.prompts.shown().empty());
    EXPECT_EQ(lines(), (QStringList{NoneLine1, NoneLine2}));

    // Steps 2 to 5 answer with entry 18 and open nothing.
    ModalDriver nothingMayOpen;
    // nothingMayOpen has no handlers queued, so any dialog opened by steps 2 to 5 would show up in
    // its opened list.
    for (int step = 2; step <= 5; ++step) {
        program.prompts.expect(Kind::Error);
        QTest::mouseClick(stepButton(step), Qt::LeftButton);
    }
    EXPECT_TRUE(nothingMayOpen.opened().empty());
    EXPECT_EQ(program.prompts.texts(), QStringList(4, ProjectNotValid));
}

TEST_F(MainWindowWorkflowTest, CreatingAConfigurationOpensItAndTheEditorsFollow)
{
    program.start();
    createThroughDialog("Plant A");

    // Creating the configuration makes it active. Its folder under PROJECTS holds ParGen.xml,
    // SNMP_Manager.xml and a bin folder.
    const QString folder = program.projects() + "/Plant A";
    EXPECT_EQ(lines(), (QStringList{OpenLine1, "Plant A"}));
    EXPECT_EQ(program.state.settings.activeConfigurationName, "Plant A");
    EXPECT_EQ(program.state.activeConfigurationFolder(), folder);
    EXPECT_EQ(program.state.parGenPath(), folder + "/ParGen.xml");
    EXPECT_EQ(program.state.snmpManagerPath(), folder + "/SNMP_Manager.xml");
    EXPECT_TRUE(QFileInfo(folder + "/bin").isDir());

    ModalDriver driver;
    // Three cancels are queued for the three editor clicks below, and the dialogs must open in
    // click order.
    driver.expectAndCancel().expectAndCancel().expectAndCancel();
    QTest::mouseClick(widget<PictureButton>(main(), "parametersButton"), Qt::LeftButton);
    QTest::mouseClick(widget<PictureButton>(main(), "snmpTableButton"), Qt::LeftButton);
    QTest::mouseClick(widget<PictureButton>(main(), "updateDeviceButton"), Qt::LeftButton);
    ASSERT_EQ(driver.opened().size(), 3u);
    EXPECT_EQ(driver.opened()[0], &program.windows->parametersDialog());
    EXPECT_EQ(driver.opened()[1], &program.windows->snmpTableDialog());
    EXPECT_EQ(driver.opened()[2], &program.windows->updateDeviceDialog());
    // After the editors have been opened and cancelled, bank.bin must exist in the configuration's
    // bin folder.
    EXPECT_TRUE(QFileInfo(folder + "/bin/bank.bin").isFile());
    EXPECT_TRUE(program.prompts.shown().empty());

    // The next showing of the open dialog preselects the new configuration, not the first one.
    program.makeConfiguration("Alpha");
    ModalDriver openDriver;
    QString preselected;
    openDriver.expect([&](QDialog &dialog) {
        auto &open = static_cast<OpenConfigurationDialog &>(dialog);
        ASSERT_EQ(widget<QListWidget>(open, "configurationList")->count(), 2);
        preselected = widget<QListWidget>(open, "configurationList")->currentItem()->text();
        // The chosen name must already follow the preselected row before the user touches the
        // list.
        EXPECT_EQ(open.chosenName(), preselected);
    });
    QTest::mouseClick(widget<PictureButton>(main(), "openButton"), Qt::LeftButton);
    EXPECT_EQ(preselected, "Plant A");
}

TEST_F(MainWindowWorkflowTest, ConfigurationLineShowsTheNameAsTyped)
{
    // Markup in a folder name is part of the name, not a format for the line.
    program.start();
    // The name holds tags, and the label must show them as literal text rather than as bold or
    // italic.
    const QString name = QStringLiteral("<b>Plant <i>A");
    createThroughDialog(name);
    QLabel *line = widget<QLabel>(main(), "configurationNameLabel");
    ASSERT_EQ(line->text(), name);
    // The label must be wide enough for the full literal text, markup characters included.
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(name));
}

TEST_F(MainWindowWorkflowTest, CancellingEitherDialogChangesNothing)
{
    // Two configurations exist and Plant A is saved as active, so start opens Plant A.
    program.makeConfiguration("Plant A");
    program.makeConfiguration("Other");
    program.state.settings.activeConfigurationName = "Plant A";
    SettingsFile::save(program.state.settings, program.state.settingsFilePath());
    program.start();
    const QStringList linesBefore = lines();
    const QStringList stateBefore{program.state.settings.activeConfigurationName,
                                  program.state.activeConfigurationFolder(), program.state.parGenPath(),
                                  program.state.snmpManagerPath()};
    ASSERT_EQ(linesBefore, (QStringList{OpenLine1, "Plant A"}));

    ModalDriver driver;
    // The first handler types a name and then cancels; the second picks a different row and then
    // cancels. They answer the new and open dialogs in the order the clicks below show them.
    driver.expect([](QDialog &dialog) {
        auto &newConfigurationDialog = static_cast<NewConfigurationDialog &>(dialog);
        widget<QLineEdit>(newConfigurationDialog, "nameEdit")->setText("Would be new");
        widget<PictureButton>(newConfigurationDialog, "cancelButton")->click();
    });
    driver.expect([](QDialog &dialog) {
        auto &open = static_cast<OpenConfigurationDialog &>(dialog);
        widget<QListWidget>(open, "configurationList")->setCurrentRow(0); // "Other"
        widget<PictureButton>(open, "cancelButton")->click();
    });
    QTest::mouseClick(widget<PictureButton>(main(), "newButton"), Qt::LeftButton);
    QTest::mouseClick(widget<PictureButton>(main(), "openButton"), Qt::LeftButton);

    ASSERT_EQ(driver.opened().size(), 2u);
    EXPECT_TRUE(driver.leftOpen().empty());
    // Neither cancel may change the lines, the active name or the derived paths.
    EXPECT_EQ(lines(), linesBefore);
    EXPECT_EQ((QStringList{program.state.settings.activeConfigurationName, program.state.activeConfigurationFolder(),
                           program.state.parGenPath(), program.state.snmpManagerPath()}),
              stateBefore);
    // Cancelling the new dialog must create no folder for the typed name.
    EXPECT_FALSE(QFileInfo::exists(program.projects() + "/Would be new"));
}

TEST_F(MainWindowWorkflowTest, OpeningAnotherConfigurationFromTheList)
{
    program.makeConfiguration("Plant A");
    program.makeConfiguration("Plant B");
    program.start();

    ModalDriver driver;
    driver.expect([](QDialog &dialog) {
        auto &open = static_cast<OpenConfigurationDialog &>(dialog);
        // Row 1 holds Plant B, since Plant A sorts first.
        widget<QListWidget>(open, "configurationList")->setCurrentRow(1);
        widget<PictureButton>(open, "okButton")->click();
    });
    QTest::mouseClick(widget<PictureButton>(main(), "openButton"), Qt::LeftButton);

    EXPECT_EQ(lines(), (QStringList{OpenLine1, "Plant B"}));
    EXPECT_EQ(program.state.activeConfigurationFolder(), program.projects() + "/Plant B");
    EXPECT_EQ(program.state.parGenPath(), program.projects() + "/Plant B/ParGen.xml");
}

TEST_F(MainWindowWorkflowTest, OkOnAnEmptyListClosesTheOpenConfiguration)
{
    program.makeConfiguration("Plant A");
    program.state.settings.activeConfigurationName = "Plant A";
    SettingsFile::save(program.state.settings, program.state.settingsFilePath());
    program.start();
    ASSERT_TRUE(program.state.hasOpenConfiguration());
    // Removed outside the program while it runs.
    ASSERT_TRUE(QDir(program.projects() + "/Plant A").removeRecursively());

    ModalDriver driver;
    driver.expect([](QDialog &dialog) {
        auto &open = static_cast<OpenConfigurationDialog &>(dialog);
        EXPECT_EQ(widget<QListWidget>(open, "configurationList")->count(), 0);
        EXPECT_EQ(widget<QListWidget>(open, "configurationList")->currentRow(), -1);
        widget<PictureButton>(open, "okButton")->click();
    });
    QTest::mouseClick(widget<PictureButton>(main(), "openButton"), Qt::LeftButton);

    // OK on the empty list closes the open configuration: the lines fall back to their none texts
    // and the active name is emptied.
    EXPECT_EQ(lines(), (QStringList{NoneLine1, NoneLine2}));
    EXPECT_FALSE(program.state.hasOpenConfiguration());
    EXPECT_EQ(program.state.settings.activeConfigurationName, "");
    // With nothing open, step 2 refuses again with the error prompt.
    program.prompts.expect(Kind::Error);
    QTest::mouseClick(widget<PictureButton>(main(), "parametersButton"), Qt::LeftButton);
    EXPECT_EQ(program.prompts.texts(), QStringList{ProjectNotValid});
}

TEST_F(MainWindowWorkflowTest, CloseButtonWritesTheSettingsWithTheOpenConfiguration)
{
    program.start();
    createThroughDialog("Plant A");
    // Creating a configuration writes no settings file; only the close button below writes it.
    ASSERT_FALSE(QFileInfo::exists(program.state.settingsFilePath()));

    QTest::mouseClick(widget<PictureButton>(main(), "closeButton"), Qt::LeftButton);

    EXPECT_EQ(SettingsFile::read(program.state.settingsFilePath()).activeConfigurationName, "Plant A");
}

TEST_F(MainWindowWorkflowTest, OptionsWriteTheSettingsOnlyWhenConfirmed)
{
    program.start();
    ModalDriver driver;
    // Cancelling the options dialog must not write the settings file.
    driver.expectAndCancel();
    QTest::mouseClick(widget<PictureButton>(main(), "optionsButton"), Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(program.state.settingsFilePath()));

    // Accepting the same dialog writes it.
    driver.expect([](QDialog &dialog) { dialog.accept(); });
    QTest::mouseClick(widget<PictureButton>(main(), "optionsButton"), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(program.state.settingsFilePath()));
}

TEST_F(MainWindowWorkflowTest, MakerLinkOpensTheHomePageThroughTheShell)
{
    program.start();
    program.prompts.expect(Kind::OpenUrl);
    // A press and release at (3, 3) inside the vendor link label act as a click, since QLabel has
    // no click signal.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget<QLabel>(main(), "vendorLink"), &press);
    QApplication::sendEvent(widget<QLabel>(main(), "vendorLink"), &release);

    ASSERT_EQ(program.prompts.texts(Kind::OpenUrl).size(), 1);
    const QUrl url(program.prompts.texts(Kind::OpenUrl).front());
    EXPECT_EQ(url.host(), Product::MakerHost);
    EXPECT_EQ(url.path(), "/HOME/default.asp");
    EXPECT_EQ(url.query(), "frompg=SW40213");
    // The link shows the maker's host and must point to the same home page as the about dialog.
    EXPECT_EQ(widget<QLabel>(main(), "vendorLink")->text(), Product::MakerHost);
    EXPECT_EQ(widget<QLabel>(main(), "vendorLink")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowWorkflowTest, ControlsStandWhereTheLayoutPutsThem)
{
    program.start();
    EXPECT_EQ(main().size(), QSize(694, 440));
    // The window's height follows the update-device button: 288 + 152 = 440.
    EXPECT_EQ(main().height(), widget<PictureButton>(main(), "updateDeviceButton")->y() + 152);
    EXPECT_EQ(main().minimumSize(), main().maximumSize()); // fixed border
    // Neither a minimize button nor a maximize button is offered on the fixed window.
    EXPECT_FALSE(main().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(main().windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Box
    {
        QWidget *widget;
        QRect geometry;
    } boxes[] = {
        {widget<QLabel>(main(), "updateLink"), {208, 19, 294, 17}},
        {widget<PictureButton>(main(), "aboutButton"), {516, 8, 50, 50}},
        {widget<PictureButton>(main(), "optionsButton"), {574, 8, 50, 50}},
        {widget<PictureButton>(main(), "closeButton"), {632, 8, 50, 50}},
        {widget<QFrame>(main(), "configurationFrame"), {80, 70, 348, 36}},
        {widget<PictureButton>(main(), "newButton"), {80, 112, 170, 36}},
        {widget<PictureButton>(main(), "openButton"), {258, 112, 170, 36}},
        {widget<PictureButton>(main(), "parametersButton"), {80, 156, 170, 36}},
        {widget<PictureButton>(main(), "snmpTableButton"), {80, 200, 170, 36}},
        {widget<PictureButton>(main(), "gsdButton"), {80, 244, 170, 36}},
        {widget<PictureButton>(main(), "updateDeviceButton"), {80, 288, 170, 36}},
        {widget<QFrame>(main(), "bottomRule"), {10, 339, 674, 1}},
    };
    for (const Box &box : boxes)
        EXPECT_EQ(box.widget->geometry(), box.geometry) << box.widget->metaObject()->className();

    // Step labels sit 16 pixels below their button's top, one row every 44 pixels: step 1 at 112 +
    // 16 = 128, step 5 at 304. Steps 6 to 8 keep their places but stay hidden.
    struct Place
    {
        QLabel *label;
        QPoint topLeft;
        bool shown;
    } places[] = {
        {widget<QLabel>(main(), "productCodeLabel"), {16, 8}, true},
        {widget<QLabel>(main(), "subtitleLabel"), {16, 42}, true},
        {widget<QLabel>(main(), "introLabel"), {16, 84}, true},
        {widget<QLabel>(main(), "configurationCaption"), {87, 75}, true},
        {widget<QLabel>(main(), "configurationNameLabel"), {87, 88}, true},
        {widget<QLabel>(main(), "step1Label"), {16, 128}, true},
        {widget<QLabel>(main(), "step2Label"), {16, 172}, true},
        {widget<QLabel>(main(), "step3Label"), {16, 216}, true},
        {widget<QLabel>(main(), "step4Label"), {16, 260}, true},
        {widget<QLabel>(main(), "step5Label"), {16, 304}, true},
        {widget<QLabel>(main(), "step6Label"), {16, 348}, false},
        {widget<QLabel>(main(), "step7Label"), {16, 392}, false},
        {widget<QLabel>(main(), "step8Label"), {16, 436}, false},
        {widget<QLabel>(main(), "vendorLink"), {565, 304}, true},
    };
    for (const Place &place : places) {
        EXPECT_EQ(place.label->pos(), place.topLeft) << place.label->text().toStdString();
        EXPECT_EQ(place.label->isVisibleTo(&main()), place.shown) << place.label->text().toStdString();
        // Each label is sized to its size hint, so a longer translation widens it instead of
        // cutting it off.
        EXPECT_EQ(place.label->size(), place.label->sizeHint()) << place.label->text().toStdString();
    }
    EXPECT_FALSE(widget<QLabel>(main(), "updateLink")->isVisibleTo(&main()));
    EXPECT_LE(widget<QLabel>(main(), "vendorLink")->geometry().right(), main().width());

    EXPECT_EQ(main().palette().color(QPalette::Window), QColor(248, 247, 237));
    EXPECT_EQ(main().font().pixelSize(), 11);
    EXPECT_EQ(main().font().families().value(0), "Verdana");
    EXPECT_EQ(widget<QLabel>(main(), "productCodeLabel")->font().pixelSize(), 32);
    EXPECT_TRUE(widget<QLabel>(main(), "step1Label")->font().bold());
    // Step labels share the text colour of the product code.
    EXPECT_EQ(widget<QLabel>(main(), "step1Label")->palette().color(QPalette::WindowText),
              widget<QLabel>(main(), "productCodeLabel")->palette().color(QPalette::WindowText));

    // The timer has its interval set even while it is stopped.
    EXPECT_EQ(main().versionCheckTimer().interval(), 60000);
    EXPECT_FALSE(main().versionCheckTimer().isActive());
}

TEST_F(MainWindowWorkflowTest, CaptionsHintsAndPicturesOfTheButtons)
{
    program.start();
    struct Text
    {
        PictureButton *button;
        const char *caption;
        const char *hint;
    } english[] = {
        {widget<PictureButton>(main(), "aboutButton"), "", "Information"},
        {widget<PictureButton>(main(), "optionsButton"), "", "Options"},
        {widget<PictureButton>(main(), "closeButton"), "", "Close Configurator"},
        {widget<PictureButton>(main(), "newButton"), "New Configuration", "Create a new configuration for the device"},
        {widget<PictureButton>(main(), "openButton"), "Open Configuration", "Open an exists configuration"},
        {widget<PictureButton>(main(), "parametersButton"), "Set Communication",
         "Set the main parameters of Protocols"},
        {widget<PictureButton>(main(), "snmpTableButton"), "SNMP Manager", "Set rules for the SNMP Manager Protocol"},
        {widget<PictureButton>(main(), "gsdButton"), "PROFIBUS GSD",
         "Create the GSD File for the current configuration"},
        {widget<PictureButton>(main(), "updateDeviceButton"), "Update Device",
         "Update the actual Firmware and/or Configuration in the device"},
    };
    // The top buttons show only their picture and have an empty caption, so only their tooltip and
    // icon are checked.
    for (const Text &t : english) {
        if (*t.caption) {
            EXPECT_EQ(t.button->text(), t.caption);
        }
        EXPECT_EQ(t.button->toolTip(), t.hint);
        EXPECT_FALSE(t.button->icon().isNull()) << t.hint;
    }
    EXPECT_EQ(widget<QLabel>(main(), "introLabel")->text(), "Begin");
    EXPECT_EQ(widget<QLabel>(main(), "step5Label")->text(), "Step 5");
    EXPECT_EQ(widget<PictureButton>(main(), "aboutButton")->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(widget<PictureButton>(main(), "newButton")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // A file that translates only entry 0 changes the intro label.
    writeFileBytes(program.state.languageFolder() + "/Italiano.lng", "STR 0 = Inizio della configurazione\r\n");
    program.state.settings.languageName = "Italiano";
    program.state.settings.languageName =
        program.state.catalog.loadLanguage(program.state.languageFolder(), program.state.settings.languageName);
    program.windows->changeLanguage();
    EXPECT_EQ(widget<QLabel>(main(), "introLabel")->text(), "Inizio della configurazione");
    // The intro label is resized to its size hint, so the longer text is not cut off.
    EXPECT_EQ(widget<QLabel>(main(), "introLabel")->size(), widget<QLabel>(main(), "introLabel")->sizeHint());
}

TEST_F(MainWindowWorkflowTest, ShowingGivesTheFocusToTheParametersButton)
{
    program.start();
    main().show();
    // Showing the window must put the focus on the step 2 button. The window is hidden again at
    // the end, so no other test finds it shown.
    EXPECT_EQ(main().focusWidget(), widget<PictureButton>(main(), "parametersButton"));
    main().hide();
}

} // namespace
