/*
 * Asks for a new configuration name in a fixed-size TitledDialog. OK and Enter in the field both
 * run confirm, which creates the folder through ConfigurationStore and closes only on success.
 * createConfiguration runs the dialog and returns the name that confirm stored.
 */
#include "gui/config/NewConfigurationDialog.h"
#include "core/lang/Msg.h"

#include "core/config/ConfigurationStore.h"
#include "core/program/Product.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

NewConfigurationDialog::NewConfigurationDialog(ProgramState &state, Services &services, QWidget *parent)
    : TitledDialog(state, services, parent)
{
    m_captionLabel = new QLabel(this);
    m_captionLabel->setObjectName(QStringLiteral("captionLabel"));
    m_captionLabel->move(16, 70);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    // Fixed positions that match the fixed client size set in createWidgets.
    m_nameEdit->setGeometry(16, 94, 297, 21);
    // The filter routes Enter to confirm before the dialog's own key handling.
    m_nameEdit->installEventFilter(this);

    // Both buttons sit on TitledDialog's button bar, at x 85 and 203.
    m_okButton = new PictureButton(m_buttonBar, 85, 6, 110, 28);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setPicture(QStringLiteral("ok"));
    connect(m_okButton, &QToolButton::clicked, this, &NewConfigurationDialog::confirm);
    m_cancelButton = new PictureButton(m_buttonBar, 203, 6, 110, 28);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setPicture(QStringLiteral("cancel"));
    connect(m_cancelButton, &QToolButton::clicked, this, &QDialog::reject);

    createWidgets();
}

void NewConfigurationDialog::createWidgets()
{
    // The product code is not from the catalog, so it is set once here; retranslate sets every
    // catalog text.
    Look::setLabelText(m_productCodeLabel, Product::Code);
    setClientSize(ClientWidth, ClientHeight);
    retranslate();
}

void NewConfigurationDialog::retranslate()
{
    setWindowTitle(text(Msg::NewConfigurationTitle));
    Look::setLabelText(m_subtitleLabel, text(Msg::NewConfigurationSubtitle));
    Look::setLabelText(m_captionLabel, text(Msg::NewConfigurationCaption));
    m_okButton->setText(text(Msg::NewConfigurationOk));
    m_cancelButton->setText(text(Msg::NewConfigurationCancel));
    m_nameEdit->setToolTip(text(Msg::NewConfigurationNameHint));
}

void NewConfigurationDialog::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    // Only shows the program requests, as from exec, clear the field. A show from the window
    // system, such as restoring a minimised window, keeps the typed text.
    if (!event->spontaneous())
        prepareToShow();
}

void NewConfigurationDialog::prepareToShow()
{
    m_nameEdit->clear();
    // Focus is set only when the field can take it.
    if (m_nameEdit->isEnabled() && m_nameEdit->isVisible())
        m_nameEdit->setFocus();
}

bool NewConfigurationDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the name field is the OK button, error boxes included.
    if (watched == m_nameEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirm();
            // Consumed, so the key reaches neither the field nor the dialog's default handling,
            // and confirm runs once.
            return true;
        }
    }
    return TitledDialog::eventFilter(watched, event);
}

void NewConfigurationDialog::confirm()
{
    const QString name = m_nameEdit->text();
    // The name goes to ConfigurationStore::create untrimmed. That function decides what counts as
    // empty, taken or impossible.
    const ConfigurationStore::CreateResult result = ConfigurationStore::create(m_state.projectsFolder(), name);
    if (result != ConfigurationStore::CreateResult::Created) {
        // The dialog stays open with the text kept, so the user can correct it.
        m_services.prompts.error(text(ConfigurationStore::messageOf(result)));
        return;
    }
    m_createdName = name;
    accept();
}

std::optional<QString> NewConfigurationDialog::createConfiguration()
{
    // Cleared first, so the result reflects only this run of the dialog.
    m_createdName.reset();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_createdName;
}
