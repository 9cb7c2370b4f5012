/*
 * Runs a two-page device update dialog. Page one takes an IPv4 address in four edits and pings it,
 * and Next leads on only after a ping has found the device. Page two offers four update options
 * and starts the external update tool with them. Each non-spontaneous show goes back to page one,
 * fills the address from the settings and clears the found flag. Both pages share the same screen
 * positions, and showPage switches which widgets are visible. A notice of missing maker files,
 * shown only on page two, grows the client area by its height.
 */
#include "gui/update/UpdateDeviceDialog.h"

#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "core/update/UpdateToolCall.h"
#include "core/update/UpdateToolStart.h"
#include "core/update/ValidIp.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <array>
#include <optional>

namespace {
constexpr int EditWidth = 41;
constexpr int EditHeight = 21;
constexpr int ClientWidth = 350;
constexpr int ClientHeight = 233;
// Appended to the address caption at each showing.
const QString DeviceCodeSuffix = QStringLiteral(" HD40213");

QColor found()
{
    return QColor(0, 128, 0);
}

QColor notFound()
{
    return QColor(255, 0, 0);
}
} // namespace

// pingRunLimit is handed to every PingRun as its time limit.
UpdateDeviceDialog::UpdateDeviceDialog(ProgramState &state, Services &services, QWidget *parent,
                                       std::chrono::milliseconds pingRunLimit)
    : TitledDialog(state, services, parent), m_pingRunLimit(pingRunLimit)
{
    // layOut must come first: createWidgets ticks the boxes and retranslates widgets that layOut
    // creates.
    layOut();
    createWidgets();
}

void UpdateDeviceDialog::layOut()
{
    m_addressLabel = new QLabel(this);
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_addressLabel->move(16, 75);

    // Pointers to the member pointers, so one loop can fill all four members; each edit starts as
    // "0", and their left edges step by 56.
    QLineEdit **edits[] = {&m_addressEdit1, &m_addressEdit2, &m_addressEdit3, &m_addressEdit4};
    const int editLefts[] = {35, 91, 147, 203};
    for (int i = 0; i < 4; ++i) {
        auto *edit = new QLineEdit(QStringLiteral("0"), this);
        edit->setGeometry(editLefts[i], 97, EditWidth, EditHeight);
        // The dialog filters the edits' key presses so that a typed dot can move on to the next
        // edit.
        edit->installEventFilter(this);
        edit->setObjectName(QStringLiteral("addressEdit%1").arg(i + 1));
        *edits[i] = edit;
    }
    QLabel **dots[] = {&m_firstDot, &m_secondDot, &m_thirdDot};
    const char *const dotNames[] = {"firstDot", "secondDot", "thirdDot"};
    // Each dot sits in the gap after an edit: 35 + 41 = 76, and the first dot is at 83.
    const int dotLefts[] = {83, 139, 195};
    for (int i = 0; i < 3; ++i) {
        auto *dot = new QLabel(QStringLiteral("."), this);
        dot->move(dotLefts[i], 105);
        dot->adjustSize();
        dot->setObjectName(QLatin1String(dotNames[i]));
        *dots[i] = dot;
    }

    m_pingLabel = new QLabel(this);
    m_pingLabel->setObjectName(QStringLiteral("pingLabel"));
    m_pingLabel->move(16, 136);
    m_pingButton = new PictureButton(this, 35, 155, 110, 28);
    m_pingButton->setObjectName(QStringLiteral("pingButton"));
    m_pingButton->setIcon(QIcon(QStringLiteral(":/icons/ping.svg")));
    connect(m_pingButton, &QToolButton::clicked, this, &UpdateDeviceDialog::pingDevice);
    m_pingResultLabel = new QLabel(this);
    m_pingResultLabel->setObjectName(QStringLiteral("pingResultLabel"));
    m_pingResultLabel->move(151, 163);

    m_cancelButton = new PictureButton(m_buttonBar, 16, 6, 110, 28);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setIcon(QIcon(QStringLiteral(":/icons/cancel.svg")));
    connect(m_cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    m_nextButton = new PictureButton(m_buttonBar, 134, 6, 110, 28);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_nextButton->setIcon(QIcon(QStringLiteral(":/icons/next.svg")));
    // Puts the picture right of the caption.
    m_nextButton->setLayoutDirection(Qt::RightToLeft);
    connect(m_nextButton, &QToolButton::clicked, this, &UpdateDeviceDialog::showOptionsPage);

    m_optionsLabel = new QLabel(this);
    m_optionsLabel->setObjectName(QStringLiteral("optionsLabel"));
    m_optionsLabel->move(16, 75);
    // Each read-back box is indented 20 pixels under the update box it belongs to.
    QCheckBox **boxes[] = {&m_firmwareCheck, &m_readFirmwareCheck, &m_configurationCheck, &m_readConfigurationCheck};
    const QPoint boxPositions[] = {{36, 96}, {56, 119}, {36, 142}, {56, 165}};
    const char *const boxNames[] = {"firmwareCheck", "readFirmwareCheck", "configurationCheck",
                                    "readConfigurationCheck"};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QCheckBox(this);
        box->move(boxPositions[i]);
        box->setObjectName(QLatin1String(boxNames[i]));
        *boxes[i] = box;
    }
    // Spans the space of both page-one buttons: 16 + 228 = 244, which equals 134 + 110.
    m_updateButton = new PictureButton(m_buttonBar, 16, 6, 228, 28);
    m_updateButton->setObjectName(QStringLiteral("updateButton"));
    m_updateButton->setIcon(QIcon(QStringLiteral(":/icons/execute.svg")));
    connect(m_updateButton, &QToolButton::clicked, this, &UpdateDeviceDialog::startUpdate);

    m_missingFilesLabel = new QLabel(this);
    m_missingFilesLabel->setObjectName(QStringLiteral("missingFilesLabel"));
    m_missingFilesLabel->setTextFormat(Qt::PlainText);
    m_missingFilesLabel->setWordWrap(true);
    m_missingFilesLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

    // Starts on page one; showPage also hides the notice and sets the base client size.
    showPage(false);
}

