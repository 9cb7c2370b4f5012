#pragma once

#include "core/probe/ProbeTypes.h"

#include <atomic>
#include <functional>

// Asks SNMP agents for the values of rules. run() blocks until every request has a result or the
// run is cancelled; the results come through `report`, possibly from several threads at once
// (one per agent), so `report` must be thread-safe. A request that was not asked before the
// cancel comes back Cancelled.
class SnmpProbe
{
public:
    using Report = std::function<void(const ProbeResult &)>;

    virtual ~SnmpProbe() = default;
    virtual void run(const QVector<ProbeRequest> &requests, const ProbeOptions &options, const std::atomic_bool &cancel,
                     const Report &report) = 0;
    // One SET of `value` (a decimal number for an Int rule, the text for a String rule), then a
    // GET of the same object, whose answer is the result.
    virtual ProbeResult set(const ProbeRequest &request, const QString &value, const ProbeOptions &options) = 0;

    // run() without a cancel, its results in the order of `requests`.
    QVector<ProbeResult> runAll(const QVector<ProbeRequest> &requests, const ProbeOptions &options);
};
