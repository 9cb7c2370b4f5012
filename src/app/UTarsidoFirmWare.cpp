/*
 * The main window lays out the step buttons, runs start-up in the order the other windows rely on,
 * and sends each button click to the matching dialog or action. Problems found during start-up are
 * collected while the window is built and reported only when it is shown. Settings are saved when
 * the Options dialog is accepted and whenever the window closes. A timer polls for a newer version
 * while both the internet and update flags are set. The active configuration lives in
 * ProgramState: actions that need it are refused while none is open, and this window follows a
 * rename or removal made in the Open dialog.
 */
#include "app/UTarsidoFirmWare.h"
#include "config/ConfigurationStore.h"

#include "app/AppWindows.h"
#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/ProgramState.h"
#include "app/SettingsFile.h"
#include "app/StartUp.h"
#include "app/UAbout.h"
#include "bytemap/ByteMapAnalysis.h"
#include "bytemap/ByteMapText.h"
#include "common/Errors.h"
#include "config/ConfigurationStore.h"
#include "config/UNew_Project.h"
#include "config/UOpenConf.h"
#include "gsd/GsdFileAction.h"
#include "image/ConfigurationImage.h"
#include "lang/Msg.h"
#include "lang/USoftOptions.h"
#include "lang/VersionCheck.h"
#include "params/UParGen.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "report/CommissioningReport.h"
#include "report/ReportFile.h"
#include "snmp/USNMPManagerAccess.h"
#include "update/UBootTCP.h"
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
// QTimer counts in milliseconds, so the first check comes one minute after start and later checks
// every two hours (7,200,000 ms).
constexpr int UpdateTimerFirstInterval = 60000;
constexpr int UpdateTimerLaterInterval = 7200000;
} // namespace

TFTarsidoFirmWare::TFTarsidoFirmWare(ProgramState &state, Services &services, AppWindows &windows)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services), m_windows(windows)
{
    FormCreate();
}

void TFTarsidoFirmWare::FormCreate()
{
    // The catalog is reset before any text is read. Its English texts stay in use if loadLanguage
    // fails.
    m_state.catalog = MessageCatalog();
    layOut();

    StartUp::createProgramFolders(m_state);
    StartUp::copyExampleConfigurations(m_state);
    m_state.settings.ActiveConfigurationName.clear();
    const QString settingsProblem = StartUp::loadSettings(m_state);
    if (!settingsProblem.isEmpty())
        m_startUpProblems.append(settingsProblem);
    // Runs after loadSettings, because the flags just read decide whether the timer runs.
    applyUpdateTimer();

    setWindowTitle(Product::MainWindowTitle);
    Look::setLabelText(L_SW_Code, Product::Code);
    Look::setLabelText(L_SW_Desc, Product::Description);

    // The language comes after the settings, since LanguageName is taken from them.
    const QString languageProblem = StartUp::loadLanguage(m_state);
    if (!languageProblem.isEmpty())
        m_startUpProblems.append(languageProblem);

    // The result is not needed here: showConfigurationLines reads the outcome from ProgramState.
    StartUp::reopenLastConfiguration(m_state);
    showConfigurationLines();
    // Runs after loadLanguage, so the buttons take their texts from the loaded catalog.
    Set_Lang();
    Set_Files();
    m_state.RowClipboard.clear();
}

PictureButton *TFTarsidoFirmWare::createButton(int left, int top, int width, int height, const QString &picture)
{
    auto *button = new PictureButton(this, left, top, width, height);
    button->setPicture(picture);
    // Every button goes through Btn_Click with itself as the sender, and Btn_Click dispatches by
    // comparing pointers.
    connect(button, &QToolButton::clicked, this, [this, button] { Btn_Click(button); });
    return button;
}

QLabel *TFTarsidoFirmWare::createStepLabel(int top, bool shown)
{
    QLabel *label = Look::createSubtitleLabel(this);
    label->move(16, top);
    label->setVisible(shown);
    return label;
}

