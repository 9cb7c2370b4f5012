#pragma once

#include "core/seams/Clock.h"

#include <functional>

// A clock that moves only when waited on, by exactly the step asked for, so a run of waits takes
// no real time and its length can be checked to the millisecond.
class FakeClock : public Clock
{
public:
    std::chrono::milliseconds now() const override { return m_now; }
    void wait(std::chrono::milliseconds step) override
    {
        m_now += step;
        ++m_waits;
        if (m_onWait)
            m_onWait();
    }

    int waits() const { return m_waits; }
    // Runs after each wait, as the program's own work would.
    void setOnWait(std::function<void()> hook) { m_onWait = std::move(hook); }

private:
    std::chrono::milliseconds m_now{1000};
    int m_waits = 0;
    std::function<void()> m_onWait;
};
