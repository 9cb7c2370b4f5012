/*
 * Runs the program's main window. At construction it creates the program folders and loads the
 * settings, the language and the last configuration, collecting any problems to show later. On the
 * first show it focuses the parameters button and reports those problems. Each step button first
 * checks that a configuration is open and then runs its dialog through the shared window list. A
 * few dialogs signal changes back, and the window follows them by updating the open configuration
 * or the settings. The settings file is written when the options change and whenever the window
 * closes. A timer runs the version check and shows a download link when a newer version exists.
 */
#include "gui/main/MainWindow.h"
#include "core/config/ConfigurationStore.h"

#include "core/bytemap/ByteMapAnalysis.h"
#include "core/bytemap/ByteMapText.h"
#include "core/common/Errors.h"
#include "core/config/ConfigurationStore.h"
#include "core/gsd/GsdFileAction.h"
#include "core/image/ConfigurationImage.h"
#include "core/lang/Msg.h"
#include "core/lang/VersionCheck.h"
#include "core/program/Product.h"
#include "core/program/ProgramState.h"
#include "core/program/SettingsFile.h"
#include "core/program/StartUp.h"
#include "core/report/CommissioningReport.h"
#include "core/report/ReportFile.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "gui/config/NewConfigurationDialog.h"
#include "gui/config/OpenConfigurationDialog.h"
#include "gui/lang/OptionsDialog.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/AppWindows.h"
#include "gui/params/ParametersDialog.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/update/UpdateDeviceDialog.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"
#include <QDateTime>

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace {
constexpr int StepButtonWidth = 170;
constexpr int StepButtonHeight = 36;
constexpr int TopButtonSize = 50;
// The interval is in milliseconds, so 60000 is 60 s. The constructor sets it once, and after the
// first check checkForUpdate switches the timer to the later interval.
constexpr int UpdateTimerFirstInterval = 60000;
// 7200000 ms is 2 h, used between every check after the first one.
constexpr int UpdateTimerLaterInterval = 7200000;
} // namespace

MainWindow::MainWindow(ProgramState &state, Services &services, AppWindows &windows)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services), m_windows(windows)
{
    createWidgets();
}

void MainWindow::createWidgets()
{
    // The catalog is reset to its default before any label is laid out. loadLanguage further down
    // may then replace it, and retranslate at the end reads whichever catalog is in place.
    m_state.catalog = MessageCatalog();
    layOut();

    StartUp::createProgramFolders(m_state);
    StartUp::copyExampleConfigurations(m_state);
    // The name is cleared before the settings load, so a name only survives if the file or
    // reopenLastConfiguration sets it again.
    m_state.settings.activeConfigurationName.clear();
    const QString settingsProblem = StartUp::loadSettings(m_state);
    if (!settingsProblem.isEmpty())
        m_startUpProblems.append(settingsProblem);
    // This must come after loadSettings, because the timer is started or left stopped from the
    // loaded version-check setting.
    applyUpdateTimer();

    setWindowTitle(Product::MainWindowTitle);
    Look::setLabelText(m_productCodeLabel, Product::Code);
    Look::setLabelText(m_subtitleLabel, Product::Description);

    const QString languageProblem = StartUp::loadLanguage(m_state);
    if (!languageProblem.isEmpty())
        m_startUpProblems.append(languageProblem);

    StartUp::reopenLastConfiguration(m_state);
    showConfigurationLines();
    // This runs after reopenLastConfiguration and showConfigurationLines, so the step texts and
    // button captions come from the language just loaded.
    retranslate();
    m_state.rowClipboard.clear();
}

PictureButton *MainWindow::createButton(const char *name, int left, int top, int width, int height,
                                        const QString &picture, void (MainWindow::*command)())
{
    // The button is created with this window as its parent, so Qt deletes it together with the
    // window.
    auto *button = new PictureButton(this, left, top, width, height);
    button->setObjectName(QLatin1String(name));
    button->setPicture(picture);
    connect(button, &QToolButton::clicked, this, command);
    return button;
}

QLabel *MainWindow::createStepLabel(const char *name, int top, bool shown)
{
    QLabel *label = Look::createSubtitleLabel(this);
    label->setObjectName(QLatin1String(name));
    label->move(16, top);
    label->setVisible(shown);
    return label;
}

