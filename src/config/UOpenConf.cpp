/*
 * Dialog that lists the configuration folders under the projects folder and leaves the chosen name
 * in Name_Conf for its caller. Duplicate, rename and remove are reachable from small buttons, a
 * context menu and Ctrl+D, F2 and Delete. Each non-spontaneous show and each successful command
 * rebuilds the list from disk through fillList, which reselects a given name or falls back to the
 * first row. Copy and rename ask for a name in a loop until ConfigurationStore takes it; rename
 * and remove then emit signals so the main window can follow. The list and buttons are laid out
 * again on every resize.
 */
#include "config/UOpenConf.h"

#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/ProgramState.h"
#include "common/Errors.h"
#include "config/ConfigurationNameDialog.h"
#include "lang/Msg.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {
constexpr int ListLeft = 16;
constexpr int ListTop = 94;
constexpr int Margin = 16;
constexpr int ButtonWidth = 110;
constexpr int ButtonHeight = 28;
constexpr int ButtonTop = 6;
constexpr int ButtonGap = 8;
constexpr int ButtonRightMargin = 18;
constexpr int ButtonPanelHeight = 40;
constexpr int CommandSize = 28;
constexpr int CommandGap = 4;
} // namespace

TFOpenConf::TFOpenConf(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    Label1 = new QLabel(this);
    Label1->move(16, 70);
    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks and keyboard selection alike.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);

    // Placed at x 0 for now; resizeEvent moves OK and Cancel to the right edge.
    Btn_OK = new PictureButton(P_Button, 0, ButtonTop, ButtonWidth, ButtonHeight);
    Btn_OK->setPicture(QStringLiteral("ok"));
    // OK accepts with whatever Name_Conf holds and does not read the current row itself.
    connect(Btn_OK, &QToolButton::clicked, this, &QDialog::accept);
    Btn_Cancel = new PictureButton(P_Button, 0, ButtonTop, ButtonWidth, ButtonHeight);
    Btn_Cancel->setPicture(QStringLiteral("cancel"));
    connect(Btn_Cancel, &QToolButton::clicked, this, &QDialog::reject);
    // Double click and Enter on an entry open it, as OK does.
    connect(ListBox1, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // Taken from the activated item itself before closing.
        Name_Conf = item->text();
        accept();
    });

    // Small picture buttons at the left of the button panel: the documented buttons keep their place.
    const struct
    {
        // Each entry gives where to store the new button, its picture name and the slot its click
        // runs.
        PictureButton **button;
        const char *picture;
        void (TFOpenConf::*command)();
    } commands[] = {
        {&duplicateButton, "copy_row", &TFOpenConf::duplicateConfiguration},
        {&renameButton, "parameters", &TFOpenConf::renameConfiguration},
        {&removeButton, "delete_row", &TFOpenConf::removeConfiguration},
    };
    // Buttons go left to right from the list's left edge, 28 wide with 4 between: x = 16, 48, 80.
    int left = ListLeft;
    for (const auto &command : commands) {
        *command.button = new PictureButton(P_Button, left, ButtonTop, CommandSize, CommandSize);
        (*command.button)->setPicture(QString::fromLatin1(command.picture));
        (*command.button)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Connected through the member function pointer held in the table.
        connect(*command.button, &QToolButton::clicked, this, command.command);
        left += CommandSize + CommandGap;
    }
    // Gives eventFilter the list's key presses for F2, Delete and Ctrl+D.
    ListBox1->installEventFilter(this);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QWidget::customContextMenuRequested, this, &TFOpenConf::showContextMenu);

    FormCreate();
}

void TFOpenConf::FormCreate()
{
    Look::setLabelText(L_SW_Code, Product::Code);
    // The width leaves room for both buttons with their gaps and margins: 2*110 + 8 + 18 + 16 =
    // 262. The height keeps 60 pixels of list: 94 + 60 + 40 = 194.
    setMinimumSize(2 * ButtonWidth + ButtonGap + ButtonRightMargin + Margin, ListTop + 60 + ButtonPanelHeight);
    // A resize rather than a fixed size, so the user can enlarge the dialog; resizeEvent then lays
    // it out.
    resize(ClientWidth, ClientHeight);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    setWindowTitle(text(33));                // "Open Configuration"
    Look::setLabelText(L_SW_Desc, text(34)); // "Open an Existing Configuration"
    Look::setLabelText(Label1, text(35));    // "List of Avaliable Configurations"
    Btn_OK->setText(text(36));               // "OK"
    Btn_Cancel->setText(text(37));           // "Cancel"
    ListBox1->setToolTip(text(91));          // "Select from this list the configuration to open"
    duplicateButton->setHint(text(Msg::DuplicateConfiguration));
    renameButton->setHint(text(Msg::RenameConfiguration));
    removeButton->setHint(text(Msg::RemoveConfiguration));
}

void TFOpenConf::resizeEvent(QResizeEvent *event)
{
    TitledDialog::resizeEvent(event);
    // The list fills the width less both margins and the height down to the button panel: at 377
    // by 351 it is 345 wide and 351 - 40 - 8 - 94 = 209 high.
    ListBox1->setGeometry(ListLeft, ListTop, width() - ListLeft - Margin,
                          height() - ButtonPanelHeight - Margin / 2 - ListTop);
    // Cancel keeps 18 pixels from the right edge and OK sits 8 pixels to its left: at width 377,
    // Cancel is at x 249 and OK at x 131.
    const int cancelLeft = width() - ButtonRightMargin - ButtonWidth;
    Btn_Cancel->move(cancelLeft, ButtonTop);
    Btn_OK->move(cancelLeft - ButtonGap - ButtonWidth, ButtonTop);
}

