#pragma once

#include "app/TitledDialog.h"

class TFSoftOptions : public TitledDialog
{
    Q_OBJECT
public:
    TFSoftOptions(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;
};
