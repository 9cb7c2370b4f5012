/*
 * Shows a table of probe results with one line per request, and fills it in as a worker thread
 * reports each result. start builds every line with its row, agent and OID text. It then launches
 * a QThread that runs the probe and posts each result, and then the end of the run, back to the
 * window's thread with queued invokeMethod calls. showResult finds the line by its rule row and
 * fills the other columns, and runFinished joins the thread. The atomic m_cancel flag is shared
 * with the worker: Cancel sets it, and stopWorker sets it before waiting. start, closing and the
 * destructor all call stopWorker.
 */
#include "gui/probe/ProbeWindow.h"

#include "core/lang/Msg.h"
#include "core/probe/OidNames.h"
#include "core/probe/ProbeTexts.h"
#include "core/probe/SnmpProbe.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

QString agentText(const ProbeRequest &request, int port)
{
    return QStringLiteral("%1:%2 v%3").arg(request.address.trimmed()).arg(port).arg(request.version.trimmed());
}

} // namespace

ProbeWindow::ProbeWindow(ProgramState &state, Services &services, SnmpProbe &probe, const OidNames &names,
                         QWidget *parent)
    : QDialog(parent), m_state(state), m_services(services), m_probe(probe), m_names(names)
{
    setObjectName(QStringLiteral("probeWindow"));
    setModal(false);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    m_notes = new QLabel(this);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->hide();
    layout->addWidget(m_notes);
    // FindingsColumn is the last enumerator, so FindingsColumn + 1 is the column count, eight.
    m_results = new QTableWidget(0, FindingsColumn + 1, this);
    m_results->setObjectName(QStringLiteral("probeResults"));
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->verticalHeader()->hide();
    m_results->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_results);
    m_progress = new QProgressBar(this);
    layout->addWidget(m_progress);

    auto *buttons = new QHBoxLayout;
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("probeValue"));
    m_setValue = new QPushButton(this);
    m_setValue->setObjectName(QStringLiteral("probeSetValue"));
    m_cancelRun = new QPushButton(this);
    m_cancelRun->setObjectName(QStringLiteral("probeCancel"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("probeClose"));
    buttons->addWidget(m_value, 1);
    buttons->addWidget(m_setValue);
    buttons->addStretch();
    buttons->addWidget(m_cancelRun);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // This only sets the flag. The worker reads it through the reference that start passes to run,
    // and the run ends when runFinished arrives.
    connect(m_cancelRun, &QPushButton::clicked, this, [this] { m_cancel = true; });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_setValue, &QPushButton::clicked, this, &ProbeWindow::setValueClicked);
    resize(1000, 400);
    // Called last because it sets the header, button texts and progress format on widgets that
    // must already exist.
    setLanguage();
}

ProbeWindow::~ProbeWindow()
{
    // Joins the worker before the members go away, since its lambdas capture this and use m_probe
    // and m_cancel.
    stopWorker();
}

void ProbeWindow::setLanguage()
{
    setWindowTitle(m_state.text(Msg::ProbeWindowTitle));
    m_results->setHorizontalHeaderLabels({m_state.text(Msg::ProbeColumnRow), m_state.text(Msg::ProbeColumnAgent),
                                          m_state.text(Msg::ProbeColumnOid), m_state.text(Msg::ProbeColumnSnmpType),
                                          m_state.text(Msg::ProbeColumnValue), m_state.text(Msg::ProbeColumnTime),
                                          m_state.text(Msg::ProbeColumnResult),
                                          m_state.text(Msg::ProbeColumnFindings)});
    m_setValue->setText(m_state.text(Msg::ProbeSetValue));
    m_cancelRun->setText(m_state.text(Msg::ProbeCancelRun));
    m_close->setText(m_state.text(Msg::ProbeClose));
    updateProgress();
}

void ProbeWindow::start(const QVector<ProbeRequest> &requests, const ProbeOptions &options, const QStringList &notes)
{
    stopWorker();
    m_requests = requests;
    m_options = options;
    m_done = 0;
    // Reset after stopWorker, which leaves the flag true; without this reset the new run would
    // stop at once.
    m_cancel = false;
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    m_results->setRowCount(int(requests.size()));
    for (int line = 0; line < requests.size(); ++line) {
        const ProbeRequest &request = requests[line];
        // When OidNames knows a name, it is appended in brackets; for example, "1.3.6.1.2.1.1.5.0"
        // named "sysName" shows as "1.3.6.1.2.1.1.5.0 (sysName)". Otherwise only the trimmed
        // number is shown.
        const QString name = m_names.nameOf(request.oid);
        const QString oid = name.isEmpty() ? request.oid.trimmed()
                                           : request.oid.trimmed() + QStringLiteral(" (") + name + QLatin1Char(')');
        // Every one of the eight cells gets an item, because texts.value gives an empty string
        // past the three entries. showResult can then set any column's text without checking for
        // null.
        const QStringList texts = {QString::number(request.row), agentText(request, options.port), oid};
        for (int column = 0; column <= FindingsColumn; ++column)
            m_results->setItem(line, column, new QTableWidgetItem(texts.value(column)));
    }
    // The range is 0 to the number of requests; with no requests it is 0 to 0.
    m_progress->setRange(0, int(requests.size()));
    updateProgress();
    m_cancelRun->setEnabled(true);
    m_setValue->setEnabled(false);

    // Captured by value, so the worker works on its own list and options and never reads
    // m_requests or m_options.
    const QVector<ProbeRequest> copy = requests;
    m_worker = QThread::create([this, copy, options] {
        // The callback runs on the worker thread once per result. Each result is posted to the
        // window's thread as a queued call, so the table is only touched there.
        m_probe.run(copy, options, m_cancel, [this](const ProbeResult &result) {
            QMetaObject::invokeMethod(
                this, [this, result] { showResult(result); }, Qt::QueuedConnection);
        });
        // Posted after run returns, so it is queued behind every result that run posted and
        // arrives last.
        QMetaObject::invokeMethod(
            this, [this] { runFinished(); }, Qt::QueuedConnection);
    });
    m_worker->start();
}

