/*
 * Edits the communication parameters of the open configuration in two collapsible groups: the SNMP
 * manager network addresses with the station name, and the Profibus slave values. exec reads the
 * parameter document into the fields, lays out the groups and focuses the first visible field. It
 * returns without showing the dialog if the document cannot be read. OK validates the fields and
 * writes them back, then warns about mapping rules that now lie past the end of the data. Cancel
 * and Escape ask before throwing away any change, which the text and toggle signals record. The
 * dot key moves between the twelve address byte edits in the order dotChain gives.
 */
#include "gui/params/ParametersDialog.h"

#include "core/bytemap/ByteMapAnalysis.h"
#include "core/bytemap/ByteMapText.h"
#include "core/lang/Msg.h"

#include "core/common/Errors.h"
#include "core/lang/Msg.h"
#include "core/params/ParGenDocument.h"
#include "core/params/ParGenFields.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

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
constexpr int CollapsedHeight = 26;
constexpr int EditHeight = 21;
constexpr int ByteEditWidth = 60;
// The edits are 60 px wide with a 6 px dot between them, so each next edit starts 66 px further
// on. For example, 16 + 60 = 76 is where the first dot sits, and 82 is where the second edit
// starts.
constexpr int ByteEditLefts[4] = {16, 82, 148, 214};
// This is only the typing limit for the station name. showFields may raise it for a longer name
// read from the file.
constexpr int StationNameLength = 15;

// Returns the first y below the widget, that is its top plus its height, in the parent's
// coordinates.
int bottom(const QWidget *widget)
{
    return widget->y() + widget->height();
}

QLineEdit *createEdit(const char *name, QWidget *parent, int left, int top, int width)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, width, EditHeight);
    return edit;
}

QLabel *createLabel(const char *name, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

// The title sits on the frame line, so a collapsed group is a frame around its title alone.
QGroupBox *createGroup(const char *name, QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    // The 7 px top margin leaves room for the title, which the title rule places inside the
    // margin, 8 px from the left edge.
    group->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid rgb(190, 190, 190); border-radius: 3px; "
                                        "margin-top: 7px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"));
    return group;
}

QToolButton *createGroupButton(const char *name, QWidget *parent, const QString &iconName, const QString &fallbackText)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    // Both buttons of a group take the same 11 x 11 spot near the right of the title line, and
    // only one of them is visible at a time.
    button->setGeometry(280, 10, 11, 11);
    button->setAutoRaise(true);
    // NoFocus keeps these buttons out of the Tab order, so Tab only moves between fields.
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
    for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != collapse && child != expand)
            child->setVisible(shown);
    }
}
} // namespace

ParametersDialog::ParametersDialog(ProgramState &state, Services &services, QWidget *parent)
    : TitledDialog(state, services, parent)
{
    createWidgets();
}

void ParametersDialog::createWidgets()
{
    createSnmpGroup();
    createProfibusGroup();

    // The OK and Cancel buttons start at top 0. arrangeGroups moves them below the groups once
    // those have their heights.
    m_okButton = new PictureButton(this, 71, 0, 112, 28);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));
    connect(m_okButton, &QToolButton::clicked, this, &ParametersDialog::confirm);
    m_cancelButton = new PictureButton(this, 192, 0, 112, 28);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setIcon(QIcon(QStringLiteral(":/icons/cancel.svg")));
    connect(m_cancelButton, &QToolButton::clicked, this, &ParametersDialog::cancel);

    m_snmpGroup->hide();
    m_profibusGroup->hide();
    // This must run before arrangeGroups, which reads the two expanded flags set here to choose
    // each group's height.
    createCollapseButtons();
    arrangeGroups();
    retranslate();
}

