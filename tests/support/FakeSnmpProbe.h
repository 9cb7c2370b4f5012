#pragma once

#include "core/probe/SnmpProbe.h"

#include <QMap>

#include <mutex>

// A probe that answers from a script, by table row, and records what it was asked. With
// holdUntilCancelled it answers nothing until the run is cancelled, as a silent agent would.
class FakeSnmpProbe : public SnmpProbe
{
public:
    QMap<int, ProbeResult> answers; // by row; a row without one gets NoAnswer
    bool holdUntilCancelled = false;
    ProbeResult setAnswer;

    void run(const QVector<ProbeRequest> &requests, const ProbeOptions &options, const std::atomic_bool &cancel,
             const Report &report) override;
    ProbeResult set(const ProbeRequest &request, const QString &value, const ProbeOptions &options) override;

    QVector<int> askedRows() const;
    QVector<std::pair<ProbeRequest, QString>> sets() const;

private:
    mutable std::mutex m_guard;
    QVector<int> m_askedRows;
    QVector<std::pair<ProbeRequest, QString>> m_sets;
};
