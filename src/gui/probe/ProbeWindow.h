#pragma once

#include "core/probe/ProbeTypes.h"

#include <QDialog>

#include <atomic>

class OidNames;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class SnmpProbe;
class ProgramState;
struct Services;

// The results of a live test of rules: one line per rule with the agent's value, its type, the
// round trip and the verdict. The probe runs on a worker thread, so the window and the editor
// behind it stay responsive; Cancel stops it. A Set rule can write a typed value, after a
// question that names agent, OID and value.
class ProbeWindow : public QDialog
{
    Q_OBJECT
public:
    ProbeWindow(ProgramState &state, Services &services, SnmpProbe &probe, const OidNames &names, QWidget *parent);
    ~ProbeWindow() override;

    // Starts testing `requests`, replacing what the window showed. `notes` are shown above the
    // results (MIB files that could not be read).
    void start(const QVector<ProbeRequest> &requests, const ProbeOptions &options, const QStringList &notes);
    bool isRunning() const;
    void setLanguage();

    enum Column {
        RowColumn,
        AgentColumn,
        OidColumn,
        TypeColumn,
        ValueColumn,
        TimeColumn,
        ResultColumn,
        FindingsColumn
    };
    // What a line shows, for the reader of the results.
    int lineCount() const;
    QString lineText(int line, Column column) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showResult(const ProbeResult &result);
    void runFinished();
    void stopWorker();
    void setValueClicked();
    void updateProgress();
    int lineOfRow(int row) const;

    ProgramState &m_state;
    Services &m_services;
    SnmpProbe &m_probe;
    const OidNames &m_names;
    QVector<ProbeRequest> m_requests;
    ProbeOptions m_options;
    int m_done = 0;
    std::atomic_bool m_cancel{false};
    QThread *m_worker = nullptr;

    QLabel *m_notes = nullptr;
    QTableWidget *m_results = nullptr;
    QProgressBar *m_progress = nullptr;
    QLineEdit *m_value = nullptr;
    QPushButton *m_setValue = nullptr;
    QPushButton *m_cancelRun = nullptr;
    QPushButton *m_close = nullptr;
};
