#pragma once

#include "core/probe/OidNames.h"

#include <QObject>

#include <memory>

class GridTable;
class GridView;
class PictureButton;
class ProbeWindow;
class QAction;
class SnmpProbe;
class QWidget;
class ProgramState;
struct Services;

// The SNMP editor's command that tests the selected rules against their agents now: a button
// in the title panel (the row buttons keep their panel to themselves), F5 in the grid and the
// grid's context menu. It also names the OIDs of
// the grid (tool tip of the OID cell) and turns a name typed into an OID cell into its number,
// since the document keeps numbers only.
class RuleProbeCommand : public QObject
{
    Q_OBJECT
public:
    RuleProbeCommand(ProgramState &state, Services &services, GridTable &table, GridView &grid, QWidget &titlePanel,
                     QWidget &window);
    ~RuleProbeCommand() override;

    // Tests use a double; the program asks real agents.
    void setProbe(SnmpProbe &probe) { m_probe = &probe; }
    void setLanguage();
    // Tests the rules of the selected rows (the current row when nothing is selected).
    void run();
    ProbeWindow *window() const { return m_window; }
    // Placed by the editor, which lays out its title panel.
    PictureButton *button() const { return m_button; }
    const OidNames &names() const { return m_names; }

private:
    QVector<int> selectedRows() const;

    ProgramState &m_state;
    Services &m_services;
    GridTable &m_table;
    GridView &m_grid;
    QWidget &m_parentWindow;
    std::unique_ptr<SnmpProbe> m_ownProbe;
    SnmpProbe *m_probe = nullptr;
    OidNames m_names;
    QStringList m_mibFailures;
    PictureButton *m_button = nullptr;
    QAction *m_action = nullptr;
    ProbeWindow *m_window = nullptr;
};
