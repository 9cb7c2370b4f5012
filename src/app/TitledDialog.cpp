/*
 * Base for dialogs that have a title strip with the software code and description at the top and a
 * button panel at the bottom. resizeEvent stretches both panels to the dialog's width, and text()
 * fetches catalog entries through ProgramState.
 */
#include "app/TitledDialog.h"

#include "app/Look.h"
#include "app/ProgramState.h"

#include <QLabel>
#include <QShowEvent>

namespace {
constexpr int TitleHeight = 69;
constexpr int ButtonPanelHeight = 40;
} // namespace

TitledDialog::TitledDialog(ProgramState &state, Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services)
{
    Look::applyWindowLook(this);
    P_Title = new QWidget(this);
    L_SW_Code = Look::createCodeLabel(P_Title);
    L_SW_Code->move(16, 8);
    L_SW_Desc = Look::createSubtitleLabel(P_Title);
    L_SW_Desc->move(16, 42);
    P_Button = new QWidget(this);
}

void TitledDialog::setClientSize(int width, int height)
{
    // A fixed size makes it both the minimum and the maximum, so the user cannot resize the
    // dialog.
    setFixedSize(width, height);
}

void TitledDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    P_Title->setGeometry(0, 0, width(), TitleHeight);
    P_Button->setGeometry(0, height() - ButtonPanelHeight, width(), ButtonPanelHeight);
}

void TitledDialog::showEvent(QShowEvent *event)
{
    // Shows that are not spontaneous come from the program's own show() or exec(), so the dialog
    // is centred at each opening.
    if (!event->spontaneous())
        Look::centreOnScreen(this);
    QDialog::showEvent(event);
}

QString TitledDialog::text(int catalogIndex) const
{
    return m_state.text(catalogIndex);
}
