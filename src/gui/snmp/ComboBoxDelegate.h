#pragma once

#include <QStyledItemDelegate>

// The one delegate of the grid: a drop-down for every cell whose model offers choices
// (GridTableModel::ChoicesRole), editable when the choices are only suggestions, and the usual
// line edit elsewhere. A drop-down cell takes its value when the user leaves the cell (Tab,
// Enter, a click elsewhere) or picks from the open list, never while keys are typed.
class ComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    // After the edit ended by Enter was committed and its editor closed.
    void editorEnterPressed();

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;
};
