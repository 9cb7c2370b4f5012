#include "update/UBootTCP.h"

#include "app/Look.h"

#include <QLabel>

TFBootTCP::TFBootTCP(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    setClientSize(350, 233);
    Set_Lang();
}

void TFBootTCP::Set_Lang()
{
    setWindowTitle(text(57));
    Look::setLabelText(L_SW_Desc, text(57));
}