void ParametersDialog::createSnmpGroup()
{
    m_snmpGroup = createGroup("snmpGroup", this);
    m_managerAddressLabel = createLabel("managerAddressLabel", m_snmpGroup, 16, 24);
    m_subnetMaskLabel = createLabel("subnetMaskLabel", m_snmpGroup, 16, 79);
    m_gatewayCheck = new QCheckBox(m_snmpGroup);
    m_gatewayCheck->setObjectName(QStringLiteral("gatewayCheck"));
    m_gatewayCheck->setGeometry(16, 134, 257, 17);

    // Each cell holds the address of a member pointer, so the loop below fills the twelve members
    // in row and column order.
    QLineEdit **rows[3][4] = {
        {&m_managerAddressEdit1, &m_managerAddressEdit2, &m_managerAddressEdit3, &m_managerAddressEdit4},
        {&m_subnetMaskEdit1, &m_subnetMaskEdit2, &m_subnetMaskEdit3, &m_subnetMaskEdit4},
        {&m_gatewayEdit1, &m_gatewayEdit2, &m_gatewayEdit3, &m_gatewayEdit4},
    };
    const char *const rowNames[3] = {"managerAddressEdit", "subnetMaskEdit", "gatewayEdit"};
    const int rowTops[3] = {43, 98, 154};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4; ++i) {
            // The names are the row name with 1 to 4 added, for example "subnetMaskEdit3".
            const QByteArray name = rowNames[row] + QByteArray::number(i + 1);
            QLineEdit *edit = createEdit(name.constData(), m_snmpGroup, ByteEditLefts[i], rowTops[row], ByteEditWidth);
            // The filter lets eventFilter catch the dot key in each byte edit.
            edit->installEventFilter(this);
            *rows[row][i] = edit;
            // Only the first three edits of a row get a dot after them, which gives three dots
            // between four bytes.
            if (i < 3) {
                auto *dot = new QLabel(QStringLiteral("."), m_snmpGroup);
                dot->setGeometry(ByteEditLefts[i] + ByteEditWidth, rowTops[row], 6, EditHeight - 3);
                dot->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            }
        }
    }
    // The check box sits between the mask and the gateway rows; keep Tab in that order too.
    setTabOrder(m_subnetMaskEdit4, m_gatewayCheck);
    setTabOrder(m_gatewayCheck, m_gatewayEdit1);

    m_stationNameLabel = createLabel("stationNameLabel", m_snmpGroup, 16, 191);

    m_stationNameEdit = createEdit("stationNameEdit", m_snmpGroup, 16, 208, 258);
    m_stationNameEdit->setMaxLength(StationNameLength);

    m_snmpCollapseButton = createGroupButton("snmpCollapseButton", m_snmpGroup, QStringLiteral(":/icons/collapse.svg"),
                                             QStringLiteral("-"));

    m_snmpExpandButton =
        createGroupButton("snmpExpandButton", m_snmpGroup, QStringLiteral(":/icons/expand.svg"), QStringLiteral("+"));

    // dotChain reads the twelve members, so it can only be used here, after the loop above has
    // filled them.
    for (QLineEdit *edit : dotChain())
        connect(edit, &QLineEdit::textChanged, this, &ParametersDialog::markChanged);
    connect(m_stationNameEdit, &QLineEdit::textChanged, this, &ParametersDialog::markChanged);
    connect(m_gatewayCheck, &QCheckBox::toggled, this, &ParametersDialog::markChanged);
    connect(m_snmpCollapseButton, &QToolButton::clicked, this, &ParametersDialog::collapseSnmpGroup);
    connect(m_snmpExpandButton, &QToolButton::clicked, this, &ParametersDialog::expandSnmpGroup);
}

