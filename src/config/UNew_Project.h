#pragma once

#include "app/TitledDialog.h"

class TFNew_Project : public TitledDialog
{
    Q_OBJECT
public:
    TFNew_Project(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;
};
