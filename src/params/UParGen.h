#pragma once

#include "app/TitledDialog.h"

class TFParGen : public TitledDialog
{
    Q_OBJECT
public:
    TFParGen(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;
};
