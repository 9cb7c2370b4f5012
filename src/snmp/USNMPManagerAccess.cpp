#include "snmp/USNMPManagerAccess.h"

#include "app/Look.h"

#include <QLabel>

TFSNMPManagerAccess::TFSNMPManagerAccess(ProgramState &state, Services &services, QWidget *parent) : TitledDialog(state, services, parent)
{
    Set_Lang();
}

void TFSNMPManagerAccess::Set_Lang()
{
    setWindowTitle(text(185));
    Look::setLabelText(L_SW_Desc, text(186));
}
