#include "config/UOpenConf.h"

#include "app/Look.h"

#include <QLabel>

TFOpenConf::TFOpenConf(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    setClientSize(377, 351);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    setWindowTitle(text(33));
    Look::setLabelText(L_SW_Desc, text(34));
}
