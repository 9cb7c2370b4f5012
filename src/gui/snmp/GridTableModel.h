#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class GridTable;

// A GridTable seen by a QTableView: the header row becomes the horizontal header, so model row r
// is table row r+1, and the columns are the table's, the row-number column included. Check-box
// columns answer Qt::CheckStateRole and store "Y" and "N"; drop-down columns hand their choices
// to the delegate.
class GridTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        ChoicesRole = Qt::UserRole + 1, // QStringList; absent for columns without a drop-down
        OnlyChoicesRole,                // bool: the drop-down accepts only its choices
    };

    GridTableModel(GridTable &table, QObject *parent = nullptr);

    static int tableRow(const QModelIndex &index) { return index.row() + 1; }
    QModelIndex indexOf(int tableRow, int column) const { return index(tableRow - 1, column); }

    void setHeaders(const QStringList &headers);
    // One hint per column, empty for a column without one.
    void setHeaderHints(const QStringList &hints);

    // The table changed behind the model's back (a row routine, a load).
    void rowsChanged(int firstTableRow, int lastTableRow);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Optional: the tool tip of a cell from its column and text (empty for none), and what a
    // typed text becomes before the cell stores it.
    std::function<QString(int column, const QString &text)> cellToolTip;
    std::function<QString(int column, const QString &text)> translateInput;
    // Optional: takes over storing what the user typed or ticked, so the change can be recorded;
    // without it the model stores the text itself.
    std::function<void(int tableRow, int column, const QString &text)> editCell;

private:
    GridTable &m_table;
    QStringList m_headers;
    QStringList m_hints;
};
