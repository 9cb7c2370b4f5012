/*
 * Edits the communication parameters file at m_state.ParGenPath. The dialog has two collapsible
 * groups: the SNMP manager, with IP, mask and gateway in four byte edits each plus a station name,
 * and the PROFIBUS slave, with its ID, baud rate and byte counts. exec reads the file, fills the
 * controls through showFields and centres the dialog; every edit then sets Is_Change. OK checks
 * the values, saves them, and then warns about byte map rules that now lie past the end. Cancel
 * and Escape ask first only when something has changed. Move_GroupBoxs lays everything out again
 * after each collapse or expand.
 */
#include "params/UParGen.h"

#include "bytemap/ByteMapAnalysis.h"
#include "bytemap/ByteMapText.h"
#include "lang/Msg.h"

#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/ProgramState.h"
#include "common/Errors.h"
#include "lang/Msg.h"
#include "params/ParGenDocument.h"
#include "params/ParGenFields.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int ClientWidth = 312;
constexpr int GroupLeft = 8;
constexpr int GroupWidth = 296;
constexpr int SnmpGroupTop = 70;
// The height of a collapsed group, which is the frame around its title alone.
constexpr int CollapsedHeight = 26;
constexpr int EditHeight = 21;
constexpr int ByteEditWidth = 60;
// The left edges of the four byte edits. Each edit is 60 wide, with a 6-pixel dot label after it:
// 16 + 60 + 6 = 82.
constexpr int ByteEditLefts[4] = {16, 82, 148, 214};
// The length the user may type for the station name; showFields raises the limit for a longer name
// read from the file.
constexpr int StationNameLength = 15;

int bottom(const QWidget *widget)
{
    return widget->y() + widget->height();
}

QLineEdit *createEdit(QWidget *parent, int left, int top, int width)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(left, top, width, EditHeight);
    return edit;
}

QLabel *createLabel(QWidget *parent, int left, int top)
{
    auto *label = new QLabel(parent);
    label->move(left, top);
    return label;
}

// The title sits on the frame line, so a collapsed group is a frame around its title alone.
QGroupBox *createGroup(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    group->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid rgb(190, 190, 190); border-radius: 3px; "
                                        "margin-top: 7px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
    return group;
}

QToolButton *createGroupButton(QWidget *parent, const QString &iconName, const QString &fallbackText)
{
    auto *button = new QToolButton(parent);
    // Both buttons of a group sit on the same spot at its top right; only one of them is shown at
    // a time.
    button->setGeometry(280, 10, 11, 11);
    button->setAutoRaise(true);
    // No focus, so Tab passes over the buttons.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(11, 11));
    button->setIcon(QIcon(iconName));
    // Shown only while the picture is missing.
    button->setText(fallbackText);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    return button;
}
// A collapsed group hides what it holds, so neither the focus nor Tab reaches a field the user
// cannot see; its two buttons are shown and hidden by the caller.
void setGroupContentsShown(QGroupBox *group, bool shown, const QToolButton *collapse, const QToolButton *expand)
{
    // Only direct children are touched, which are every field and label of the group; the two
    // buttons are left to the caller.
    for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != collapse && child != expand)
            child->setVisible(shown);
    }
}
} // namespace

TFParGen::TFParGen(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    // The controls are built once here; they are filled from the file at each exec.
    FormCreate();
}

void TFParGen::FormCreate()
{
    createSnmpGroup();
    createProfibusGroup();

    Btn_OK = new PictureButton(this, 71, 0, 112, 28);
    Btn_OK->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));
    connect(Btn_OK, &QToolButton::clicked, this, &TFParGen::Btn_OKClick);
    Btn_Cancel = new PictureButton(this, 192, 0, 112, 28);
    Btn_Cancel->setIcon(QIcon(QStringLiteral(":/icons/cancel.svg")));
    connect(Btn_Cancel, &QToolButton::clicked, this, &TFParGen::Btn_CancelClick);

    // The groups stay hidden until Move_GroupBoxs gives them their geometry and shows them.
    GB_SNMP_Manager->hide();
    GB_PROFIBUS_Slave->hide();
    // Both groups start expanded. The collapse state is not reset afterwards, so it carries over
    // from one showing to the next.
    Collapse_Expand_Creation();
    Move_GroupBoxs();
    Set_Lang();
}

