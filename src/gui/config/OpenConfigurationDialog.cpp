/*
 * Lists the configurations in the projects folder, and choose returns the chosen name.
 * m_chosenName follows the current row through configurationClicked, and fillList and item
 * activation also set it, so OK returns the current row's name. Duplicate, rename and remove act
 * on the current item from buttons, the context menu or keys. Each asks through askName or a
 * question prompt, then refills the list with fillList. Rename and remove also emit a signal so
 * the caller can follow.
 */
#include "gui/config/OpenConfigurationDialog.h"

#include "core/common/Errors.h"
#include "core/lang/Msg.h"
#include "core/program/Product.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "gui/config/ConfigurationNameDialog.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {
// Layout sizes in pixels, read by the constructor, createWidgets and resizeEvent.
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

OpenConfigurationDialog::OpenConfigurationDialog(ProgramState &state, Services &services, QWidget *parent)
    : TitledDialog(state, services, parent)
{
    m_captionLabel = new QLabel(this);
    m_captionLabel->setObjectName(QStringLiteral("captionLabel"));
    m_captionLabel->move(16, 70);
    m_configurationList = new QListWidget(this);
    m_configurationList->setObjectName(QStringLiteral("configurationList"));
    m_configurationList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks and keyboard selection alike.
    connect(m_configurationList, &QListWidget::currentRowChanged, this, &OpenConfigurationDialog::configurationClicked);

    // Created at x 0; resizeEvent moves OK and Cancel to the right edge.
    m_okButton = new PictureButton(m_buttonBar, 0, ButtonTop, ButtonWidth, ButtonHeight);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setPicture(QStringLiteral("ok"));
    connect(m_okButton, &QToolButton::clicked, this, &QDialog::accept);
    m_cancelButton = new PictureButton(m_buttonBar, 0, ButtonTop, ButtonWidth, ButtonHeight);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setPicture(QStringLiteral("cancel"));
    connect(m_cancelButton, &QToolButton::clicked, this, &QDialog::reject);
    // Double click and Enter on an entry open it, as OK does.
    connect(m_configurationList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // The activated item's name is taken directly, whatever the current row holds.
        m_chosenName = item->text();
        accept();
    });

    // Small picture buttons at the left of the button panel: the documented buttons keep their place.
    const struct
    {
        PictureButton **button;
        const char *name;
        const char *picture;
        // The member function the button calls when clicked.
        void (OpenConfigurationDialog::*command)();
    } commands[] = {
        {&m_duplicateButton, "duplicateButton", "copy_row", &OpenConfigurationDialog::duplicateConfiguration},
        {&m_renameButton, "renameButton", "parameters", &OpenConfigurationDialog::renameConfiguration},
        {&m_removeButton, "removeButton", "delete_row", &OpenConfigurationDialog::removeConfiguration},
    };
    // Buttons from the list's left edge, 32 pixels apart: x 16, 48 and 80.
    int left = ListLeft;
    for (const auto &command : commands) {
        *command.button = new PictureButton(m_buttonBar, left, ButtonTop, CommandSize, CommandSize);
        (*command.button)->setObjectName(QLatin1String(command.name));
        (*command.button)->setPicture(QString::fromLatin1(command.picture));
        (*command.button)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(*command.button, &QToolButton::clicked, this, command.command);
        left += CommandSize + CommandGap;
    }
    // The filter gives the list F2, Delete and Ctrl+D.
    m_configurationList->installEventFilter(this);
    m_configurationList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_configurationList, &QWidget::customContextMenuRequested, this, &OpenConfigurationDialog::showContextMenu);

    createWidgets();
}

void OpenConfigurationDialog::createWidgets()
{
    Look::setLabelText(m_productCodeLabel, Product::Code);
    // The smallest size that still fits both buttons, their gap and the margins: 262 by 194
    // pixels.
    setMinimumSize(2 * ButtonWidth + ButtonGap + ButtonRightMargin + Margin, ListTop + 60 + ButtonPanelHeight);
    // The list, OK and Cancel get their places in resizeEvent, which follows this resize.
    resize(ClientWidth, ClientHeight);
    retranslate();
}

void OpenConfigurationDialog::retranslate()
{
    setWindowTitle(text(Msg::OpenConfigurationTitle));
    Look::setLabelText(m_subtitleLabel, text(Msg::OpenConfigurationSubtitle));
    Look::setLabelText(m_captionLabel, text(Msg::OpenConfigurationCaption));
    m_okButton->setText(text(Msg::OpenConfigurationOk));
    m_cancelButton->setText(text(Msg::OpenConfigurationCancel));
    m_configurationList->setToolTip(text(Msg::ConfigurationListHint));
    m_duplicateButton->setHint(text(Msg::DuplicateConfiguration));
    m_renameButton->setHint(text(Msg::RenameConfiguration));
    m_removeButton->setHint(text(Msg::RemoveConfiguration));
}

void OpenConfigurationDialog::resizeEvent(QResizeEvent *event)
{
    TitledDialog::resizeEvent(event);
    // The list fills the width less the margins and ends half a margin above the button panel.
    m_configurationList->setGeometry(ListLeft, ListTop, width() - ListLeft - Margin,
                                     height() - ButtonPanelHeight - Margin / 2 - ListTop);
    // At width 400, Cancel starts at x 272 and OK at x 154.
    const int cancelLeft = width() - ButtonRightMargin - ButtonWidth;
    m_cancelButton->move(cancelLeft, ButtonTop);
    m_okButton->move(cancelLeft - ButtonGap - ButtonWidth, ButtonTop);
}

