#pragma once

#include "core/probe/SnmpProbe.h"

// The probe over net-snmp. Rules are grouped by agent (address, version, community); each agent
// gets its own session on its own thread, and its GETs go out in as few PDUs as the agent takes.
class NetSnmpProbe : public SnmpProbe
{
public:
    // Variables per GET before the agent has said anything; a tooBig answer halves a batch.
    static constexpr int MaxBatch = 60;
    // Agents asked at the same time.
    static constexpr int MaxParallelAgents = 32;

    NetSnmpProbe();
    void run(const QVector<ProbeRequest> &requests, const ProbeOptions &options, const std::atomic_bool &cancel,
             const Report &report) override;
    ProbeResult set(const ProbeRequest &request, const QString &value, const ProbeOptions &options) override;
};