void TFParGen::createSnmpGroup()
{
    GB_SNMP_Manager = createGroup(this);
    L_SNMP_Manager_IP_Add = createLabel(GB_SNMP_Manager, 16, 24);
    L_SNMP_Manager_SM_Add = createLabel(GB_SNMP_Manager, 16, 79);
    CB_SNMP_Manager_En_GAT = new QCheckBox(GB_SNMP_Manager);
    CB_SNMP_Manager_En_GAT->setGeometry(16, 134, 257, 17);

    // Pointers to the twelve members, so that one loop can create the three rows of four byte
    // edits: row 0 is the IP address, row 1 the mask and row 2 the gateway.
    QLineEdit **rows[3][4] = {
        {&E_IP1_SNMP_Manager, &E_IP2_SNMP_Manager, &E_IP3_SNMP_Manager, &E_IP4_SNMP_Manager},
        {&E_SM1_SNMP_Manager, &E_SM2_SNMP_Manager, &E_SM3_SNMP_Manager, &E_SM4_SNMP_Manager},
        {&E_GAT1_SNMP_Manager, &E_GAT2_SNMP_Manager, &E_GAT3_SNMP_Manager, &E_GAT4_SNMP_Manager},
    };
    const int rowTops[3] = {43, 98, 154};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4; ++i) {
            QLineEdit *edit = createEdit(GB_SNMP_Manager, ByteEditLefts[i], rowTops[row], ByteEditWidth);
            // The filter sends a typed dot to KeyPress, which moves the focus along dotChain.
            edit->installEventFilter(this);
            *rows[row][i] = edit;
            if (i < 3) {
                auto *dot = new QLabel(QStringLiteral("."), GB_SNMP_Manager);
                // A dot label goes into the 6-pixel gap after each of the first three edits of a
                // row.
                dot->setGeometry(ByteEditLefts[i] + ByteEditWidth, rowTops[row], 6, EditHeight - 3);
                dot->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            }
        }
    }
    // The check box sits between the mask and the gateway rows; keep Tab in that order too.
    setTabOrder(E_SM4_SNMP_Manager, CB_SNMP_Manager_En_GAT);
    setTabOrder(CB_SNMP_Manager_En_GAT, E_GAT1_SNMP_Manager);

    L_SNMP_Manager_Name_Station = createLabel(GB_SNMP_Manager, 16, 191);
    E_SNMP_Manager_Name_Station = createEdit(GB_SNMP_Manager, 16, 208, 258);
    E_SNMP_Manager_Name_Station->setMaxLength(StationNameLength);

    Btn_SNMP_Manager_Collapse =
        createGroupButton(GB_SNMP_Manager, QStringLiteral(":/icons/collapse.svg"), QStringLiteral("-"));
    Btn_SNMP_Manager_Expande =
        createGroupButton(GB_SNMP_Manager, QStringLiteral(":/icons/expand.svg"), QStringLiteral("+"));

    // Every byte edit, the station name and the gateway box mark the dialog as changed, and so do
    // changes made by the program; FormShow clears the mark after filling the controls.
    for (QLineEdit *edit : dotChain())
        connect(edit, &QLineEdit::textChanged, this, &TFParGen::On_Change);
    connect(E_SNMP_Manager_Name_Station, &QLineEdit::textChanged, this, &TFParGen::On_Change);
    connect(CB_SNMP_Manager_En_GAT, &QCheckBox::toggled, this, &TFParGen::On_Change);
    connect(Btn_SNMP_Manager_Collapse, &QToolButton::clicked, this,
            [this] { Btn_GB_Collapse(Btn_SNMP_Manager_Collapse); });
    connect(Btn_SNMP_Manager_Expande, &QToolButton::clicked, this,
            [this] { Btn_GB_Expande(Btn_SNMP_Manager_Expande); });
}