void OpenConfigurationDialog::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    if (!event->spontaneous())
        prepareToShow();
}

void OpenConfigurationDialog::prepareToShow()
{
    // Preselects the open configuration, found by its folder's name within the projects folder.
    fillList(ConfigurationStore::nameOfFolder(m_state.projectsFolder(), m_state.activeConfigurationFolder()));
}

void OpenConfigurationDialog::fillList(const QString &selectedName)
{
    loadConfigurationList();
    {
        // Signals are blocked while the list is rebuilt, so configurationClicked never sees the
        // rows passing through clear and addItems.
        const QSignalBlocker quiet(m_configurationList);
        m_configurationList->clear();
        m_configurationList->addItems(m_configurationNames);
    }
    // Cleared so a name from before the refill never survives when no row gets selected.
    m_chosenName.clear();

    int row = findConfiguration(selectedName);
    // A name not in the list selects the first entry. An empty list selects nothing and leaves the
    // chosen name empty.
    if (row < 0 && !m_configurationNames.isEmpty())
        row = 0;
    if (row >= 0) {
        // Set after the blocker is gone, so configurationClicked runs too. The next line sets the
        // same name either way.
        m_configurationList->setCurrentRow(row);
        m_chosenName = m_configurationList->item(row)->text();
    }
}

std::optional<QString> OpenConfigurationDialog::choose()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty name when OK was pressed on an empty list.
    return m_chosenName;
}

void OpenConfigurationDialog::loadConfigurationList()
{
    m_configurationNames = ConfigurationStore::list(m_state.projectsFolder());
}

int OpenConfigurationDialog::findConfiguration(const QString &name) const
{
    return ConfigurationStore::indexOf(m_configurationNames, name);
}

void OpenConfigurationDialog::configurationClicked()
{
    const int row = m_configurationList->currentRow();
    // A row of -1, as on an empty list, keeps the earlier name.
    if (row >= 0)
        m_chosenName = m_configurationList->item(row)->text();
}

QString OpenConfigurationDialog::selectedName() const
{
    const QListWidgetItem *item = m_configurationList->currentItem();
    return item ? item->text() : QString();
}

bool OpenConfigurationDialog::askName(const QString &title, Msg::Id labelEntry, const QString &proposal,
                                      const std::function<ConfigurationStore::CreateResult(const QString &)> &apply,
                                      QString &taken)
{
    ConfigurationNameDialog dialog(title, text(labelEntry), text(Msg::OpenConfigurationOk),
                                   text(Msg::OpenConfigurationCancel), this);
    dialog.setName(proposal);
    // The same dialog runs again after each refusal, so the typed name stays in the field. Only
    // Cancel or a TarsidoError ends the loop without a name.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return false;
        try {
            // apply gets the name as typed. Any result but Created is shown as an error, and the
            // user is asked again.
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

void OpenConfigurationDialog::duplicateConfiguration()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QString copy;
    const QString &projects = m_state.projectsFolder();
    // The proposal is the current name, and the refilled list selects the copy.
    if (askName(
            text(Msg::DuplicateConfiguration), Msg::NameOfCopy, name,
            [&](const QString &to) { return ConfigurationStore::copy(projects, name, to); }, copy))
        fillList(copy);
}

void OpenConfigurationDialog::renameConfiguration()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QString newName;
    const QString &projects = m_state.projectsFolder();
    if (!askName(
            text(Msg::RenameConfiguration), Msg::NewNameOfConfiguration, name,
            [&](const QString &to) { return ConfigurationStore::rename(projects, name, to); }, newName))
        return;
    fillList(newName);
    // Emitted after the list shows the new name, old name first.
    emit configurationRenamed(name, newName);
}

void OpenConfigurationDialog::removeConfiguration()
{
    const QString name = selectedName();
    // Nothing happens without a current item or when the user declines.
    if (name.isEmpty() || !m_services.prompts.question(text(Msg::RemoveQuestion).arg(name)))
        return;
    try {
        ConfigurationStore::remove(m_state.projectsFolder(), name);
    } catch (const TarsidoError &error) {
        m_services.prompts.failure(error.text());
        return;
    }
    const int row = m_configurationList->currentRow();
    // The neighbour is read before fillList reloads the names, so it comes from the list as it
    // stood. Removing B from A, B, C selects C, and removing C selects B. Removing the only entry
    // leaves nothing selected.
    fillList(m_configurationNames.value(row + 1, m_configurationNames.value(row - 1)));
    emit configurationRemoved(name);
}

void OpenConfigurationDialog::showContextMenu(const QPoint &position)
{
    // Only a click on an item opens the menu. Its actions use the current item through
    // selectedName.
    if (!m_configurationList->itemAt(position))
        return;
    QMenu menu(this);
    menu.addAction(text(Msg::DuplicateConfiguration), this, &OpenConfigurationDialog::duplicateConfiguration);
    menu.addAction(text(Msg::RenameConfiguration), this, &OpenConfigurationDialog::renameConfiguration);
    menu.addAction(text(Msg::RemoveConfiguration), this, &OpenConfigurationDialog::removeConfiguration);
    menu.exec(m_configurationList->viewport()->mapToGlobal(position));
}

bool OpenConfigurationDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_configurationList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // F2 and Delete count only without modifiers, and D only with Ctrl alone. Every handled
        // key is consumed.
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
