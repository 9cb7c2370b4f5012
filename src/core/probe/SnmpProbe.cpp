#include "core/probe/SnmpProbe.h"

#include <algorithm>
#include <mutex>

QVector<ProbeResult> SnmpProbe::runAll(const QVector<ProbeRequest> &requests, const ProbeOptions &options)
{
    QVector<ProbeResult> results;
    std::mutex guard;
    const std::atomic_bool never{false};
    run(requests, options, never, [&](const ProbeResult &result) {
        std::lock_guard<std::mutex> lock(guard);
        results.append(result);
    });
    // A table row may appear once only, so the row orders the results as the requests were.
    QVector<int> order;
    for (const ProbeRequest &request : requests)
        order.append(request.row);
    std::stable_sort(results.begin(), results.end(), [&order](const ProbeResult &a, const ProbeResult &b) {
        return order.indexOf(a.row) < order.indexOf(b.row);
    });
    return results;
}
