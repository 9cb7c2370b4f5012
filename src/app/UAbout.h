#pragma once

#include <QDialog>

struct ProgramState;
struct Services;

// The About box: fixed texts, so it has no Set_Lang.
class TFAbout : public QDialog
{
    Q_OBJECT
public:
    TFAbout(ProgramState &state, Services &services, QWidget *parent);

private:
    ProgramState &m_state;
    Services &m_services;
};
