#pragma once

#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpByteCounts.h"
#include "gui/widgets/TitledDialog.h"

#include <QStringList>

class ByteMapWindow;
class ComboBoxDelegate;
class GridEditActions;
class GridTableModel;
class GridView;
class PictureButton;
class QLabel;
class RuleProbeCommand;

// The SNMP access table editor: the 512 rules of SNMP_Manager.xml in a grid. Each opening
// reloads the document and the byte counts of ParGen.xml; OK checks the enabled rules and
// rewrites the document.
class SnmpTableDialog : public TitledDialog
{
    Q_OBJECT
public:
    SnmpTableDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    // Opens only when both documents could be read.
    int exec() override;
    // Resets and reloads every row; false, after telling the user why, when a document cannot be
    // read, and the dialog must then not open.
    bool prepareToShow();

    // The table row of the grid's current cell.
    int currentRow() const;
    GridTable &table() { return m_table; }
    GridTableModel &model() { return *m_model; }
    RuleProbeCommand &probeCommand() { return *m_probeCommand; }

    // The byte map of the rules, kept up to date with every edit; its own button and F9 show it.
    ByteMapWindow &byteMap() { return *m_byteMap; }
    PictureButton &byteMapButton() { return *m_byteMapButton; }
    QLabel &byteMapSummary() { return *m_byteMapSummary; }

    // The PROFIBUS byte counts read at the last opening, which bound the rules' positions.
    const SnmpByteCounts &byteCounts() const { return m_byteCounts; }

    // Whether the table differs from the opening by steps not undone.
    bool hasChanges() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    GridView *m_grid = nullptr;
    PictureButton *m_okButton = nullptr;
    PictureButton *m_cancelButton = nullptr;
    PictureButton *m_deleteRowButton = nullptr;
    PictureButton *m_insertRowButton = nullptr;
    PictureButton *m_copyRowButton = nullptr;
    PictureButton *m_pasteRowButton = nullptr;

    void createWidgets();
    PictureButton *createButton(const char *name, int left, const QString &icon);
    void refreshHeaderHints();
    void confirm();
    void deleteCurrentRow();
    void insertRowAtCurrent();
    void copyCurrentRow();
    void pasteAtCurrentRow();
    bool handleGridKey(int key);
    void handleCellDoubleClick(int row, int column);
    QString cellHint(int row, int column) const;
    void tableChanged(int firstRow, int lastRow);
    void createByteMap();
    void createEditActions();
    void showByteMap();
    void selectRows(const QVector<int> &rows);

    GridTable m_table;
    SnmpByteCounts m_byteCounts;
    QStringList m_columnHints;
    bool m_rowCopied = false;
    GridTableModel *m_model = nullptr;
    ComboBoxDelegate *m_delegate = nullptr;
    GridEditActions *m_editing = nullptr;
    QAction *m_deleteRowAction = nullptr;
    QAction *m_insertRowAction = nullptr;
    QAction *m_copyRowAction = nullptr;
    QAction *m_pasteRowAction = nullptr;
    ByteMapWindow *m_byteMap = nullptr;
    PictureButton *m_byteMapButton = nullptr;
    QLabel *m_byteMapSummary = nullptr;
    RuleProbeCommand *m_probeCommand = nullptr;
};