void TFOpenConf::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    // Only program-initiated shows reload; restoring a minimised dialog keeps the list and the
    // selection.
    if (!event->spontaneous())
        FormShow();
}

void TFOpenConf::FormShow()
{
    // Preselects the open configuration, named by the part of the active folder path after the
    // projects folder and one separator.
    fillList(ConfigurationStore::nameOfFolder(m_state.ProjectsFolder, m_state.ActiveConfigurationFolder));
}

void TFOpenConf::fillList(const QString &selectedName)
{
    // SL is refreshed first: the list, the search and the selection all read it.
    Load_Existing_Configuration();
    {
        // Blocked so that clearing and refilling fire no currentRowChanged for rows being
        // replaced.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(SL);
    }
    // Cleared here, so an empty list leaves Name_Conf empty.
    Name_Conf.clear();

    // The match ignores ASCII case only; a name that is not found, including an empty one, falls
    // back to the first row.
    int row = Search_Open_Conf(selectedName);
    if (row < 0 && !SL.isEmpty())
        row = 0;
    if (row >= 0) {
        ListBox1->setCurrentRow(row);
        Name_Conf = ListBox1->item(row)->text();
    }
}

void TFOpenConf::Load_Existing_Configuration()
{
    SL = ConfigurationStore::list(m_state.ProjectsFolder);
}

int TFOpenConf::Search_Open_Conf(const QString &name) const
{
    return ConfigurationStore::indexOf(SL, name);
}

void TFOpenConf::ListBox1Click()
{
    // currentRow is -1 when there is no current item; Name_Conf then keeps its last value.
    const int row = ListBox1->currentRow();
    if (row >= 0)
        Name_Conf = ListBox1->item(row)->text();
}

QString TFOpenConf::selectedName() const
{
    const QListWidgetItem *item = ListBox1->currentItem();
    // Reads the highlighted item, not Name_Conf, so the commands act on what the user sees
    // selected.
    return item ? item->text() : QString();
}

bool TFOpenConf::askName(const QString &title, int labelEntry, const QString &proposal,
                         const std::function<ConfigurationStore::CreateResult(const QString &)> &apply, QString &taken)
{
    // One dialog serves all attempts, so a refused name stays in the field to be corrected.
    ConfigurationNameDialog dialog(title, text(labelEntry), text(36), text(37), this); // "OK", "Cancel"
    dialog.setName(proposal);
    // Loops until a name is taken or the user cancels; a refused name shows its catalog message
    // and the dialog opens again.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        try {
            // apply does the copy or rename; only Created ends the loop, with the name left in
            // taken.
            const ConfigurationStore::CreateResult result = apply(dialog.name());
            if (result == ConfigurationStore::CreateResult::Created) {
                taken = dialog.name();
                return true;
            }
            m_services.prompts.error(text(ConfigurationStore::messageOf(result)));
        } catch (const TarsidoError &error) {
            m_services.prompts.failure(error.text());
            return false;
        }
    }
}

void TFOpenConf::duplicateConfiguration()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QString copy;
    const QString &projects = m_state.ProjectsFolder;
    // The selected name is offered as the starting text; the list is rebuilt with the copy
    // selected only if the store took a name.
    if (askName(
            text(Msg::DuplicateConfiguration), Msg::NameOfCopy, name,
            [&](const QString &to) { return ConfigurationStore::copy(projects, name, to); }, copy))
        fillList(copy);
}

void TFOpenConf::renameConfiguration()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QString newName;
    const QString &projects = m_state.ProjectsFolder;
    if (!askName(
            text(Msg::RenameConfiguration), Msg::NewNameOfConfiguration, name,
            [&](const QString &to) { return ConfigurationStore::rename(projects, name, to); }, newName))
        return;
    // The list is rebuilt with the new name selected before the signal goes out.
    fillList(newName);
    emit configurationRenamed(name, newName);
}

void TFOpenConf::removeConfiguration()
{
    const QString name = selectedName();
    // Nothing happens without a selection or when the user declines the question, which shows the
    // name.
    if (name.isEmpty() || !m_services.prompts.question(text(Msg::RemoveQuestion).arg(name)))
        return;
    try {
        ConfigurationStore::remove(m_state.ProjectsFolder, name);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    const int row = ListBox1->currentRow();
    // SL still holds the old list here, so this picks the removed row's neighbour: the one after
    // it, or the one before when it was last. With neither, the empty name makes fillList choose
    // the first row. Removing C from A, B, C, D selects D.
    fillList(SL.value(row + 1, SL.value(row - 1)));
    // Emitted after the list is refreshed, and only when the removal did not throw.
    emit configurationRemoved(name);
}

void TFOpenConf::showContextMenu(const QPoint &position)
{
    // No menu over the blank space below the items.
    if (!ListBox1->itemAt(position))
        return;
    QMenu menu(this);
    menu.addAction(text(Msg::DuplicateConfiguration), this, &TFOpenConf::duplicateConfiguration);
    menu.addAction(text(Msg::RenameConfiguration), this, &TFOpenConf::renameConfiguration);
    menu.addAction(text(Msg::RemoveConfiguration), this, &TFOpenConf::removeConfiguration);
    // The position is in the list viewport's coordinates, hence the mapping through viewport().
    menu.exec(ListBox1->viewport()->mapToGlobal(position));
}

bool TFOpenConf::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Exact modifiers only: Shift+F2 or Ctrl+Delete go on to the list as usual.
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
            renameConfiguration();
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeConfiguration();
            return true;
        }
        if (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier) {
            duplicateConfiguration();
            return true;
        }
    }
    return TitledDialog::eventFilter(watched, event);
}
