#include "config/UNew_Project.h"

#include "app/Look.h"

#include <QLabel>

TFNew_Project::TFNew_Project(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    setClientSize(331, 162);
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    setWindowTitle(text(25));
    Look::setLabelText(L_SW_Desc, text(26));
}