// Places every widget at fixed pixel coordinates. The step buttons are 44 px apart (112, 156, 200,
// 244, 288), and the step labels, the rule and the window height are derived from the y position
// of those buttons.
void MainWindow::layOut()
{
    Look::applyWindowLook(this);

    m_productCodeLabel = Look::createCodeLabel(this);
    m_productCodeLabel->move(16, 8);
    m_subtitleLabel = Look::createSubtitleLabel(this);
    m_subtitleLabel->move(16, 42);

    m_updateLink = new QLabel(this);
    m_updateLink->setObjectName(QStringLiteral("updateLink"));
    m_updateLink->setGeometry(208, 19, 294, 17);
    m_updateLink->setTextFormat(Qt::RichText);
    m_updateLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Link clicks go to openUpdateLink, which passes them to the prompts service instead of
    // letting the label open them itself.
    m_updateLink->setOpenExternalLinks(false);
    m_updateLink->hide();
    connect(m_updateLink, &QLabel::linkActivated, this, &MainWindow::openUpdateLink);

    m_aboutButton = createButton("aboutButton", 516, 8, TopButtonSize, TopButtonSize, QStringLiteral("info"),
                                 &MainWindow::showAbout);
    m_optionsButton = createButton("optionsButton", 574, 8, TopButtonSize, TopButtonSize, QStringLiteral("options"),
                                   &MainWindow::editOptions);
    m_closeButton = createButton("closeButton", 632, 8, TopButtonSize, TopButtonSize, QStringLiteral("close"),
                                 &MainWindow::closeWindow);
    for (PictureButton *button : {m_aboutButton, m_optionsButton, m_closeButton}) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(32, 32));
    }

    m_introLabel = createStepLabel("introLabel", 84, true);

    m_configurationFrame = new QFrame(this);
    m_configurationFrame->setObjectName(QStringLiteral("configurationFrame"));
    m_configurationFrame->setGeometry(80, 70, 348, 36);
    m_configurationFrame->setStyleSheet(
        QStringLiteral("QFrame { border: 1px solid silver; background: transparent; }"));
    m_configurationCaption = new QLabel(this);
    m_configurationCaption->setObjectName(QStringLiteral("configurationCaption"));
    m_configurationCaption->move(87, 75);
    m_configurationNameLabel = new QLabel(this);
    m_configurationNameLabel->setObjectName(QStringLiteral("configurationNameLabel"));
    m_configurationNameLabel->move(87, 88);

    // Each step label stands level with the middle of its buttons.
    m_newButton = createButton("newButton", 80, 112, StepButtonWidth, StepButtonHeight, QStringLiteral("new"),
                               &MainWindow::createConfiguration);
    m_openButton = createButton("openButton", 258, 112, StepButtonWidth, StepButtonHeight, QStringLiteral("open"),
                                &MainWindow::openConfiguration);
    m_parametersButton = createButton("parametersButton", 80, 156, StepButtonWidth, StepButtonHeight,
                                      QStringLiteral("parameters"), &MainWindow::editParameters);
    m_snmpTableButton = createButton("snmpTableButton", 80, 200, StepButtonWidth, StepButtonHeight,
                                     QStringLiteral("snmp"), &MainWindow::editSnmpTable);
    m_gsdButton = createButton("gsdButton", 80, 244, StepButtonWidth, StepButtonHeight, QStringLiteral("gsd"),
                               &MainWindow::createGsdFile);
    m_updateDeviceButton = createButton("updateDeviceButton", 80, 288, StepButtonWidth, StepButtonHeight,
                                        QStringLiteral("update"), &MainWindow::updateDevice);
    m_reportButton = createButton("reportButton", 258, 288, StepButtonWidth, StepButtonHeight,
                                  QStringLiteral("execute"), &MainWindow::saveReport);
    // A label sits 16 px below the top of its 36 px button, so for the new button at y 112 the
    // step 1 label is at 128.
    m_step1Label = createStepLabel("step1Label", m_newButton->y() + 16, true);
    m_step2Label = createStepLabel("step2Label", m_parametersButton->y() + 16, true);
    m_step3Label = createStepLabel("step3Label", m_snmpTableButton->y() + 16, true);
    m_step4Label = createStepLabel("step4Label", m_gsdButton->y() + 16, true);
    m_step5Label = createStepLabel("step5Label", m_updateDeviceButton->y() + 16, true);
    // Steps 6 to 8 have no buttons and are created hidden, yet retranslate still sets their texts.
    m_step6Label = createStepLabel("step6Label", 348, false);
    m_step7Label = createStepLabel("step7Label", 392, false);
    m_step8Label = createStepLabel("step8Label", 436, false);

    m_vendorLink = Look::createSubtitleLabel(this);
    m_vendorLink->setObjectName(QStringLiteral("vendorLink"));
    m_vendorLink->move(565, 304);
    Look::setLabelText(m_vendorLink, Product::MakerHost);
    m_vendorLink->setCursor(Qt::PointingHandCursor);
    m_vendorLink->installEventFilter(this);

    m_bottomRule = new QFrame(this);
    m_bottomRule->setObjectName(QStringLiteral("bottomRule"));
    // The rule lies 51 px below the top of the update button: 288 + 51 = 339.
    m_bottomRule->setGeometry(10, m_updateDeviceButton->y() + 51, 674, 1);
    m_bottomRule->setStyleSheet(QStringLiteral("QFrame { background: silver; }"));

    // The height follows the last step row: 288 + 152 = 440 px, with the width fixed at
    // ClientWidth.
    setFixedSize(ClientWidth, m_updateDeviceButton->y() + 152);
    Look::centreOnScreen(this);

    m_updateTimer.setInterval(UpdateTimerFirstInterval);
    connect(&m_updateTimer, &QTimer::timeout, this, &MainWindow::checkForUpdate);
}

