#pragma once

#include "core/seams/Clock.h"

#include <QElapsedTimer>

// The clock of the running program: steady time, and waits that run the Qt event loop, so
// windows repaint and take key and mouse events during a wait.
class EventLoopClock : public Clock
{
public:
    EventLoopClock();

    std::chrono::milliseconds now() const override;
    void wait(std::chrono::milliseconds step) override;

private:
    QElapsedTimer m_started;
};
