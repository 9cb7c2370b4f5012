#pragma once

#include "app/TitledDialog.h"
#include "snmp/GridTable.h"

#include <QStringList>

class ByteMapWindow;
class ComboBoxDelegate;
class GridTableModel;
class GridView;
class PictureButton;
class QLabel;
class RuleProbeCommand;
struct SnmpByteCounts;

// The SNMP access table editor: the 512 rules of SNMP_Manager.xml in a grid. Each opening
// reloads the document and the byte counts of ParGen.xml; OK checks the enabled rules and
// rewrites the document.
class TFSNMPManagerAccess : public TitledDialog
{
    Q_OBJECT
public:
    TFSNMPManagerAccess(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;

    // Opens only when both documents could be read.
    int exec() override;
    // Resets and reloads every row; false, after telling the user why, when a document cannot be
    // read, and the dialog must then not open.
    bool FormShow();

    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    bool ACG_SNMPKeyPress(int key);
    void ACG_SNMPDblClickCell(int row, int column);
    QString ACG_SNMPGridHint(int row, int column) const;

    // The table row of the grid's current cell.
    int currentRow() const;
    GridTable &table() { return m_table; }
    GridTableModel &model() { return *m_model; }
    RuleProbeCommand &probeCommand() { return *m_probeCommand; }

    // The byte map of the rules, kept up to date with every edit; its own button and F9 show it.
    ByteMapWindow &byteMap() { return *m_byteMap; }
    PictureButton &byteMapButton() { return *m_byteMapButton; }
    QLabel &byteMapSummary() { return *m_byteMapSummary; }

    GridView *ACG_SNMP = nullptr;
    PictureButton *Btn_OK = nullptr;
    PictureButton *Btn_Cancel = nullptr;
    PictureButton *Btn_DelRow = nullptr;
    PictureButton *Btn_InsRow = nullptr;
    PictureButton *Btn_CopyRow = nullptr;
    PictureButton *Btn_PasteRow = nullptr;
    QStringList Hint_SNMP;
    bool Do_Copy_SNMP = false;
    int app_NB_OUT = 244;
    int app_NB_IN = 244;

    // Whether a cell changed since the last opening.
    bool hasChanges() const { return m_changed; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    PictureButton *createButton(int left, const QString &icon);
    void refreshHeaderHints();
    SnmpByteCounts byteCounts() const;
    void tableChanged(int firstRow, int lastRow);
    void createByteMap();
    void showByteMap();
    void selectRows(const QVector<int> &rows);

    GridTable m_table;
    GridTableModel *m_model = nullptr;
    ComboBoxDelegate *m_delegate = nullptr;
    bool m_changed = false;
    ByteMapWindow *m_byteMap = nullptr;
    PictureButton *m_byteMapButton = nullptr;
    QLabel *m_byteMapSummary = nullptr;
    RuleProbeCommand *m_probeCommand = nullptr;
};
