/*
 * Measures time from construction with a steady timer, and waits by running a nested event loop
 * that a single-shot timer ends.
 */
#include "core/common/EventLoopClock.h"

#include <QEventLoop>
#include <QTimer>

EventLoopClock::EventLoopClock()
{
    m_started.start();
}

std::chrono::milliseconds EventLoopClock::now() const
{
    return std::chrono::milliseconds(m_started.elapsed());
}

void EventLoopClock::wait(std::chrono::milliseconds step)
{
    QEventLoop loop;
    QTimer::singleShot(step, &loop, &QEventLoop::quit);
    loop.exec();
}