void ParametersDialog::createProfibusGroup()
{
    m_profibusGroup = createGroup("profibusGroup", this);
    m_deviceIdLabel = createLabel("deviceIdLabel", m_profibusGroup, 16, 24);
    m_deviceIdEdit = createEdit("deviceIdEdit", m_profibusGroup, 84, 21, 192);
    m_baudRateLabel = createLabel("baudRateLabel", m_profibusGroup, 17, 58);
    m_baudRateCombo = new QComboBox(m_profibusGroup);
    m_baudRateCombo->setObjectName(QStringLiteral("baudRateCombo"));
    m_baudRateCombo->setGeometry(84, 55, 191, EditHeight);
    // The combo is filled with the baud rate entries and disabled, so the user cannot change it.
    // showFields still sets the index from the document.
    m_baudRateCombo->addItems(ParGenFields::baudrateEntries());
    m_baudRateCombo->setCurrentIndex(0);
    m_baudRateCombo->setEnabled(false);
    m_inputBytesLabel = createLabel("inputBytesLabel", m_profibusGroup, 16, 92);
    m_inputBytesEdit = createEdit("inputBytesEdit", m_profibusGroup, 148, 89, 128);
    m_outputBytesLabel = createLabel("outputBytesLabel", m_profibusGroup, 16, 126);
    m_outputBytesEdit = createEdit("outputBytesEdit", m_profibusGroup, 148, 123, 128);

    m_profibusCollapseButton = createGroupButton("profibusCollapseButton", m_profibusGroup,
                                                 QStringLiteral(":/icons/collapse.svg"), QStringLiteral("-"));
    m_profibusExpandButton = createGroupButton("profibusExpandButton", m_profibusGroup,
                                               QStringLiteral(":/icons/expand.svg"), QStringLiteral("+"));

    for (QLineEdit *edit : {m_deviceIdEdit, m_inputBytesEdit, m_outputBytesEdit})
        connect(edit, &QLineEdit::textChanged, this, &ParametersDialog::markChanged);
    // A change of index, whether from showFields or from the user, marks the dialog as changed.
    connect(m_baudRateCombo, &QComboBox::currentIndexChanged, this, &ParametersDialog::markChanged);
    connect(m_profibusCollapseButton, &QToolButton::clicked, this, &ParametersDialog::collapseProfibusGroup);
    connect(m_profibusExpandButton, &QToolButton::clicked, this, &ParametersDialog::expandProfibusGroup);
}

void ParametersDialog::createCollapseButtons()
{
    m_snmpGroupExpanded = true;
    m_profibusGroupExpanded = true;
    m_snmpCollapseButton->show();
    m_snmpExpandButton->hide();
    m_profibusCollapseButton->show();
    m_profibusExpandButton->hide();
}

void ParametersDialog::retranslate()
{
    setWindowTitle(text(Msg::ParametersTitle));
    Look::setLabelText(m_subtitleLabel, text(Msg::ParametersSubtitle));
    m_okButton->setText(text(Msg::ParametersOk));
    m_okButton->setHint(text(Msg::ParametersOkHint));
    m_cancelButton->setText(text(Msg::ParametersCancel));
    m_cancelButton->setHint(text(Msg::ParametersCancelHint));

    m_snmpGroup->setTitle(text(Msg::SnmpManagerGroup));
    Look::setLabelText(m_managerAddressLabel, text(Msg::ManagerIpAddress));
    Look::setLabelText(m_subnetMaskLabel, text(Msg::ManagerSubnetMask));
    m_gatewayCheck->setText(text(Msg::ManagerGateway));
    m_gatewayCheck->setToolTip(text(Msg::ManagerGatewayEnableHint));
    Look::setLabelText(m_stationNameLabel, text(Msg::SnmpStationName));
    // The hint table follows the same order as dotChain: four IP bytes, then four mask bytes, then
    // four gateway bytes.
    const std::array<QLineEdit *, 12> chain = dotChain();
    // The gateway hints do not follow the mask hints: the gateway check box has its own in between.
    constexpr Msg::Id chainHints[12] = {
        Msg::ManagerIpByte1Hint,      Msg::ManagerIpByte2Hint,      Msg::ManagerIpByte3Hint,
        Msg::ManagerIpByte4Hint,      Msg::ManagerMaskByte1Hint,    Msg::ManagerMaskByte2Hint,
        Msg::ManagerMaskByte3Hint,    Msg::ManagerMaskByte4Hint,    Msg::ManagerGatewayByte1Hint,
        Msg::ManagerGatewayByte2Hint, Msg::ManagerGatewayByte3Hint, Msg::ManagerGatewayByte4Hint};
    for (std::size_t i = 0; i < chain.size(); ++i)
        chain[i]->setToolTip(text(chainHints[i]));
    m_stationNameEdit->setToolTip(text(Msg::StationNameHint));

    for (QToolButton *button : {m_snmpCollapseButton, m_profibusCollapseButton})
        button->setToolTip(text(Msg::CollapseGroup));
    for (QToolButton *button : {m_snmpExpandButton, m_profibusExpandButton})
        button->setToolTip(text(Msg::ExpandGroup));

    m_profibusGroup->setTitle(text(Msg::ProfibusSlaveGroup));
    Look::setLabelText(m_deviceIdLabel, text(Msg::ProfibusStationAddress));
    Look::setLabelText(m_baudRateLabel, text(Msg::ProfibusBaudRate));
    Look::setLabelText(m_inputBytesLabel, text(Msg::ProfibusInputBytes));
    Look::setLabelText(m_outputBytesLabel, text(Msg::ProfibusOutputBytes));
    m_deviceIdEdit->setToolTip(text(Msg::ProfibusStationAddressHint));
    m_baudRateCombo->setToolTip(text(Msg::ProfibusBaudRateHint));
    m_inputBytesEdit->setToolTip(text(Msg::ProfibusInputBytesHint));
    m_outputBytesEdit->setToolTip(text(Msg::ProfibusOutputBytesHint));
}

