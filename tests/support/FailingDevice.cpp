/*
 * Implements the device's write path: each write takes as much as the remaining budget allows, and
 * mirrors it to the optional target.
 */
#include "FailingDevice.h"

FailingDevice::FailingDevice(qint64 budget, QIODevice *target) : m_budget(budget), m_target(target)
{
    open(QIODevice::WriteOnly);
}

qint64 FailingDevice::writeData(const char *data, qint64 length)
{
    // For example, with a budget of 10 and 8 bytes taken, a 5-byte write accepts 2. The next write
    // accepts nothing and fails.
    const qint64 accepted = qMin(length, m_budget - m_taken.size());
    if (accepted <= 0 && length > 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    // If the target takes a different number of bytes, the write fails and nothing is added to
    // m_taken.
    if (m_target && m_target->write(data, accepted) != accepted)
        return -1;
    m_taken.append(data, accepted);
    return accepted;
}
