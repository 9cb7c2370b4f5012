#pragma once

#include <chrono>

// Time for code that waits in small steps: the run reads how long it has taken, and each wait
// lets the program go on with its own work (a window keeps handling its messages meanwhile).
class Clock
{
public:
    virtual ~Clock() = default;

    // A steady time; only the difference between two readings means anything.
    virtual std::chrono::milliseconds now() const = 0;

    // Returns after about `step`, having handled whatever the program had to handle in between.
    virtual void wait(std::chrono::milliseconds step) = 0;
};