void MainWindow::retranslate()
{
    Look::setLabelText(m_introLabel, m_state.text(Msg::Begin));
    QLabel *const steps[] = {m_step1Label, m_step2Label, m_step3Label, m_step4Label,
                             m_step5Label, m_step6Label, m_step7Label, m_step8Label};
    constexpr Msg::Id stepTexts[] = {Msg::Step1, Msg::Step2, Msg::Step3, Msg::Step4,
                                     Msg::Step5, Msg::Step6, Msg::Step7, Msg::Step8};
    // The bound 8 matches both arrays, so label i always gets the text with the same index.
    for (int i = 0; i < 8; ++i)
        Look::setLabelText(steps[i], m_state.text(stepTexts[i]));
    m_aboutButton->setHint(m_state.text(Msg::AboutHint));
    m_optionsButton->setHint(m_state.text(Msg::OptionsHint));
    m_closeButton->setHint(m_state.text(Msg::CloseHint));
    m_newButton->setText(m_state.text(Msg::NewConfigurationButton));
    m_openButton->setText(m_state.text(Msg::OpenConfigurationButton));
    m_updateDeviceButton->setText(m_state.text(Msg::UpdateDeviceButton));
    m_parametersButton->setText(m_state.text(Msg::SetCommunicationButton));
    m_snmpTableButton->setText(m_state.text(Msg::SnmpManagerButton));
    m_newButton->setHint(m_state.text(Msg::NewConfigurationHint));
    m_openButton->setHint(m_state.text(Msg::OpenConfigurationHint));
    m_parametersButton->setHint(m_state.text(Msg::SetCommunicationHint));
    m_snmpTableButton->setHint(m_state.text(Msg::SnmpManagerHint));
    m_updateDeviceButton->setHint(m_state.text(Msg::UpdateDeviceHint));
    m_reportButton->setText(m_state.text(Msg::ReportCommand));
    m_reportButton->setHint(m_state.text(Msg::ReportHint));
    m_gsdButton->setText(m_state.text(Msg::GsdButton));
    m_gsdButton->setHint(m_state.text(Msg::GsdHint));
}

void MainWindow::showConfigurationLines()
{
    if (m_state.hasOpenConfiguration()) {
        Look::setLabelText(m_configurationCaption, m_state.text(Msg::OpenedConfiguration));
        Look::setLabelText(m_configurationNameLabel, m_state.settings.activeConfigurationName);
    } else {
        Look::setLabelText(m_configurationCaption, m_state.text(Msg::NoConfigurationOpen));
        Look::setLabelText(m_configurationNameLabel, m_state.text(Msg::UseStep1ToOpen));
    }
}