void TFParGen::createProfibusGroup()
{
    GB_PROFIBUS_Slave = createGroup(this);
    L_PROFIBUS_Slave_ID_Dev = createLabel(GB_PROFIBUS_Slave, 16, 24);
    E_ID_DEV_PROFI_Slave = createEdit(GB_PROFIBUS_Slave, 84, 21, 192);
    L_PROFIBUS_Slave_Buad = createLabel(GB_PROFIBUS_Slave, 17, 58);
    CB_Baud_PROFI_Slave = new QComboBox(GB_PROFIBUS_Slave);
    CB_Baud_PROFI_Slave->setGeometry(84, 55, 191, EditHeight);
    // The baud rate box is filled from ParGenFields and disabled, so the user cannot pick a rate.
    // showFields still sets its index from the file, and a change of index marks the dialog as
    // changed.
    CB_Baud_PROFI_Slave->addItems(ParGenFields::baudrateEntries());
    CB_Baud_PROFI_Slave->setCurrentIndex(0);
    CB_Baud_PROFI_Slave->setEnabled(false);
    L_PROFIBUS_Slave_NByteIN = createLabel(GB_PROFIBUS_Slave, 16, 92);
    E_B_IN_PROFI_Slave = createEdit(GB_PROFIBUS_Slave, 148, 89, 128);
    L_PROFIBUS_Slave_NByteOUT = createLabel(GB_PROFIBUS_Slave, 16, 126);
    E_B_OUT_PROFI_Slave = createEdit(GB_PROFIBUS_Slave, 148, 123, 128);

    Btn_PROFIBUS_Slave_Collapse =
        createGroupButton(GB_PROFIBUS_Slave, QStringLiteral(":/icons/collapse.svg"), QStringLiteral("-"));
    Btn_PROFIBUS_Slave_Expande =
        createGroupButton(GB_PROFIBUS_Slave, QStringLiteral(":/icons/expand.svg"), QStringLiteral("+"));

    for (QLineEdit *edit : {E_ID_DEV_PROFI_Slave, E_B_IN_PROFI_Slave, E_B_OUT_PROFI_Slave})
        connect(edit, &QLineEdit::textChanged, this, &TFParGen::On_Change);
    connect(CB_Baud_PROFI_Slave, &QComboBox::currentIndexChanged, this, &TFParGen::On_Change);
    connect(Btn_PROFIBUS_Slave_Collapse, &QToolButton::clicked, this,
            [this] { Btn_GB_Collapse(Btn_PROFIBUS_Slave_Collapse); });
    connect(Btn_PROFIBUS_Slave_Expande, &QToolButton::clicked, this,
            [this] { Btn_GB_Expande(Btn_PROFIBUS_Slave_Expande); });
}

void TFParGen::Collapse_Expand_Creation()
{
    GB_SNMP_Manager_Visible = true;
    GB_PROFIBUS_Slave_Visible = true;
    Btn_SNMP_Manager_Collapse->show();
    Btn_SNMP_Manager_Expande->hide();
    Btn_PROFIBUS_Slave_Collapse->show();
    Btn_PROFIBUS_Slave_Expande->hide();
}

void TFParGen::Set_Lang()
{
    setWindowTitle(text(112));
    Look::setLabelText(L_SW_Desc, text(113));
    Btn_OK->setText(text(114));
    Btn_OK->setHint(text(249));
    Btn_Cancel->setText(text(115));
    Btn_Cancel->setHint(text(250));

    GB_SNMP_Manager->setTitle(text(116));
    Look::setLabelText(L_SNMP_Manager_IP_Add, text(117));
    Look::setLabelText(L_SNMP_Manager_SM_Add, text(118));
    CB_SNMP_Manager_En_GAT->setText(text(119));
    CB_SNMP_Manager_En_GAT->setToolTip(text(136));
    Look::setLabelText(L_SNMP_Manager_Name_Station, text(120));
    // The IP and mask bytes take entries 128 to 135 in chain order; the gateway bytes take 137 to
    // 140, because 136 is the gateway check box's tooltip.
    const std::array<QLineEdit *, 12> chain = dotChain();
    for (int i = 0; i < 8; ++i)
        chain[i]->setToolTip(text(128 + i));
    for (int i = 8; i < 12; ++i)
        chain[i]->setToolTip(text(137 + i - 8));
    E_SNMP_Manager_Name_Station->setToolTip(text(141));

    for (QToolButton *button : {Btn_SNMP_Manager_Collapse, Btn_PROFIBUS_Slave_Collapse})
        button->setToolTip(text(126));
    for (QToolButton *button : {Btn_SNMP_Manager_Expande, Btn_PROFIBUS_Slave_Expande})
        button->setToolTip(text(127));

    GB_PROFIBUS_Slave->setTitle(text(251));
    Look::setLabelText(L_PROFIBUS_Slave_ID_Dev, text(252));
    Look::setLabelText(L_PROFIBUS_Slave_Buad, text(253));
    Look::setLabelText(L_PROFIBUS_Slave_NByteIN, text(254));
    Look::setLabelText(L_PROFIBUS_Slave_NByteOUT, text(255));
    E_ID_DEV_PROFI_Slave->setToolTip(text(256));
    CB_Baud_PROFI_Slave->setToolTip(text(257));
    E_B_IN_PROFI_Slave->setToolTip(text(258));
    E_B_OUT_PROFI_Slave->setToolTip(text(259));
}