void TFTarsidoFirmWare::layOut()
{
    Look::applyWindowLook(this);

    L_SW_Code = Look::createCodeLabel(this);
    L_SW_Code->move(16, 8);
    L_SW_Desc = Look::createSubtitleLabel(this);
    L_SW_Desc->move(16, 42);

    LL_Update = new QLabel(this);
    LL_Update->setGeometry(208, 19, 294, 17);
    // Rich text lets the caption hold a link. With external links off, a click reaches
    // LL_UpdateLinkClick, which opens the link through the prompts service.
    LL_Update->setTextFormat(Qt::RichText);
    LL_Update->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    LL_Update->setOpenExternalLinks(false);
    LL_Update->hide();
    connect(LL_Update, &QLabel::linkActivated, this, &TFTarsidoFirmWare::LL_UpdateLinkClick);

    Btn_Info = createButton(516, 8, TopButtonSize, TopButtonSize, QStringLiteral("info"));
    Btn_Opz = createButton(574, 8, TopButtonSize, TopButtonSize, QStringLiteral("options"));
    Btn_Close = createButton(632, 8, TopButtonSize, TopButtonSize, QStringLiteral("close"));
    for (PictureButton *button : {Btn_Info, Btn_Opz, Btn_Close}) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(32, 32));
    }

    L_Begin = createStepLabel(84, true);
    Shape2 = new QFrame(this);
    Shape2->setGeometry(80, 70, 348, 36);
    Shape2->setStyleSheet(QStringLiteral("QFrame { border: 1px solid silver; background: transparent; }"));
    L_Name_Conf = new QLabel(this);
    L_Name_Conf->move(87, 75);
    L_Name_Conf_L2 = new QLabel(this);
    L_Name_Conf_L2->move(87, 88);

    // Each step label stands level with the middle of its buttons.
    Btn_New = createButton(80, 112, StepButtonWidth, StepButtonHeight, QStringLiteral("new"));
    Btn_Open = createButton(258, 112, StepButtonWidth, StepButtonHeight, QStringLiteral("open"));
    Btn_Prm_Gen = createButton(80, 156, StepButtonWidth, StepButtonHeight, QStringLiteral("parameters"));
    Btn_SNMP_Manager_Access = createButton(80, 200, StepButtonWidth, StepButtonHeight, QStringLiteral("snmp"));
    Btn_PROFIBUS_GSD = createButton(80, 244, StepButtonWidth, StepButtonHeight, QStringLiteral("gsd"));
    Btn_CreateBin = createButton(80, 288, StepButtonWidth, StepButtonHeight, QStringLiteral("update"));
    reportButton = createButton(258, 288, StepButtonWidth, StepButtonHeight, QStringLiteral("execute"));
    // For example, Btn_New at y 112 puts L_Step_1 at y 128.
    L_Step_1 = createStepLabel(Btn_New->y() + 16, true);
    L_Step_2 = createStepLabel(Btn_Prm_Gen->y() + 16, true);
    L_Step_3 = createStepLabel(Btn_SNMP_Manager_Access->y() + 16, true);
    L_Step_4 = createStepLabel(Btn_PROFIBUS_GSD->y() + 16, true);
    L_Step_5 = createStepLabel(Btn_CreateBin->y() + 16, true);
    // Steps 6 to 8 have no buttons and start hidden, but Set_Lang still fills their texts.
    L_Step_6 = createStepLabel(348, false);
    L_Step_7 = createStepLabel(392, false);
    L_Step_8 = createStepLabel(436, false);

    L_Velmora = Look::createSubtitleLabel(this);
    L_Velmora->move(565, 304);
    Look::setLabelText(L_Velmora, Product::MakerHost);
    L_Velmora->setCursor(Qt::PointingHandCursor);
    L_Velmora->installEventFilter(this);

    Shape1 = new QFrame(this);
    // The separator sits 51 pixels below the last button row: 288 + 51 = 339.
    Shape1->setGeometry(10, Btn_CreateBin->y() + 51, 674, 1);
    Shape1->setStyleSheet(QStringLiteral("QFrame { background: silver; }"));

    // The height follows the last button row: 288 + 152 gives a window 440 pixels high.
    setFixedSize(ClientWidth, Btn_CreateBin->y() + 152);
    Look::centreOnScreen(this);

    // Starts with the short interval. Timer_UpdateTimer switches to the long one after the first
    // check.
    Timer_Update.setInterval(UpdateTimerFirstInterval);
    connect(&Timer_Update, &QTimer::timeout, this, &TFTarsidoFirmWare::Timer_UpdateTimer);
}

