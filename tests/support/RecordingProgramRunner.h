#pragma once

#include "core/seams/ProgramRunner.h"

#include <QList>

// Records every start instead of starting anything; answers with a start failure when told to.
class RecordingProgramRunner : public ProgramRunner
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        bool hidden;
    };

    void failWith(const QString &reason) { m_failure = reason; }
    const QList<Start> &starts() const { return m_starts; }

    QString startProgram(const QString &program, const QStringList &arguments, bool hidden) override
    {
        m_starts.append({program, arguments, hidden});
        return m_failure;
    }

private:
    QString m_failure;
    QList<Start> m_starts;
};
