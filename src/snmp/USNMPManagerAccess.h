#pragma once

#include "app/TitledDialog.h"

class TFSNMPManagerAccess : public TitledDialog
{
    Q_OBJECT
public:
    TFSNMPManagerAccess(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;
};