void TFTarsidoFirmWare::Set_Lang()
{
    Look::setLabelText(L_Begin, m_state.text(Msg::Begin));
    QLabel *const steps[] = {L_Step_1, L_Step_2, L_Step_3, L_Step_4, L_Step_5, L_Step_6, L_Step_7, L_Step_8};
    // Msg::Step1 + i relies on the eight step texts being consecutive catalog entries.
    for (int i = 0; i < 8; ++i)
        Look::setLabelText(steps[i], m_state.text(Msg::Step1 + i));
    Btn_Info->setHint(m_state.text(12));                // "Information"
    Btn_Opz->setHint(m_state.text(13));                 // "Options"
    Btn_Close->setHint(m_state.text(14));               // "Close Configurator"
    Btn_New->setText(m_state.text(15));                 // "New Configuration"
    Btn_Open->setText(m_state.text(16));                // "Open Configuration"
    Btn_CreateBin->setText(m_state.text(17));           // "Update Device"
    Btn_Prm_Gen->setText(m_state.text(20));             // "Set Communication"
    Btn_SNMP_Manager_Access->setText(m_state.text(21)); // "SNMP Manager"
    Btn_New->setHint(m_state.text(107));
    Btn_Open->setHint(m_state.text(108));
    Btn_Prm_Gen->setHint(m_state.text(109));
    Btn_SNMP_Manager_Access->setHint(m_state.text(110));
    Btn_CreateBin->setHint(m_state.text(111));
    reportButton->setText(m_state.text(Msg::ReportCommand));
    reportButton->setHint(m_state.text(Msg::ReportHint));
    Btn_PROFIBUS_GSD->setText(m_state.text(265)); // "PROFIBUS GSD"
    Btn_PROFIBUS_GSD->setHint(m_state.text(266));
}

void TFTarsidoFirmWare::Change_Language()
{
    // AppWindows makes every window reload its texts, this one included.
    m_windows.Change_Language();
}

void TFTarsidoFirmWare::Set_Files()
{
    m_state.Set_Files();
}

void TFTarsidoFirmWare::showConfigurationLines()
{
    if (m_state.hasOpenConfiguration()) {
        Look::setLabelText(L_Name_Conf, m_state.text(Msg::OpenedConfiguration));
        // The second line shows the stored configuration name rather than the folder path.
        Look::setLabelText(L_Name_Conf_L2, m_state.settings.ActiveConfigurationName);
    } else {
        Look::setLabelText(L_Name_Conf, m_state.text(Msg::NoConfigurationOpen));
        Look::setLabelText(L_Name_Conf_L2, m_state.text(Msg::UseStep1ToOpen));
    }
}

void TFTarsidoFirmWare::applyUpdateTimer()
{
    // A timer already running keeps its countdown.
    if (m_state.settings.versionCheckEnabled()) {
        if (!Timer_Update.isActive())
            Timer_Update.start();
    } else {
        // Stopping keeps the interval, so turning the check on again later resumes with whichever
        // interval was set last.
        Timer_Update.stop();
    }
}

