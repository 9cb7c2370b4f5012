#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The cells of an editing grid: row 0 is the header row and column 0 the row-number column, the
// data cells are rows 1 .. rowCount()-1 and columns 1 .. columnCount()-1, hidden columns
// included. Every cell holds a text; each column has an editor kind and, for drop-downs, its
// choices. The window shows it through a model; the row routines and checks work on it alone.
class GridTable
{
public:
    enum class Editor {
        Fixed, // the row-number column
        Text,
        CheckBox,         // stores "Y" ticked and "N" unticked
        DropDownList,     // only its choices
        EditableDropDown, // its choices are suggestions
    };

    static inline const QString Checked = QStringLiteral("Y");
    static inline const QString Unchecked = QStringLiteral("N");

    GridTable(int rowCount, int columnCount);

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }

    const QString &cell(int row, int column) const { return m_cells[index(row, column)]; }
    void setCell(int row, int column, const QString &text) { m_cells[index(row, column)] = text; }

    Editor editor(int column) const { return m_editors[column]; }
    void setEditor(int column, Editor editor) { m_editors[column] = editor; }
    bool isCheckBox(int column) const { return m_editors[column] == Editor::CheckBox; }

    const QStringList &choices(int column) const { return m_choices[column]; }
    void setChoices(int column, const QStringList &choices) { m_choices[column] = choices; }

    bool isDataRow(int row) const { return row >= 1 && row < m_rowCount; }

private:
    int index(int row, int column) const { return row * m_columnCount + column; }

    int m_rowCount;
    int m_columnCount;
    QVector<QString> m_cells;
    QVector<Editor> m_editors;
    QVector<QStringList> m_choices;
};