std::array<QLineEdit *, 12> TFParGen::dotChain() const
{
    // The order is IP 1 to 4, mask 1 to 4, then gateway 1 to 4. KeyPress moves along it, and
    // fields, showFields and Set_Lang index into it at 0, 4 and 8.
    return {E_IP1_SNMP_Manager,  E_IP2_SNMP_Manager,  E_IP3_SNMP_Manager,  E_IP4_SNMP_Manager,
            E_SM1_SNMP_Manager,  E_SM2_SNMP_Manager,  E_SM3_SNMP_Manager,  E_SM4_SNMP_Manager,
            E_GAT1_SNMP_Manager, E_GAT2_SNMP_Manager, E_GAT3_SNMP_Manager, E_GAT4_SNMP_Manager};
}

int TFParGen::exec()
{
    // When the file cannot be read, its error has already been shown; the dialog is not opened and
    // the caller sees Rejected, as after Cancel.
    if (!FormShow())
        return QDialog::Rejected;
    centreOnScreen();
    return TitledDialog::exec();
}

bool TFParGen::FormShow()
{
    ParGenDocument document;
    try {
        document = ParGenDocument::read(m_state.ParGenPath);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return false;
    }
    showFields(ParGenFields::fromDocument(document));
    // The layout is worked out again with the collapse state left from the last showing.
    Move_GroupBoxs();
    // Filling the edits fired their change signals.
    Is_Change = false;
    // The first field the user can see; with both groups collapsed, OK.
    QWidget *first = Btn_OK;
    // The IP edit is tried first, then the device ID; isVisibleTo is false while the field's group
    // is collapsed.
    for (QWidget *field : {static_cast<QWidget *>(E_IP1_SNMP_Manager), static_cast<QWidget *>(E_ID_DEV_PROFI_Slave)}) {
        if (field->isEnabled() && field->isVisibleTo(this)) {
            first = field;
            break;
        }
    }
    first->setFocus();
    // The text is selected, so typing replaces the value instead of adding to it.
    if (auto *edit = qobject_cast<QLineEdit *>(first))
        edit->selectAll();
    return true;
}

void TFParGen::centreOnScreen()
{
    // The dialog is centred on its parent's screen when it has a parent, otherwise on its own, in
    // the area left free by task bars. An area centred at x 960 and a width of 312 give x = 960 −
    // 156 = 804.
    const QScreen *target = parentWidget() ? parentWidget()->screen() : screen();
    if (!target)
        return;
    const QRect area = target->availableGeometry();
    move(area.center().x() - width() / 2, area.center().y() - height() / 2);
}

