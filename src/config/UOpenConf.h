#pragma once

#include "app/TitledDialog.h"

class TFOpenConf : public TitledDialog
{
    Q_OBJECT
public:
    TFOpenConf(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;
    // The configuration chosen, read by the main window after OK.
    QString Name_Conf;
};
