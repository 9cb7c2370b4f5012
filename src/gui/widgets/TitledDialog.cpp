/*
 * Base of the program's dialogs: the constructor applies Look's window styling, builds a header
 * bar with the product code and subtitle labels, and adds an empty button bar. resizeEvent
 * stretches both bars across the top and bottom, showEvent centres the dialog, and text() reads
 * catalog strings from the shared ProgramState.
 */
#include "gui/widgets/TitledDialog.h"

#include "core/program/ProgramState.h"
#include "gui/widgets/Look.h"

#include <QLabel>
#include <QShowEvent>

namespace {
// The labels inside sit at y 8 and 42.
constexpr int TitleHeight = 69;
constexpr int ButtonPanelHeight = 40;
} // namespace

TitledDialog::TitledDialog(ProgramState &state, Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services)
{
    Look::applyWindowLook(this);
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_productCodeLabel = Look::createCodeLabel(m_titleBar);
    m_productCodeLabel->move(16, 8);
    m_subtitleLabel = Look::createSubtitleLabel(m_titleBar);
    m_subtitleLabel->move(16, 42);
    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("buttonBar"));
}

void TitledDialog::setClientSize(int width, int height)
{
    // Minimum equals maximum, so the user cannot resize it; the resulting resizeEvent lays out the
    // bars.
    setFixedSize(width, height);
}

void TitledDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_titleBar->setGeometry(0, 0, width(), TitleHeight);
    // For example, a height of 300 puts a 40-high bar at y 260.
    m_buttonBar->setGeometry(0, height() - ButtonPanelHeight, width(), ButtonPanelHeight);
}

void TitledDialog::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, such as a restore after minimising; only the
    // program's own show() centres, so a dialog the user moved is not pulled back.
    if (!event->spontaneous())
        Look::centreOnScreen(this);
    QDialog::showEvent(event);
}

QString TitledDialog::text(int catalogIndex) const
{
    return m_state.text(catalogIndex);
}