void TFParGen::changeEvent(QEvent *event)
{
    TitledDialog::changeEvent(event);
    // Runs each time the dialog becomes the active window, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFParGen::FormActivate()
{
    const QScreen *current = screen();
    if (!current)
        return;
    const int screenTop = current->geometry().top();
    // A frame that starts above the top of the screen is moved down to the top, so the title bar
    // can be reached again.
    if (frameGeometry().top() < screenTop)
        move(x(), screenTop);
}

void TFParGen::Move_GroupBoxs()
{
    // An expanded group ends 15 pixels under its last field: the station name edit at 208 with
    // height 21 gives 208 + 21 + 15 = 244.
    const int snmpHeight = GB_SNMP_Manager_Visible ? bottom(E_SNMP_Manager_Name_Station) + 15 : CollapsedHeight;
    GB_SNMP_Manager->setGeometry(GroupLeft, SnmpGroupTop, GroupWidth, snmpHeight);
    GB_SNMP_Manager->show();

    const int profibusHeight = GB_PROFIBUS_Slave_Visible ? bottom(E_B_OUT_PROFI_Slave) + 15 : CollapsedHeight;
    // The PROFIBUS group starts 6 pixels below the SNMP group, so it moves up or down when that
    // group collapses or expands.
    GB_PROFIBUS_Slave->setGeometry(GroupLeft, bottom(GB_SNMP_Manager) + 6, GroupWidth, profibusHeight);
    GB_PROFIBUS_Slave->show();

    // With both groups expanded: SNMP spans 70 to 314, PROFIBUS 320 to 479 (its own height is 123
    // + 21 + 15 = 159), the buttons sit at 492 and the client height is 533.
    const int buttonTop = bottom(GB_PROFIBUS_Slave) + 13;
    Btn_OK->move(Btn_OK->x(), buttonTop);
    Btn_Cancel->move(Btn_Cancel->x(), buttonTop);
    setClientSize(ClientWidth, bottom(GB_PROFIBUS_Slave) + 54);
}

void TFParGen::Btn_GB_Collapse(QObject *sender)
{
    if (sender == Btn_SNMP_Manager_Collapse) {
        GB_SNMP_Manager->resize(GB_SNMP_Manager->width(), CollapsedHeight);
        setGroupContentsShown(GB_SNMP_Manager, false, Btn_SNMP_Manager_Collapse, Btn_SNMP_Manager_Expande);
        Btn_SNMP_Manager_Collapse->hide();
        Btn_SNMP_Manager_Expande->show();
        // Move_GroupBoxs reads this flag when it works out the group's height.
        GB_SNMP_Manager_Visible = false;
    } else if (sender == Btn_PROFIBUS_Slave_Collapse) {
        GB_PROFIBUS_Slave->resize(GB_PROFIBUS_Slave->width(), CollapsedHeight);
        setGroupContentsShown(GB_PROFIBUS_Slave, false, Btn_PROFIBUS_Slave_Collapse, Btn_PROFIBUS_Slave_Expande);
        Btn_PROFIBUS_Slave_Collapse->hide();
        Btn_PROFIBUS_Slave_Expande->show();
        GB_PROFIBUS_Slave_Visible = false;
    } else {
        // Any other sender changes nothing and leaves the layout as it is.
        return;
    }
    Move_GroupBoxs();
}

void TFParGen::Btn_GB_Expande(QObject *sender)
{
    if (sender == Btn_SNMP_Manager_Expande) {
        setGroupContentsShown(GB_SNMP_Manager, true, Btn_SNMP_Manager_Collapse, Btn_SNMP_Manager_Expande);
        Btn_SNMP_Manager_Collapse->show();
        Btn_SNMP_Manager_Expande->hide();
        GB_SNMP_Manager_Visible = true;
    } else if (sender == Btn_PROFIBUS_Slave_Expande) {
        setGroupContentsShown(GB_PROFIBUS_Slave, true, Btn_PROFIBUS_Slave_Collapse, Btn_PROFIBUS_Slave_Expande);
        Btn_PROFIBUS_Slave_Collapse->show();
        Btn_PROFIBUS_Slave_Expande->hide();
        GB_PROFIBUS_Slave_Visible = true;
    } else {
        return;
    }
    Move_GroupBoxs();
}

void TFParGen::On_Change()
{
    Is_Change = true;
}

bool TFParGen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // Only key presses on line edits are looked at, and only the twelve byte edits install
        // this filter.
        if (edit && KeyPress(edit, static_cast<QKeyEvent *>(event)->text()))
            return true;
    }
    return TitledDialog::eventFilter(watched, event);
}

// A dot ends the byte being typed and moves on to the next one, so an address can be typed as
// it is written; the dot itself never reaches a byte edit.
bool TFParGen::KeyPress(QLineEdit *edit, const QString &typed)
{
    if (typed != QLatin1String("."))
        return false;
    const std::array<QLineEdit *, 12> chain = dotChain();
    const auto found = std::find(chain.begin(), chain.end(), edit);
    if (found == chain.end())
        return false;
    // After the last gateway byte, or before an edit that is disabled or hidden, the dot is still
    // swallowed and the focus stays where it is.
    if (found + 1 != chain.end()) {
        QLineEdit *next = *(found + 1);
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::OtherFocusReason);
            // As after Tab, so the digits typed next replace the byte instead of joining it.
            next->selectAll();
        }
    }
    return true;
}