void TFTarsidoFirmWare::Save_Setting()
{
    // The other six values are still written; telling it at every save would only repeat itself.
    if (!SettingsFile::canBeKept(m_state.settings.ActiveConfigurationName) && !m_toldNameNotKept) {
        // This flag lasts for the window's lifetime, so the error appears at most once per run.
        m_toldNameNotKept = true;
        m_services.prompts.error(m_state.text(Msg::ConfigurationNameNotKept));
    }
    try {
        SettingsFile::save(m_state.settings, m_state.settingsFilePath());
    } catch (const TarsidoError &error) {
        // Save failures are reported and not rethrown, so a close still goes ahead.
        m_services.prompts.failure(error.text());
    }
}

void TFTarsidoFirmWare::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TFTarsidoFirmWare::FormShow()
{
    // Focus is set only when the button can take it.
    if (Btn_Prm_Gen->isEnabled() && Btn_Prm_Gen->isVisible())
        Btn_Prm_Gen->setFocus();
    // std::exchange empties the list, so each problem is reported once even though showEvent runs
    // on every show.
    const QStringList problems = std::exchange(m_startUpProblems, {});
    for (const QString &problem : problems)
        m_services.prompts.failure(problem);
}

void TFTarsidoFirmWare::closeEvent(QCloseEvent *event)
{
    // FormClose: however the window closes, the settings are written first.
    Save_Setting();
    // Always accepted: a failed save never keeps the window open.
    event->accept();
}

bool TFTarsidoFirmWare::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == L_Velmora && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        L_VelmoraClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFTarsidoFirmWare::L_VelmoraClick()
{
    m_services.prompts.openUrl(Product::makerHomePageUrl());
}

void TFTarsidoFirmWare::Timer_UpdateTimer()
{
    // Stopped here and restarted after the check, so the next interval counts from the end of the
    // check.
    Timer_Update.stop();
    if (VersionCheck::Check_Version(m_services.httpGet)) {
        LL_Update->setText(VersionCheck::downloadLinkCaption(m_state.text(Msg::NewVersionAvailable)));
        LL_Update->show();
    } else {
        // A link shown after an earlier check is hidden again when a later check finds no newer
        // version.
        LL_Update->hide();
    }
    // From now on every check comes two hours after the previous one.
    Timer_Update.setInterval(UpdateTimerLaterInterval);
    Timer_Update.start();
}

void TFTarsidoFirmWare::LL_UpdateLinkClick(const QString &link)
{
    m_services.prompts.openUrl(link);
}

void TFTarsidoFirmWare::Btn_Click(QObject *sender)
{
    if (sender == Btn_New) {
        Create_New_Project();
    } else if (sender == Btn_Open) {
        Open_Project();
    } else if (sender == Btn_Close) {
        close();
    } else if (sender == Btn_Info) {
        m_windows.about().exec();
    } else if (sender == Btn_Opz) {
        if (m_windows.softOptions().exec() == QDialog::Accepted) {
            Save_Setting();
            applyUpdateTimer();
        }
    } else if (!m_state.hasOpenConfiguration()) {
        m_services.prompts.error(m_state.text(Msg::ProjectNotValid));
    } else if (sender == Btn_Prm_Gen) {
        m_windows.parGen().exec();
    } else if (sender == Btn_SNMP_Manager_Access) {
        m_windows.snmpManagerAccess().exec();
    } else if (sender == Btn_PROFIBUS_GSD) {
        Create_GSD_File();
    } else if (sender == Btn_CreateBin) {
        Update_Device();
    } else if (sender == reportButton) {
        saveReport();
    }
}

void TFTarsidoFirmWare::Create_New_Project()
{
    if (m_windows.newProject().exec() == QDialog::Accepted)
        showConfigurationLines();
}

