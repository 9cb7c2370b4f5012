/*
 * Runs a two-page update dialog. Page one reads a device address from four edits and pings it
 * through the echo client; page two chooses update options and starts an external update tool.
 * showPage switches which widgets are visible and redoes the missing-file notice, which can resize
 * the dialog. A ping run sets Esegui_Ping, which Next requires before it stores the address in the
 * settings and moves to page two. Each show that is not spontaneous goes back to page one and
 * reloads the saved address, while the check boxes keep their state.
 */
#include "update/UBootTCP.h"

#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/ProgramState.h"
#include "lang/Msg.h"
#include "platform/EchoClient.h"
#include "platform/ProgramRunner.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "update/UpdateToolCall.h"
#include "update/UpdateToolStart.h"
#include "update/ValidIp.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>

#include <optional>

namespace {
// Size of each of the four address edits.
constexpr int EditWidth = 41;
constexpr int EditHeight = 21;
// Client size with no missing-file notice; showMissingMakerFiles adds the notice height to it.
constexpr int ClientWidth = 350;
constexpr int ClientHeight = 233;
// Appended to the address label in FormShow.
const QString DeviceCodeSuffix = QStringLiteral(" HD40213");

// Green for a found device, red for anything else; used as the ping label's text colour.
QColor found()
{
    return QColor(0, 128, 0);
}

QColor notFound()
{
    return QColor(255, 0, 0);
}
} // namespace

TFBootTCP::TFBootTCP(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    layOut();
    FormCreate();
}

// Both pages share one area, so the address label and the options label both sit at 16,75, and
// Cancel and Next share the button panel with Update; showPage decides which set is visible.
void TFBootTCP::layOut()
{
    L_IP_Address = new QLabel(this);
    L_IP_Address->move(16, 75);

    // Pointers to the members let one loop build all four edits; each one routes its keys through
    // this dialog's eventFilter.
    QLineEdit **edits[] = {&E_IP1, &E_IP2, &E_IP3, &E_IP4};
    const int editLefts[] = {35, 91, 147, 203};
    for (int i = 0; i < 4; ++i) {
        auto *edit = new QLineEdit(QStringLiteral("0"), this);
        // Edits sit 56 pixels apart, so each gap holds a dot label.
        edit->setGeometry(editLefts[i], 97, EditWidth, EditHeight);
        edit->installEventFilter(this);
        *edits[i] = edit;
    }
    QLabel **dots[] = {&Label2, &Label3, &Label4};
    const int dotLefts[] = {83, 139, 195};
    // Each dot sits just right of an edit: 83 is 35 plus the width of 41 plus 7.
    for (int i = 0; i < 3; ++i) {
        auto *dot = new QLabel(QStringLiteral("."), this);
        dot->move(dotLefts[i], 105);
        dot->adjustSize();
        *dots[i] = dot;
    }

    L_Ping = new QLabel(this);
    L_Ping->move(16, 136);
    Btn_Ping = new PictureButton(this, 35, 155, 110, 28);
    Btn_Ping->setIcon(QIcon(QStringLiteral(":/icons/ping.svg")));
    connect(Btn_Ping, &QToolButton::clicked, this, &TFBootTCP::LbButton1Click);
    LPing = new QLabel(this);
    LPing->move(151, 163);

    Btn_Cancel = new PictureButton(P_Button, 16, 6, 110, 28);
    Btn_Cancel->setIcon(QIcon(QStringLiteral(":/icons/cancel.svg")));
    connect(Btn_Cancel, &QToolButton::clicked, this, &QDialog::reject);
    Btn_Next = new PictureButton(P_Button, 134, 6, 110, 28);
    Btn_Next->setIcon(QIcon(QStringLiteral(":/icons/next.svg")));
    // Puts the picture right of the caption.
    Btn_Next->setLayoutDirection(Qt::RightToLeft);
    connect(Btn_Next, &QToolButton::clicked, this, &TFBootTCP::LbButton2Click);

    L_Options = new QLabel(this);
    L_Options->move(16, 75);
    QCheckBox **boxes[] = {&CB_Firmware, &CB_Read_Firm, &CB_Conf, &CB_Read_Conf};
    // The two read boxes are indented 20 pixels beyond the boxes above them.
    const QPoint boxPositions[] = {{36, 96}, {56, 119}, {36, 142}, {56, 165}};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QCheckBox(this);
        box->move(boxPositions[i]);
        *boxes[i] = box;
    }
    // Update spans both button slots, from 16 to 244.
    Btn_Update = new PictureButton(P_Button, 16, 6, 228, 28);
    Btn_Update->setIcon(QIcon(QStringLiteral(":/icons/execute.svg")));
    connect(Btn_Update, &QToolButton::clicked, this, &TFBootTCP::LbButton4Click);

    // showMissingMakerFiles gives the notice its position and size.
    L_Missing_Files = new QLabel(this);
    L_Missing_Files->setTextFormat(Qt::PlainText);
    L_Missing_Files->setWordWrap(true);
    L_Missing_Files->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

    // The dialog starts on page one.
    showPage(false);
}