void UpdateDeviceDialog::createWidgets()
{
    setClientSize(ClientWidth, ClientHeight);
    // Only here: later showings keep the options the user last chose.
    for (QCheckBox *box : {m_firmwareCheck, m_readFirmwareCheck, m_configurationCheck, m_readConfigurationCheck})
        box->setChecked(true);
    retranslate();
}

void UpdateDeviceDialog::retranslate()
{
    setWindowTitle(text(Msg::UpdateDeviceTitle));
    Look::setLabelText(m_subtitleLabel, text(Msg::UpdateDeviceTitle));
    Look::setLabelText(m_pingLabel, text(Msg::CheckDeviceConnection));
    m_pingButton->setText(text(Msg::PingButton));
    m_cancelButton->setText(text(Msg::UpdateCancel));
    m_nextButton->setText(text(Msg::UpdateNext));
    Look::setLabelText(m_optionsLabel, text(Msg::UpdateOptions));
    QCheckBox *const boxes[] = {m_firmwareCheck, m_readFirmwareCheck, m_configurationCheck, m_readConfigurationCheck};
    constexpr Msg::Id boxTexts[] = {Msg::UpdateFirmware, Msg::ReadBackFirmware, Msg::UpdateConfiguration,
                                    Msg::ReadBackConfiguration};
    constexpr Msg::Id boxHints[] = {Msg::UpdateFirmwareHint, Msg::ReadBackFirmwareHint, Msg::UpdateConfigurationHint,
                                    Msg::ReadBackConfigurationHint};
    for (int i = 0; i < 4; ++i) {
        QCheckBox *box = boxes[i];
        box->setText(text(boxTexts[i]));
        // The width follows the translated caption, so each language's text shows whole.
        box->adjustSize();
        box->setToolTip(text(boxHints[i]));
    }
    m_updateButton->setText(text(Msg::ExecuteUpdate));
    QLineEdit *const edits[] = {m_addressEdit1, m_addressEdit2, m_addressEdit3, m_addressEdit4};
    constexpr Msg::Id editHints[] = {Msg::DeviceAddressByte1Hint, Msg::DeviceAddressByte2Hint,
                                     Msg::DeviceAddressByte3Hint, Msg::DeviceAddressByte4Hint};
    for (int i = 0; i < 4; ++i)
        edits[i]->setToolTip(text(editHints[i]));
    m_pingButton->setHint(text(Msg::PingHint));
    m_cancelButton->setHint(text(Msg::AbortUpdateHint));
    m_nextButton->setHint(text(Msg::ContinueUpdateHint));
    m_updateButton->setHint(text(Msg::ExecuteUpdateHint));
    // Lays out the notice and the client size again, since the label's text height decides the
    // dialog height.
    showMissingMakerFiles();
}