bool ProbeWindow::isRunning() const
{
    // True from start or a Set until stopWorker deletes the thread.
    return m_worker != nullptr;
}

int ProbeWindow::lineCount() const
{
    return m_results->rowCount();
}

QString ProbeWindow::lineText(int line, Column column) const
{
    const QTableWidgetItem *item = m_results->item(line, column);
    // Returns an empty string for a line or column that has no item.
    return item ? item->text() : QString();
}

// Maps a rule row number to a table line by linear search. With duplicate rows the first line
// wins, and -1 means no request has that row.
int ProbeWindow::lineOfRow(int row) const
{
    for (int line = 0; line < m_requests.size(); ++line) {
        if (m_requests[line].row == row)
            return line;
    }
    return -1;
}

void ProbeWindow::showResult(const ProbeResult &result)
{
    const int line = lineOfRow(result.row);
    // Results whose row matches no line are dropped.
    if (line < 0)
        return;
    const bool answered = result.status == ProbeStatus::Answered;
    m_results->item(line, TypeColumn)->setText(result.snmpType);
    m_results->item(line, ValueColumn)->setText(answered ? result.value : QString());
    // A negative round trip means no time was measured, so the cell stays empty.
    m_results->item(line, TimeColumn)
        ->setText(result.roundTripMs >= 0 ? QString::number(result.roundTripMs) : QString());
    m_results->item(line, ResultColumn)->setText(ProbeTexts::statusText(result, m_state.catalog));
    m_results->item(line, FindingsColumn)->setText(ProbeTexts::findingsText(result, m_state.catalog));
    // A line keeps the normal text colour only when it was answered with no findings; otherwise
    // all its cells turn red.
    const bool good = answered && result.findings.isEmpty();
    for (int column = 0; column <= FindingsColumn; ++column)
        m_results->item(line, column)->setForeground(good ? palette().color(QPalette::Text) : QColor(Qt::red));
    // Capped at the request count, so a Set result arriving after a full run cannot push progress
    // past the maximum; for example, 10 of 10 stays 10.
    if (m_done < m_requests.size())
        ++m_done;
    updateProgress();
}

void ProbeWindow::runFinished()
{
    // This call is the worker's last action, so the thread has already finished and the wait ends
    // at once.
    stopWorker();
    m_cancelRun->setEnabled(false);
    m_setValue->setEnabled(true);
}

void ProbeWindow::stopWorker()
{
    if (!m_worker)
        return;
    // Set before waiting so that a running probe stops early instead of finishing every request.
    m_cancel = true;
    // The probe looks at the flag at least every 50 ms, so this wait is short.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

void ProbeWindow::updateProgress()
{
    m_progress->setValue(m_done);
    // The message takes the done count and then the total; for example, after 3 of 10 results it
    // gets 3 and 10.
    m_progress->setFormat(m_state.text(Msg::ProbeProgress).arg(m_done).arg(m_requests.size()));
}

void ProbeWindow::setValueClicked()
{
    const int line = m_results->currentRow();
    // Only a line whose trimmed rule mode is "Set" may write. With no current line, currentRow is
    // -1 and the error is shown.
    if (line < 0 || line >= m_requests.size() || m_requests[line].mode.trimmed() != QLatin1String("Set")) {
        m_services.prompts.error(m_state.text(Msg::ProbeSetNeedsSetRule));
        return;
    }
    const ProbeRequest request = m_requests[line];
    const QString value = m_value->text();
    // Nothing is sent unless the user answers yes to a question naming the agent, OID and value.
    const QString question =
        m_state.text(Msg::ProbeSetQuestion).arg(agentText(request, m_options.port), request.oid.trimmed(), value);
    if (!m_services.prompts.question(question))
        return;
    m_cancel = false;
    m_setValue->setEnabled(false);
    const ProbeOptions options = m_options;
    // A single Set runs on a worker. Its result goes through showResult onto that request's line,
    // and runFinished enables the button again.
    m_worker = QThread::create([this, request, value, options] {
        const ProbeResult result = m_probe.set(request, value, options);
        QMetaObject::invokeMethod(
            this, [this, result] { showResult(result); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            this, [this] { runFinished(); }, Qt::QueuedConnection);
    });
    m_worker->start();
}

void ProbeWindow::closeEvent(QCloseEvent *event)
{
    // Closing cancels and joins any run, so a closed window keeps no worker.
    stopWorker();
    QDialog::closeEvent(event);
}
