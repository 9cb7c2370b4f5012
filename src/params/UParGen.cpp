#include "params/UParGen.h"

#include "app/Look.h"

#include <QLabel>

TFParGen::TFParGen(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    Set_Lang();
}

void TFParGen::Set_Lang()
{
    setWindowTitle(text(112));
    Look::setLabelText(L_SW_Desc, text(113));
}