void TFTarsidoFirmWare::Open_Project()
{
    TFOpenConf &dialog = m_windows.openConf();
    // The Open dialog is reused, so UniqueConnection stops each opening from adding another
    // connection, which would run a slot several times for one signal.
    connect(&dialog, &TFOpenConf::configurationRenamed, this, &TFTarsidoFirmWare::followRenamedConfiguration,
            Qt::UniqueConnection);
    connect(&dialog, &TFOpenConf::configurationRemoved, this, &TFTarsidoFirmWare::followRemovedConfiguration,
            Qt::UniqueConnection);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The chosen name is checked before anything is opened, so an unusable name leaves the current
    // configuration active.
    if (ConfigurationStore::nameCannotBeUsed(m_state.ProjectsFolder, dialog.Name_Conf)) {
        m_services.prompts.error(m_state.text(Msg::FolderNameNotUsable));
        return;
    }
    m_state.openConfiguration(dialog.Name_Conf);
    showConfigurationLines();
}

void TFTarsidoFirmWare::Update_Device()
{
    // Nothing is sent to the device unless this very build reached the disk: a document that is
    // not well-formed or a file that cannot be written ends the action before the update dialog.
    ConfigurationImage image;
    try {
        // A rule past the end or two rules writing the same bytes would only show on site, as
        // garbage in the PLC; the user decides before anything is written.
        const ByteMapResult map = ByteMapAnalysis::analyseDocuments(m_state.ParGenPath, m_state.SnmpManagerPath);
        // Only Error findings stop the action with a question. Answering no ends it before any
        // image is built.
        if (map.count(ByteMapFinding::Severity::Error) > 0) {
            const QString errors =
                ByteMapText::findingLines(map, ByteMapFinding::Severity::Error, std::nullopt, m_state.catalog);
            if (!m_services.prompts.question(m_state.text(Msg::ByteMapUpdateErrors) + QStringLiteral("\n\n") + errors +
                                             QStringLiteral("\n\n") + m_state.text(Msg::ByteMapUpdateQuestion)))
                return;
        }
        // Both steps may throw TarsidoError. The catch below then returns, so the update dialog
        // opens only after a successful save.
        image.Build_Image(m_state.ParGenPath, m_state.SnmpManagerPath);
        image.Save_Image(ConfigurationImage::filePath(m_state.ActiveConfigurationFolder));
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    m_windows.bootTCP().exec();
}

void TFTarsidoFirmWare::Create_GSD_File()
{
    GsdFileAction::Create_GSD_File(m_state, m_services.prompts);
}

void TFTarsidoFirmWare::followRenamedConfiguration(const QString &oldName, const QString &newName)
{
    // Compares by folder name, so only a rename of the active configuration reopens it under the
    // new name.
    if (m_state.hasOpenConfiguration() &&
        ConfigurationStore::nameOfFolder(m_state.ProjectsFolder, m_state.ActiveConfigurationFolder) == oldName) {
        m_state.openConfiguration(newName);
        showConfigurationLines();
    }
}

void TFTarsidoFirmWare::followRemovedConfiguration(const QString &name)
{
    if (m_state.hasOpenConfiguration() &&
        ConfigurationStore::nameOfFolder(m_state.ProjectsFolder, m_state.ActiveConfigurationFolder) == name) {
        // Called with an empty name once the active configuration's folder is removed. The lines
        // then show whatever hasOpenConfiguration reports afterwards.
        m_state.openConfiguration(QString());
        showConfigurationLines();
    }
}

void TFTarsidoFirmWare::saveReport()
{
    QString filePath =
        m_services.prompts.saveFileName(m_state.ActiveConfigurationFolder, m_state.text(Msg::ReportFileFilter));
    // An empty path means the user cancelled the file dialog.
    if (filePath.isEmpty())
        return;
    // A name that is neither HTML nor .pdf gets .pdf appended, so "report" becomes "report.pdf".
    if (!ReportFile::isHtmlName(filePath) && !filePath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        filePath += QStringLiteral(".pdf");
    try {
        // The report is read from the configuration folder and stamped with the current date and
        // time before it is saved.
        const CommissioningReport report =
            CommissioningReport::read(m_state.ActiveConfigurationFolder, m_state.settings.ActiveConfigurationName,
                                      QDateTime::currentDateTime(), m_state.catalog);
        ReportFile::save(report, filePath);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
    }
}
