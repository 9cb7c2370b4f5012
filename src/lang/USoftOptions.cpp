#include "lang/USoftOptions.h"

#include "app/Look.h"

#include <QLabel>

TFSoftOptions::TFSoftOptions(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    setClientSize(509, 373);
    Set_Lang();
}

void TFSoftOptions::Set_Lang()
{
    setWindowTitle(text(38));
    Look::setLabelText(L_SW_Desc, text(39));
}