// The order here is what both the dot key and the field reads and writes rely on. Indices 0 to 3
// hold the IP address, 4 to 7 the mask and 8 to 11 the gateway.
std::array<QLineEdit *, 12> ParametersDialog::dotChain() const
{
    return {m_managerAddressEdit1, m_managerAddressEdit2, m_managerAddressEdit3, m_managerAddressEdit4,
            m_subnetMaskEdit1,     m_subnetMaskEdit2,     m_subnetMaskEdit3,     m_subnetMaskEdit4,
            m_gatewayEdit1,        m_gatewayEdit2,        m_gatewayEdit3,        m_gatewayEdit4};
}

int ParametersDialog::exec()
{
    // If the document cannot be read, the failure has already been reported and the dialog is
    // never shown.
    if (!prepareToShow())
        return QDialog::Rejected;
    centreOnScreen();
    return TitledDialog::exec();
}

bool ParametersDialog::prepareToShow()
{
    ParGenDocument document;
    try {
        // Any read failure reports the error and returns before a field is touched, so the fields
        // keep their earlier values.
        document = ParGenDocument::read(m_state.parGenPath());
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return false;
    }
    showFields(ParGenFields::fromDocument(document));
    // The groups are laid out again before the focus is chosen, since their expanded state is kept
    // from the last time the dialog was shown.
    arrangeGroups();
    // Filling the edits fired their change signals.
    m_changed = false;
    // The first field the user can see; with both groups collapsed, OK.
    QWidget *first = m_okButton;
    for (QWidget *field : {static_cast<QWidget *>(m_managerAddressEdit1), static_cast<QWidget *>(m_deviceIdEdit)}) {
        // isVisibleTo(this) is used because the dialog is not on screen yet, and isVisible would
        // be false for every field.
        if (field->isEnabled() && field->isVisibleTo(this)) {
            first = field;
            break;
        }
    }
    first->setFocus();
    // Only line edits have text to select. When the OK button gets the focus, nothing is selected.
    if (auto *edit = qobject_cast<QLineEdit *>(first))
        edit->selectAll();
    return true;
}

void ParametersDialog::centreOnScreen()
{
    // The parent's screen is preferred, and a dialog with neither a parent screen nor its own
    // screen is left where it is.
    const QScreen *target = parentWidget() ? parentWidget()->screen() : screen();
    if (!target)
        return;
    const QRect area = target->availableGeometry();
    // On a screen whose available area is centred at x 960, the 312 px wide dialog is placed at x
    // 804.
    move(area.center().x() - width() / 2, area.center().y() - height() / 2);
}

void ParametersDialog::changeEvent(QEvent *event)
{
    TitledDialog::changeEvent(event);
    // Only an activation that leaves the dialog as the active window runs the check, not one that
    // deactivates it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        onActivated();
}

