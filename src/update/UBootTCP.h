#pragma once

#include "app/TitledDialog.h"

class TFBootTCP : public TitledDialog
{
    Q_OBJECT
public:
    TFBootTCP(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;
};