void TFBootTCP::FormCreate()
{
    // Base size; showMissingMakerFiles may grow it later.
    setClientSize(ClientWidth, ClientHeight);
    // Only here: later showings keep the options the user last chose.
    for (QCheckBox *box : {CB_Firmware, CB_Read_Firm, CB_Conf, CB_Read_Conf})
        box->setChecked(true);
    Set_Lang();
}

void TFBootTCP::Set_Lang()
{
    setWindowTitle(text(57));
    Look::setLabelText(L_SW_Desc, text(57));
    Look::setLabelText(L_Ping, text(59));
    Btn_Ping->setText(text(60));
    Btn_Cancel->setText(text(61));
    Btn_Next->setText(text(62));
    Look::setLabelText(L_Options, text(63));
    QCheckBox *const boxes[] = {CB_Firmware, CB_Read_Firm, CB_Conf, CB_Read_Conf};
    // In order, the boxes take captions 64 to 67 and tooltips 99 to 102; adjustSize fits each box
    // to its caption in the current language.
    for (int i = 0; i < 4; ++i) {
        QCheckBox *box = boxes[i];
        box->setText(text(64 + i));
        box->adjustSize();
        box->setToolTip(text(99 + i));
    }
    Btn_Update->setText(text(68));
    QLineEdit *const edits[] = {E_IP1, E_IP2, E_IP3, E_IP4};
    // The edits take tooltips 92 to 95.
    for (int i = 0; i < 4; ++i)
        edits[i]->setToolTip(text(92 + i));
    Btn_Ping->setHint(text(96));
    Btn_Cancel->setHint(text(97));
    Btn_Next->setHint(text(98));
    Btn_Update->setHint(text(103));
    // Redoes the notice and the dialog size along with the new texts.
    showMissingMakerFiles();
}

void TFBootTCP::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    // A window brought back from the task bar is not opened anew.
    if (!event->spontaneous())
        FormShow();
}

void TFBootTCP::showPage(bool pageTwo)
{
    // m_pageTwo must be set before showMissingMakerFiles, which reads it.
    m_pageTwo = pageTwo;
    // Page-one widgets are shown exactly when page two is not; the notice is handled apart from
    // both lists.
    for (QWidget *widget : std::initializer_list<QWidget *>{L_IP_Address, E_IP1, E_IP2, E_IP3, E_IP4, Label2, Label3,
                                                            Label4, L_Ping, Btn_Ping, LPing, Btn_Cancel, Btn_Next})
        widget->setVisible(!pageTwo);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{L_Options, CB_Firmware, CB_Read_Firm, CB_Conf, CB_Read_Conf, Btn_Update})
        widget->setVisible(pageTwo);
    showMissingMakerFiles();
}

// The dialog grows below the options by what the notice needs, and back when nothing is missing.
void TFBootTCP::showMissingMakerFiles()
{
    // The notice appears only on page two; on page one its text is empty, which hides it and
    // restores the base size.
    const QString missing = m_pageTwo ? UpdateToolStart::missingMakerFiles(m_state) : QString();
    L_Missing_Files->setText(missing);
    L_Missing_Files->setVisible(!missing.isEmpty());
    if (missing.isEmpty()) {
        setClientSize(ClientWidth, ClientHeight);
        return;
    }
    // Width 318 leaves 16 pixels on each side. If the text needs 45 pixels, the client becomes 350
    // by 286 (233 + 45 + 8), with the notice at y 190 below the last box at 165.
    const int width = ClientWidth - 32;
    const int height = L_Missing_Files->heightForWidth(width);
    L_Missing_Files->setGeometry(16, 190, width, height);
    setClientSize(ClientWidth, ClientHeight + height + 8);
}

void TFBootTCP::FormShow()
{
    // Every showing starts on page one with no ping result, so Next needs a new ping.
    showPage(false);
    LPing->clear();
    QString ip1, ip2, ip3, ip4;
    const QString &address = m_state.settings.DeviceIpAddress;
    // With no saved address, or one that fails Valid_IP, the edits keep their earlier text.
    if (!address.isEmpty() && Valid_IP(address, ip1, ip2, ip3, ip4)) {
        E_IP1->setText(ip1);
        E_IP2->setText(ip2);
        E_IP3->setText(ip3);
        E_IP4->setText(ip4);
    }
    // Entry 58 ends with a blank and the suffix starts with one; both stay.
    Look::setLabelText(L_IP_Address, text(58) + DeviceCodeSuffix);
    Esegui_Ping = false;
}

bool TFBootTCP::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Only key presses on the four address edits are handled here; everything else goes to the
        // base filter.
        for (QLineEdit *edit : {E_IP1, E_IP2, E_IP3, E_IP4}) {
            if (watched == edit)
                return E_IPKeyPress(edit, static_cast<QKeyEvent *>(event));
        }
    }
    return TitledDialog::eventFilter(watched, event);
}