void UpdateDeviceDialog::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    // A window brought back from the task bar is not opened anew.
    if (!event->spontaneous())
        prepareToShow();
}

void UpdateDeviceDialog::showPage(bool pageTwo)
{
    // showMissingMakerFiles reads this flag to decide whether the notice belongs to the current
    // page.
    m_pageTwo = pageTwo;
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_addressLabel, m_addressEdit1, m_addressEdit2, m_addressEdit3, m_addressEdit4, m_firstDot, m_secondDot,
             m_thirdDot, m_pingLabel, m_pingButton, m_pingResultLabel, m_cancelButton, m_nextButton})
        widget->setVisible(!pageTwo);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_optionsLabel, m_firmwareCheck, m_readFirmwareCheck, m_configurationCheck,
                                          m_readConfigurationCheck, m_updateButton})
        widget->setVisible(pageTwo);
    showMissingMakerFiles();
}

// The dialog grows below the options by what the notice needs, and back when nothing is missing.
void UpdateDeviceDialog::showMissingMakerFiles()
{
    const QString missing = m_pageTwo ? UpdateToolStart::missingMakerFiles(m_state) : QString();
    m_missingFilesLabel->setText(missing);
    m_missingFilesLabel->setVisible(!missing.isEmpty());
    if (missing.isEmpty()) {
        setClientSize(ClientWidth, ClientHeight);
        return;
    }
    const int width = ClientWidth - 32;
    // With word wrap on, the label reports its height for the fixed width; a notice 30 pixels high
    // sits at y 190, below the last box, and makes the client 233 + 30 + 8 = 271 high.
    const int height = m_missingFilesLabel->heightForWidth(width);
    m_missingFilesLabel->setGeometry(16, 190, width, height);
    setClientSize(ClientWidth, ClientHeight + height + 8);
}

void UpdateDeviceDialog::prepareToShow()
{
    showPage(false);
    m_pingResultLabel->clear();
    // A stored address that does not split into four parts leaves the edits with their previous
    // text.
    if (const std::optional<std::array<QString, 4>> parts = splitIpAddress(m_state.settings.deviceIpAddress)) {
        m_addressEdit1->setText((*parts)[0]);
        m_addressEdit2->setText((*parts)[1]);
        m_addressEdit3->setText((*parts)[2]);
        m_addressEdit4->setText((*parts)[3]);
    }
    // Entry 58 ends with a blank and the suffix starts with one; both stay.
    Look::setLabelText(m_addressLabel, text(Msg::DeviceAddressCaption) + DeviceCodeSuffix);
    // Each opening needs a fresh successful ping before Next goes on.
    m_deviceFound = false;
}

bool UpdateDeviceDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the four address edits are filtered; every other event goes to the base
    // class.
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit *edit : {m_addressEdit1, m_addressEdit2, m_addressEdit3, m_addressEdit4}) {
            if (watched == edit)
                return filterAddressKey(edit, static_cast<QKeyEvent *>(event));
        }
    }
    return TitledDialog::eventFilter(watched, event);
}

