/*
 * Dialog that asks for a new configuration's name and creates it. OK, or Enter in the name field,
 * passes the text to ConfigurationStore::create under the program's projects folder. On any other
 * result than Created it shows the catalog message for that result and stays open with the text
 * kept; on success it opens the new configuration in the program state and accepts. The field is
 * cleared and focused each time the program shows the dialog.
 */
#include "config/UNew_Project.h"

#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/ProgramState.h"
#include "config/ConfigurationStore.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

TFNew_Project::TFNew_Project(ProgramState &state, Services &services, QWidget *parent)
    : TitledDialog(state, services, parent)
{
    Label1 = new QLabel(this);
    Label1->move(16, 70);
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setGeometry(16, 94, 297, 21);
    // Sends the field's key presses through eventFilter, where Enter counts as OK.
    E_New_Proj->installEventFilter(this);

    // Both buttons sit on P_Button at fixed positions, OK to the left of Cancel.
    Btn_OK = new PictureButton(P_Button, 85, 6, 110, 28);
    Btn_OK->setPicture(QStringLiteral("ok"));
    connect(Btn_OK, &QToolButton::clicked, this, &TFNew_Project::Btn_OKClick);
    Btn_Cancel = new PictureButton(P_Button, 203, 6, 110, 28);
    Btn_Cancel->setPicture(QStringLiteral("cancel"));
    connect(Btn_Cancel, &QToolButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void TFNew_Project::FormCreate()
{
    Look::setLabelText(L_SW_Code, Product::Code);
    setClientSize(ClientWidth, ClientHeight);
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    setWindowTitle(text(25));                // "Create New Configuration"
    Look::setLabelText(L_SW_Desc, text(26)); // "Create New Configuration"
    Look::setLabelText(Label1, text(27));    // "Name of the new Configuration"
    Btn_OK->setText(text(28));               // "OK"
    Btn_Cancel->setText(text(29));           // "Cancel"
    E_New_Proj->setToolTip(text(90));        // "Insert here the name of new configuration"
}

void TFNew_Project::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    // Only shows the program asks for clear the field; a spontaneous show from the window system,
    // such as restoring a minimised window, keeps what was typed.
    if (!event->spontaneous())
        FormShow();
}

void TFNew_Project::FormShow()
{
    E_New_Proj->clear();
    // setFocus is skipped while the field cannot take focus.
    if (E_New_Proj->isEnabled() && E_New_Proj->isVisible())
        E_New_Proj->setFocus();
}

bool TFNew_Project::eventFilter(QObject *watched, QEvent *event)
{
    // E_New_ProjKeyPress: Enter in the field is the OK button, error boxes included.
    if (watched == E_New_Proj && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Btn_OKClick();
            // Consumed, so neither the field nor the dialog handles the same Enter again.
            return true;
        }
    }
    return TitledDialog::eventFilter(watched, event);
}

void TFNew_Project::Btn_OKClick()
{
    const QString name = E_New_Proj->text();
    // The raw text goes in untrimmed, so blanks are part of the name.
    const ConfigurationStore::CreateResult result = ConfigurationStore::create(m_state.ProjectsFolder, name);
    if (result != ConfigurationStore::CreateResult::Created) {
        m_services.prompts.error(text(ConfigurationStore::messageOf(result)));
        return;
    }
    // Opens only once the folder exists; accept() then closes the dialog with the Accepted result.
    m_state.openConfiguration(name);
    accept();
}