bool TFBootTCP::E_IPKeyPress(QLineEdit *edit, QKeyEvent *event)
{
    // Any key other than "." goes on to the edit as usual.
    if (event->text() != QLatin1String("."))
        return false;
    // "." moves to the next edit if that edit is enabled and shown. It is swallowed even in the
    // last edit, so no dot ever enters an octet.
    QLineEdit *next = edit == E_IP1 ? E_IP2 : edit == E_IP2 ? E_IP3 : edit == E_IP3 ? E_IP4 : nullptr;
    if (next && next->isEnabled() && next->isVisibleTo(this))
        next->setFocus(Qt::TabFocusReason);
    return true;
}

QString TFBootTCP::addressText() const
{
    return QStringList{E_IP1->text(), E_IP2->text(), E_IP3->text(), E_IP4->text()}.join(QLatin1Char('.'));
}

UpdateOptions TFBootTCP::options() const
{
    UpdateOptions options;
    options.firmware = CB_Firmware->isChecked();
    options.readFirmware = CB_Read_Firm->isChecked();
    options.configuration = CB_Conf->isChecked();
    options.readConfiguration = CB_Read_Conf->isChecked();
    return options;
}

void TFBootTCP::waitStep()
{
    // A local event loop for PingWaitStep, 10 ms, keeps the window handling events while a ping
    // waits.
    QEventLoop loop;
    QTimer::singleShot(PingWaitStep, &loop, &QEventLoop::quit);
    loop.exec();
}

void TFBootTCP::showPingResult(int catalogIndex, const QColor &colour)
{
    // WindowText sets the label's text colour.
    QPalette palette = LPing->palette();
    palette.setColor(QPalette::WindowText, colour);
    LPing->setPalette(palette);
    Look::setLabelText(LPing, text(catalogIndex));
}

void TFBootTCP::LbButton1Click()
{
    // The waits below handle window messages, so the button can be pressed again during a run;
    // that press belongs to the run already going on.
    if (m_pingRunning)
        return;
    m_pingRunning = true;
    Esegui_Ping = false;
    // run limits the whole ping run to m_pingRunLimit; each request below has its own timer,
    // limited by ReceiveTimeout.
    QElapsedTimer run;
    run.start();
    ping_ = 0;
    try {
        const QString host = addressText();
        // The address text itself is sent as the payload.
        const QByteArray data = host.toUtf8();
        EchoClient &echoClient = m_services.echoClient;
        int replies = 0;
        // Requests repeat until two replies have come or the run limit has passed. The limit is
        // only checked after a request, so a run can go past it by up to one ReceiveTimeout.
        do {
            QElapsedTimer request;
            request.start();
            echoClient.sendRequest(host, data);
            // Each request is settled by its own reply event, so a device that stopped answering
            // is not counted again on an earlier reply.
            std::optional<int> reply;
            do {
                waitStep();
                reply = echoClient.takeReply();
            } while (!reply && request.elapsed() <= EchoClient::ReceiveTimeout.count());
            // A missing reply counts as 0 bytes, which makes ping_ 2.
            PingReply(reply.value_or(0));
            if (ping_ == 1)
                ++replies;
        } while (replies < 2 && run.elapsed() <= m_pingRunLimit.count());

        // Only the last request decides: reply, reply gives found, but reply, no reply and then
        // the limit gives not found.
        Esegui_Ping = ping_ == 1;
        if (Esegui_Ping)
            showPingResult(69, found()); // "Device Found!"
        else
            showPingResult(70, notFound()); // "Device Not Found!"
    } catch (const std::exception &) {
        Esegui_Ping = false;
        showPingResult(71, notFound()); // "Error!!! Check the Ip Address"
    }
    // Reached on both paths, since the catch does not rethrow, so a later press can start a new
    // run.
    m_pingRunning = false;
}

void TFBootTCP::PingReply(int bytesReceived)
{
    // Any positive byte count is a reply (1); zero or less is no reply (2).
    ping_ = bytesReceived > 0 ? 1 : 2;
}

void TFBootTCP::LbButton2Click()
{
    if (!Esegui_Ping) {
        m_services.prompts.error(text(72)); // "Device not found in network"
        return;
    }
    showPage(true);
    // The address is saved to the settings only after a successful ping, and FormShow loads it
    // back next time.
    m_state.settings.DeviceIpAddress = addressText();
}

void TFBootTCP::LbButton4Click()
{
    // The tool's arguments come from the address in the edits and the four check boxes.
    const UpdateToolCall call = UpdateToolCall::make(m_state, addressText(), options());
    const QString program = UpdateToolCall::programPath(m_state);
    const std::optional<UpdateToolStart::Start> start = UpdateToolStart::forTool(program, call.arguments());
    // With no way to start the tool, the UpdateToolNeedsWine message is shown with the program
    // path in native form.
    if (!start) {
        m_services.prompts.failure(text(Msg::UpdateToolNeedsWine) + QLatin1Char('\n') +
                                   QDir::toNativeSeparators(program));
        return;
    }
    // An empty string means the program started; any other text is the reason it did not.
    const QString failure = m_services.programRunner.Start_Program(start->program, start->arguments, false);
    // The notice is redone after each start attempt, whether it worked or not.
    showMissingMakerFiles();
    if (!failure.isEmpty())
        m_services.prompts.failure(QStringLiteral("The update tool %1 could not be started: %2").arg(program, failure));
}