void ParametersDialog::onActivated()
{
    const QScreen *current = screen();
    if (!current)
        return;
    const int screenTop = current->geometry().top();
    // frameGeometry includes the title bar, so a title bar above the screen's top edge moves the
    // dialog down to that edge, keeping its x position.
    if (frameGeometry().top() < screenTop)
        move(x(), screenTop);
}

void ParametersDialog::arrangeGroups()
{
    // Expanded, the SNMP group ends 15 px below the station name edit: 208 + 21 + 15 = 244 px
    // high. Collapsed, it is 26 px high.
    const int snmpHeight = m_snmpGroupExpanded ? bottom(m_stationNameEdit) + 15 : CollapsedHeight;
    m_snmpGroup->setGeometry(GroupLeft, SnmpGroupTop, GroupWidth, snmpHeight);
    m_snmpGroup->show();

    const int profibusHeight = m_profibusGroupExpanded ? bottom(m_outputBytesEdit) + 15 : CollapsedHeight;
    // The Profibus group follows 6 px below the SNMP group. With both groups expanded it starts at
    // 70 + 244 + 6 = 320 and is 123 + 21 + 15 = 159 px high.
    m_profibusGroup->setGeometry(GroupLeft, bottom(m_snmpGroup) + 6, GroupWidth, profibusHeight);
    m_profibusGroup->show();

    // With both groups expanded the buttons go to 320 + 159 + 13 = 492 and the client height
    // becomes 533. With both collapsed the values are 141 and 182.
    const int buttonTop = bottom(m_profibusGroup) + 13;
    m_okButton->move(m_okButton->x(), buttonTop);
    m_cancelButton->move(m_cancelButton->x(), buttonTop);
    setClientSize(ClientWidth, bottom(m_profibusGroup) + 54);
}

void ParametersDialog::collapseSnmpGroup()
{
    showGroup(m_snmpGroup, false, m_snmpCollapseButton, m_snmpExpandButton);
    m_snmpGroupExpanded = false;
    arrangeGroups();
}

void ParametersDialog::expandSnmpGroup()
{
    showGroup(m_snmpGroup, true, m_snmpCollapseButton, m_snmpExpandButton);
    m_snmpGroupExpanded = true;
    arrangeGroups();
}

void ParametersDialog::collapseProfibusGroup()
{
    showGroup(m_profibusGroup, false, m_profibusCollapseButton, m_profibusExpandButton);
    m_profibusGroupExpanded = false;
    arrangeGroups();
}

void ParametersDialog::expandProfibusGroup()
{
    showGroup(m_profibusGroup, true, m_profibusCollapseButton, m_profibusExpandButton);
    m_profibusGroupExpanded = true;
    arrangeGroups();
}

void ParametersDialog::showGroup(QGroupBox *group, bool expanded, QToolButton *collapseButton,
                                 QToolButton *expandButton)
{
    // Collapsing shrinks the group at once, and arrangeGroups then sets its final place and
    // height.
    if (!expanded)
        group->resize(group->width(), CollapsedHeight);
    setGroupContentsShown(group, expanded, collapseButton, expandButton);
    collapseButton->setVisible(expanded);
    expandButton->setVisible(!expanded);
}

void ParametersDialog::markChanged()
{
    m_changed = true;
}

bool ParametersDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // Only key presses in a line edit reach filterKey. Everything else, and any key filterKey
        // does not handle, goes on to the base class.
        if (edit && filterKey(edit, static_cast<QKeyEvent *>(event)->text()))
            return true;
    }
    return TitledDialog::eventFilter(watched, event);
}

// A dot ends the byte being typed and moves on to the next one, so an address can be typed as
// it is written; the dot itself never reaches a byte edit.
bool ParametersDialog::filterKey(QLineEdit *edit, const QString &typed)
{
    if (typed != QLatin1String("."))
        return false;
    const std::array<QLineEdit *, 12> chain = dotChain();
    const auto found = std::find(chain.begin(), chain.end(), edit);
    // An edit outside the chain, such as the station name, keeps its dot.
    if (found == chain.end())
        return false;
    // A dot in the last gateway byte, or in front of a hidden or disabled edit, is still
    // swallowed, and the focus stays where it was.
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

void ParametersDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the dialog at once; it asks first, as Cancel does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    TitledDialog::keyPressEvent(event);
}

