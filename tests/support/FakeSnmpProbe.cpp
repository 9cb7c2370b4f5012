/*
 * Plays a scripted SNMP probe. run first records every requested row, can wait until cancel is
 * set, and then reports one result per request. set records each call and returns setAnswer. The
 * mutex guards the recorded lists, so a test thread can read them while run is in progress.
 */
#include "FakeSnmpProbe.h"

#include <chrono>
#include <thread>

void FakeSnmpProbe::run(const QVector<ProbeRequest> &requests, const ProbeOptions &, const std::atomic_bool &cancel,
                        const Report &report)
{
    for (const ProbeRequest &request : requests) {
        // The rows are recorded before any waiting, so askedRows shows them while the probe is
        // held.
        std::lock_guard<std::mutex> lock(m_guard);
        m_askedRows.append(request.row);
    }
    while (holdUntilCancelled && !cancel.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (const ProbeRequest &request : requests) {
        // A missing answer gives a default ProbeResult. Its row is always overwritten with the
        // request's row.
        ProbeResult result = answers.value(request.row);
        result.row = request.row;
        // Cancellation is checked for each request, so a cancel during the loop marks the
        // remaining results Cancelled, even those that have answers.
        if (cancel.load())
            result.status = ProbeStatus::Cancelled;
        else if (!answers.contains(request.row))
            result.status = ProbeStatus::NoAnswer;
        // report runs without the lock held.
        report(result);
    }
}

ProbeResult FakeSnmpProbe::set(const ProbeRequest &request, const QString &value, const ProbeOptions &)
{
    std::lock_guard<std::mutex> lock(m_guard);
    m_sets.append({request, value});
    ProbeResult result = setAnswer;
    result.row = request.row;
    return result;
}

QVector<int> FakeSnmpProbe::askedRows() const
{
    std::lock_guard<std::mutex> lock(m_guard);
    return m_askedRows;
}

QVector<std::pair<ProbeRequest, QString>> FakeSnmpProbe::sets() const
{
    std::lock_guard<std::mutex> lock(m_guard);
    return m_sets;
}