void TFParGen::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the dialog at once; it asks first, as Cancel does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Btn_CancelClick();
        return;
    }
    TitledDialog::keyPressEvent(event);
}

ParGenFields TFParGen::fields() const
{
    ParGenFields fields;
    const std::array<QLineEdit *, 12> chain = dotChain();
    // Each field is read by its chain position: byte i of the IP is at i, of the mask at 4 + i and
    // of the gateway at 8 + i.
    for (int i = 0; i < 4; ++i) {
        fields.ip[i] = chain[i]->text();
        fields.mask[i] = chain[4 + i]->text();
        fields.gateway[i] = chain[8 + i]->text();
    }
    fields.gatewayEnabled = CB_SNMP_Manager_En_GAT->isChecked();
    fields.stationName = E_SNMP_Manager_Name_Station->text();
    fields.stationAddress = E_ID_DEV_PROFI_Slave->text();
    fields.baudrateIndex = CB_Baud_PROFI_Slave->currentIndex();
    fields.bytesIn = E_B_IN_PROFI_Slave->text();
    fields.bytesOut = E_B_OUT_PROFI_Slave->text();
    return fields;
}

void TFParGen::showFields(const ParGenFields &fields)
{
    const std::array<QLineEdit *, 12> chain = dotChain();
    for (int i = 0; i < 4; ++i) {
        chain[i]->setText(fields.ip[i]);
        chain[4 + i]->setText(fields.mask[i]);
        chain[8 + i]->setText(fields.gateway[i]);
    }
    CB_SNMP_Manager_En_GAT->setChecked(fields.gatewayEnabled);
    // The limit holds back typing only: a longer name from the file is shown and kept whole, as
    // setText would otherwise cut it and OK would write the cut name back.
    E_SNMP_Manager_Name_Station->setMaxLength(std::max<int>(StationNameLength, fields.stationName.size()));
    E_SNMP_Manager_Name_Station->setText(fields.stationName);
    E_ID_DEV_PROFI_Slave->setText(fields.stationAddress);
    // The baud rate is kept as an index into the box's entries, not as its text.
    CB_Baud_PROFI_Slave->setCurrentIndex(fields.baudrateIndex);
    E_B_IN_PROFI_Slave->setText(fields.bytesIn);
    E_B_OUT_PROFI_Slave->setText(fields.bytesOut);
}

bool TFParGen::Controllo_Dati()
{
    // firstFault gives the catalog entry of the first check that fails, and that entry is the
    // message shown. Nothing is saved until every check passes.
    if (const std::optional<int> fault = fields().firstFault()) {
        m_services.prompts.error(text(*fault));
        return false;
    }
    return true;
}

void TFParGen::Btn_OKClick()
{
    if (!Controllo_Dati())
        return;
    try {
        // When the save fails, its error is shown and the dialog stays open with the user's
        // values.
        ParGenDocument::save(fields().documentValues(), m_state.ParGenPath);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    // Runs only after a successful save, so it reads the new file.
    warnOfRulesPastTheEnd();
    accept();
}

// Byte counts reduced after the rules were placed leave rules past the end, which the SNMP
// editor only reports at its next OK; say so now, without holding the save back.
void TFParGen::warnOfRulesPastTheEnd()
{
    ByteMapResult map;
    try {
        // Both files are read from disk, so the SNMP manager table is checked against the byte
        // counts just saved.
        map = ByteMapAnalysis::analyseDocuments(m_state.ParGenPath, m_state.SnmpManagerPath);
    } catch (const TarsidoError &) {
        return; // the SNMP editor reports a table it cannot read when it opens
    }
    // Only findings that are errors of the past-the-end kind are collected.
    const QString pastTheEnd = ByteMapText::findingLines(map, ByteMapFinding::Severity::Error,
                                                         ByteMapFinding::Kind::PastTheEnd, m_state.catalog);
    if (!pastTheEnd.isEmpty())
        m_services.prompts.error(text(Msg::ByteMapParGenWarning) + QStringLiteral("\n\n") + pastTheEnd);
}

void TFParGen::Btn_CancelClick()
{
    // Without changes the dialog closes at once; answering no to the question keeps it open.
    if (Is_Change && !m_services.prompts.question(text(Msg::ExitWithoutSaving)))
        return;
    reject();
}
