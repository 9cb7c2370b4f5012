/*
 * Connects the rule grid to the probe window. The title-panel button, F5 and the grid's context
 * menu all call run. run turns the selected table rows into probe requests and starts them in a
 * single window that is kept and reused across runs. The MIB folder is read once at construction:
 * its failures become notes on every run, and its names give the grid model OID tooltips and
 * name-to-number input translation. When m_probe is null at a run, a NetSnmpProbe is created and
 * owned through m_ownProbe.
 */
#include "gui/probe/RuleProbeCommand.h"

#include "core/lang/Msg.h"
#include "core/probe/NetSnmpProbe.h"
#include "core/probe/ProbeRules.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "gui/probe/ProbeWindow.h"
#include "gui/snmp/GridTableModel.h"
#include "gui/snmp/GridView.h"
#include "gui/widgets/PictureButton.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QItemSelectionModel>

RuleProbeCommand::RuleProbeCommand(ProgramState &state, Services &services, GridTable &table, GridView &grid,
                                   QWidget &titlePanel, QWidget &window)
    : QObject(&window), m_state(state), m_services(services), m_table(table), m_grid(grid), m_parentWindow(window)
{
    // Reads the MIBS folder in the program folder. The failures it returns are kept and shown as
    // notes on each run.
    m_mibFailures = m_names.loadMibFolder(QDir(state.programFolder()).filePath(QStringLiteral("MIBS")));

    m_button = new PictureButton(&titlePanel, 0, 8, 110, 28);
    m_button->setObjectName(QStringLiteral("probeButton"));
    m_button->setIcon(QIcon(QStringLiteral(":/icons/ok.svg")));
    connect(m_button, &QToolButton::clicked, this, &RuleProbeCommand::run);

    // Because the action belongs to the grid with WidgetWithChildrenShortcut, F5 works only while
    // focus is in the grid or its editors. ActionsContextMenu also makes it the grid's right-click
    // entry.
    m_action = new QAction(&grid);
    m_action->setShortcut(QKeySequence(Qt::Key_F5));
    m_action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_action, &QAction::triggered, this, &RuleProbeCommand::run);
    grid.addAction(m_action);
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);

    // The hooks are installed only when the grid's model is a GridTableModel; otherwise OID cells
    // get no tooltip and no translation.
    if (auto *model = qobject_cast<GridTableModel *>(grid.model())) {
        model->cellToolTip = [this](int column, const QString &text) {
            return column == SnmpColumns::Oid ? m_names.nameOf(text) : QString();
        };
        // Text typed in the OID column is replaced by its number when OidNames knows the name, and
        // is kept as typed otherwise. Other columns pass through unchanged.
        model->translateInput = [this](int column, const QString &text) {
            if (column != SnmpColumns::Oid)
                return text;
            return m_names.numberOf(text).value_or(text);
        };
    }
}

RuleProbeCommand::~RuleProbeCommand() = default;

void RuleProbeCommand::setLanguage()
{
    m_button->setText(m_state.text(Msg::ProbeCommand));
    m_button->setHint(m_state.text(Msg::ProbeCommandHint));
    m_action->setText(m_state.text(Msg::ProbeCommand));
    // The window exists only after the first run.
    if (m_window)
        m_window->setLanguage();
}

QVector<int> RuleProbeCommand::selectedRows() const
{
    QVector<int> rows;
    if (QItemSelectionModel *selection = m_grid.selectionModel()) {
        // Each selected cell is mapped to its table row, and duplicates are dropped. With no
        // selection the current cell's row is used, and sorting keeps the requests in table order.
        for (const QModelIndex &index : selection->selectedIndexes()) {
            const int row = GridTableModel::tableRow(index);
            if (!rows.contains(row))
                rows.append(row);
        }
    }
    if (rows.isEmpty() && m_grid.currentIndex().isValid())
        rows.append(GridTableModel::tableRow(m_grid.currentIndex()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RuleProbeCommand::run()
{
    // Commits any open cell edit first, so a rule just typed is part of the requests.
    m_grid.commitAndCloseEditor();
    const QVector<ProbeRequest> requests = ProbeRules::requests(m_table, selectedRows());
    if (requests.isEmpty()) {
        m_services.prompts.error(m_state.text(Msg::ProbeNoRowsSelected));
        return;
    }
    if (!m_probe) {
        m_ownProbe = std::make_unique<NetSnmpProbe>();
        m_probe = m_ownProbe.get();
    }
    if (!m_window)
        m_window = new ProbeWindow(m_state, m_services, *m_probe, m_names, &m_parentWindow);
    QStringList notes;
    for (const QString &failure : m_mibFailures)
        notes.append(m_state.text(Msg::MibNotRead) + failure);
    // Every run uses default ProbeOptions. start stops any run still going in the window before it
    // replaces the lines.
    m_window->start(requests, ProbeOptions{}, notes);
    m_window->show();
    // Brings a window that is already open to the front.
    m_window->raise();
}