ParGenFields ParametersDialog::fields() const
{
    ParGenFields fields;
    const std::array<QLineEdit *, 12> chain = dotChain();
    // Each pass reads the same byte position from the IP, mask and gateway rows: chain[i], chain[4
    // + i] and chain[8 + i].
    for (int i = 0; i < 4; ++i) {
        fields.ip[i] = chain[i]->text();
        fields.mask[i] = chain[4 + i]->text();
        fields.gateway[i] = chain[8 + i]->text();
    }
    fields.gatewayEnabled = m_gatewayCheck->isChecked();
    fields.stationName = m_stationNameEdit->text();
    fields.stationAddress = m_deviceIdEdit->text();
    fields.baudrateIndex = m_baudRateCombo->currentIndex();
    fields.bytesIn = m_inputBytesEdit->text();
    fields.bytesOut = m_outputBytesEdit->text();
    return fields;
}

void ParametersDialog::showFields(const ParGenFields &fields)
{
    const std::array<QLineEdit *, 12> chain = dotChain();
    for (int i = 0; i < 4; ++i) {
        // Each setText fires textChanged and so marks the dialog as changed. prepareToShow clears
        // that flag afterwards.
        chain[i]->setText(fields.ip[i]);
        chain[4 + i]->setText(fields.mask[i]);
        chain[8 + i]->setText(fields.gateway[i]);
    }
    m_gatewayCheck->setChecked(fields.gatewayEnabled);
    // The limit holds back typing only: a longer name from the file is shown and kept whole, as
    // setText would otherwise cut it and OK would write the cut name back.
    m_stationNameEdit->setMaxLength(std::max<int>(StationNameLength, fields.stationName.size()));
    m_stationNameEdit->setText(fields.stationName);
    m_deviceIdEdit->setText(fields.stationAddress);
    m_baudRateCombo->setCurrentIndex(fields.baudrateIndex);
    m_inputBytesEdit->setText(fields.bytesIn);
    m_outputBytesEdit->setText(fields.bytesOut);
}

bool ParametersDialog::validate()
{
    // Only the first fault found is reported, and the dialog stays open so the user can correct
    // it.
    if (const std::optional<int> fault = fields().firstFault()) {
        m_services.prompts.error(text(*fault));
        return false;
    }
    return true;
}

void ParametersDialog::confirm()
{
    if (!validate())
        return;
    // If the save fails, the dialog stays open with the user's values, and no warning is given.
    try {
        ParGenDocument::save(fields().documentValues(), m_state.parGenPath());
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    // The analysis runs after the save, so it sees the byte counts just written. Its warning never
    // stops accept.
    warnOfRulesPastTheEnd();
    accept();
}

// Byte counts reduced after the rules were placed leave rules past the end, which the SNMP
// editor only reports at its next OK; say so now, without holding the save back.
void ParametersDialog::warnOfRulesPastTheEnd()
{
    ByteMapResult map;
    try {
        map = ByteMapAnalysis::analyseDocuments(m_state.parGenPath(), m_state.snmpManagerPath());
    } catch (const TarsidoError &) {
        return; // the SNMP editor reports a table it cannot read when it opens
    }
    const QString pastTheEnd = ByteMapText::findingLines(map, ByteMapFinding::Severity::Error,
                                                         ByteMapFinding::Kind::PastTheEnd, m_state.catalog);
    if (!pastTheEnd.isEmpty())
        m_services.prompts.error(text(Msg::ByteMapParGenWarning) + QStringLiteral("\n\n") + pastTheEnd);
}

void ParametersDialog::cancel()
{
    // An unchanged dialog closes without asking, and answering no to the question keeps it open.
    if (m_changed && !m_services.prompts.question(text(Msg::ExitWithoutSaving)))
        return;
    reject();
}