void MainWindow::applyUpdateTimer()
{
    // A timer already running keeps its countdown.
    if (m_state.settings.versionCheckEnabled()) {
        if (!m_updateTimer.isActive())
            m_updateTimer.start();
    } else {
        m_updateTimer.stop();
    }
}

void MainWindow::saveSettings()
{
    // The other six values are still written; telling it at every save would only repeat itself.
    if (!SettingsFile::canBeKept(m_state.settings.activeConfigurationName) && !m_toldNameNotKept) {
        // The flag is never reset, so this message appears at most once per run, even though the
        // name check repeats at every save.
        m_toldNameNotKept = true;
        m_services.prompts.error(m_state.text(Msg::ConfigurationNameNotKept));
    }
    try {
        SettingsFile::save(m_state.settings, m_state.settingsFilePath());
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    prepareToShow();
}

void MainWindow::prepareToShow()
{
    if (m_parametersButton->isEnabled() && m_parametersButton->isVisible())
        m_parametersButton->setFocus();
    // std::exchange leaves the list empty, so each start-up problem is shown only on the first
    // show and later shows report nothing.
    const QStringList problems = std::exchange(m_startUpProblems, {});
    for (const QString &problem : problems)
        m_services.prompts.failure(problem);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // FormClose: however the window closes, the settings are written first.
    saveSettings();
    // The close is accepted even when writing the settings failed, because saveSettings only
    // reports that failure.
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on the vendor label counts. Returning true consumes it, and every
    // other event goes on to QWidget.
    if (watched == m_vendorLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openVendorSite();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::openVendorSite()
{
    m_services.prompts.openUrl(Product::makerHomePageUrl());
}

void MainWindow::checkForUpdate()
{
    // The timer is stopped while the check runs and restarted afterwards, so the next countdown
    // begins when the check is finished.
    m_updateTimer.stop();
    // The link is shown or hidden again at each check, so a link shown earlier disappears if a
    // later check finds no newer version.
    if (VersionCheck::checkVersion(m_services.httpGet)) {
        m_updateLink->setText(VersionCheck::downloadLinkCaption(m_state.text(Msg::NewVersionAvailable)));
        m_updateLink->show();
    } else {
        m_updateLink->hide();
    }
    m_updateTimer.setInterval(UpdateTimerLaterInterval);
    m_updateTimer.start();
}

void MainWindow::openUpdateLink(const QString &link)
{
    m_services.prompts.openUrl(link);
}

void MainWindow::showAbout()
{
    m_windows.about().exec();
}

void MainWindow::editOptions()
{
    // An empty result means the options were not confirmed and nothing changes. Otherwise the new
    // settings are written at once, and the timer is reapplied because the version-check setting
    // may have changed.
    if (const std::optional<ProgramSettings> settings = m_windows.optionsDialog().edit(m_state.settings)) {
        m_state.settings = *settings;
        saveSettings();
        applyUpdateTimer();
    }
}

void MainWindow::closeWindow()
{
    close();
}

bool MainWindow::requireOpenConfiguration()
{
    if (m_state.hasOpenConfiguration())
        return true;
    m_services.prompts.error(m_state.text(Msg::ProjectNotValid));
    return false;
}

void MainWindow::editParameters()
{
    if (requireOpenConfiguration())
        m_windows.parametersDialog().exec();
}

void MainWindow::editSnmpTable()
{
    if (requireOpenConfiguration())
        m_windows.snmpTableDialog().exec();
}

void MainWindow::createConfiguration()
{
    // The configuration is opened only when the dialog returned a name.
    if (const std::optional<QString> name = m_windows.newConfigurationDialog().createConfiguration()) {
        m_state.openConfiguration(*name);
        showConfigurationLines();
    }
}

void MainWindow::openConfiguration()
{
    OpenConfigurationDialog &dialog = m_windows.openConfigurationDialog();
    // UniqueConnection keeps repeated openings from adding the same connection again, which would
    // otherwise run each slot once for every earlier call.
    connect(&dialog, &OpenConfigurationDialog::configurationRenamed, this, &MainWindow::followRenamedConfiguration,
            Qt::UniqueConnection);
    connect(&dialog, &OpenConfigurationDialog::configurationRemoved, this, &MainWindow::followRemovedConfiguration,
            Qt::UniqueConnection);
    const std::optional<QString> name = dialog.choose();
    if (!name)
        return;
    // A chosen name is checked against the projects folder before it is opened, and a name that
    // cannot be used leaves the current configuration open.
    if (ConfigurationStore::nameCannotBeUsed(m_state.projectsFolder(), *name)) {
        m_services.prompts.error(m_state.text(Msg::FolderNameNotUsable));
        return;
    }
    m_state.openConfiguration(*name);
    showConfigurationLines();
}

void MainWindow::updateDevice()
{
    if (!requireOpenConfiguration())
        return;
    // Nothing is sent to the device unless this very build reached the disk: a document that is
    // not well-formed or a file that cannot be written ends the action before the update dialog.
    ConfigurationImage image;
    try {
        // A rule past the end or two rules writing the same bytes would only show on site, as
        // garbage in the PLC; the user decides before anything is written.
        const ByteMapResult map = ByteMapAnalysis::analyseDocuments(m_state.parGenPath(), m_state.snmpManagerPath());
        // Only findings of Error severity lead to the question, and answering no ends the update
        // before any image is built.
        if (map.count(ByteMapFinding::Severity::Error) > 0) {
            const QString errors =
                ByteMapText::findingLines(map, ByteMapFinding::Severity::Error, std::nullopt, m_state.catalog);
            if (!m_services.prompts.question(m_state.text(Msg::ByteMapUpdateErrors) + QStringLiteral("\n\n") + errors +
                                             QStringLiteral("\n\n") + m_state.text(Msg::ByteMapUpdateQuestion)))
                return;
        }
        // Building and saving share the one try block, so a failure in either one reports the
        // error and returns before the dialog opens.
        image.buildImage(m_state.parGenPath(), m_state.snmpManagerPath());
        image.saveImage(ConfigurationImage::filePath(m_state.activeConfigurationFolder()));
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    UpdateDeviceDialog &dialog = m_windows.updateDeviceDialog();
    // The connection is made on every update but kept only once. The chosen address is stored in
    // the settings in memory and written at the next save.
    connect(&dialog, &UpdateDeviceDialog::deviceAddressChosen, this, &MainWindow::rememberDeviceAddress,
            Qt::UniqueConnection);
    dialog.exec();
}

void MainWindow::rememberDeviceAddress(const QString &address)
{
    m_state.settings.deviceIpAddress = address;
}

void MainWindow::createGsdFile()
{
    if (!requireOpenConfiguration())
        return;
    GsdFileAction::createGsdFile(m_state, m_services.prompts);
}

void MainWindow::followRenamedConfiguration(const QString &oldName, const QString &newName)
{
    // The open configuration is found by turning its folder back into a name. Only when that name
    // equals the renamed one is it reopened under the new name.
    if (m_state.hasOpenConfiguration() &&
        ConfigurationStore::nameOfFolder(m_state.projectsFolder(), m_state.activeConfigurationFolder()) == oldName) {
        m_state.openConfiguration(newName);
        showConfigurationLines();
    }
}

void MainWindow::followRemovedConfiguration(const QString &name)
{
    if (m_state.hasOpenConfiguration() &&
        ConfigurationStore::nameOfFolder(m_state.projectsFolder(), m_state.activeConfigurationFolder()) == name) {
        // The removed configuration was the open one, so the open configuration is replaced by an
        // empty name and the lines are refreshed.
        m_state.openConfiguration(QString());
        showConfigurationLines();
    }
}

void MainWindow::saveReport()
{
    if (!requireOpenConfiguration())
        return;
    QString filePath =
        m_services.prompts.saveFileName(m_state.activeConfigurationFolder(), m_state.text(Msg::ReportFileFilter));
    // An empty path means the user chose no file, and nothing is written.
    if (filePath.isEmpty())
        return;
    // A name that is neither HTML nor PDF gets ".pdf" added, so "plant" becomes "plant.pdf". The
    // test is case-insensitive, so "plant.PDF" is kept as it is.
    if (!ReportFile::isHtmlName(filePath) && !filePath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        filePath += QStringLiteral(".pdf");
    try {
        // The report carries the current date and time and the active configuration name, with its
        // texts taken from the catalog in use.
        const CommissioningReport report =
            CommissioningReport::read(m_state.activeConfigurationFolder(), m_state.settings.activeConfigurationName,
                                      QDateTime::currentDateTime(), m_state.catalog);
        ReportFile::save(report, filePath);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
    }
}
