#include "app/UAbout.h"

#include "app/Look.h"

TFAbout::TFAbout(ProgramState &state, Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services)
{
    Look::applyWindowLook(this);
    setFixedSize(435, 162);
}