bool UpdateDeviceDialog::filterAddressKey(QLineEdit *edit, QKeyEvent *event)
{
    // Every key other than a dot goes on to the edit unchanged. A dot is always swallowed, and in
    // the fourth edit it moves nowhere.
    if (event->text() != QLatin1String("."))
        return false;
    QLineEdit *next = edit == m_addressEdit1   ? m_addressEdit2
                      : edit == m_addressEdit2 ? m_addressEdit3
                      : edit == m_addressEdit3 ? m_addressEdit4
                                               : nullptr;
    if (next && next->isEnabled() && next->isVisibleTo(this))
        next->setFocus(Qt::TabFocusReason);
    return true;
}

QString UpdateDeviceDialog::addressText() const
{
    return QStringList{m_addressEdit1->text(), m_addressEdit2->text(), m_addressEdit3->text(), m_addressEdit4->text()}
        .join(QLatin1Char('.'));
}

UpdateOptions UpdateDeviceDialog::options() const
{
    UpdateOptions options;
    options.firmware = m_firmwareCheck->isChecked();
    options.readFirmware = m_readFirmwareCheck->isChecked();
    options.configuration = m_configurationCheck->isChecked();
    options.readConfiguration = m_readConfigurationCheck->isChecked();
    return options;
}

void UpdateDeviceDialog::showPingResult(Msg::Id catalogIndex, const QColor &colour)
{
    QPalette palette = m_pingResultLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_pingResultLabel->setPalette(palette);
    Look::setLabelText(m_pingResultLabel, text(catalogIndex));
}

void UpdateDeviceDialog::pingDevice()
{
    // The run's waits handle window messages, so the button can be pressed again during a run;
    // that press belongs to the run already going on.
    if (m_pingRunning)
        return;
    m_pingRunning = true;
    // Cleared before the run, so a run that never reports Found leaves Next refused.
    m_deviceFound = false;
    const PingRun::Result result = PingRun(m_services.echoClient, m_clock, m_pingRunLimit).run(addressText());
    m_deviceFound = result.outcome == PingRun::Outcome::Found;
    // An Error outcome asks the user to check the address, and is shown in the same colour as not
    // found.
    switch (result.outcome) {
    case PingRun::Outcome::Found:
        showPingResult(Msg::DeviceFound, found());
        break;
    case PingRun::Outcome::NotFound:
        showPingResult(Msg::DeviceNotFound, notFound());
        break;
    case PingRun::Outcome::Error:
        showPingResult(Msg::CheckIpAddress, notFound());
        break;
    }
    m_pingRunning = false;
}

void UpdateDeviceDialog::showOptionsPage()
{
    // Next is refused until the most recent ping found the device.
    if (!m_deviceFound) {
        m_services.prompts.error(text(Msg::DeviceNotFoundInNetwork));
        return;
    }
    showPage(true);
    // Emitted after the switch, with the address as it stands in the edits.
    emit deviceAddressChosen(addressText());
}

void UpdateDeviceDialog::startUpdate()
{
    const UpdateToolCall call = UpdateToolCall::make(m_state, addressText(), options());
    const QString program = UpdateToolCall::programPath(m_state);
    const std::optional<UpdateToolStart::Start> start = UpdateToolStart::forTool(program, call.arguments());
    // Without a way to start the tool, the message ends with the program path in native
    // separators.
    if (!start) {
        m_services.prompts.failure(text(Msg::UpdateToolNeedsWine) + QLatin1Char('\n') +
                                   QDir::toNativeSeparators(program));
        return;
    }
    // An empty result means the tool started; otherwise it holds the reason, which is shown along
    // with the program path.
    const QString failure = m_services.programRunner.startProgram(start->program, start->arguments, false);
    // The maker files are checked again after every start attempt, so the notice matches what is
    // on disk.
    showMissingMakerFiles();
    if (!failure.isEmpty())
        m_services.prompts.failure(QStringLiteral("The update tool %1 could not be started: %2").arg(program, failure));
}
