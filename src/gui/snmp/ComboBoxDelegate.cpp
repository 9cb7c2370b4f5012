#include "gui/snmp/ComboBoxDelegate.h"

#include "gui/snmp/CellComboBox.h"
#include "gui/snmp/GridTableModel.h"

#include <QKeyEvent>

namespace {
bool hasChoices(const QModelIndex &index)
{
    return index.data(GridTableModel::ChoicesRole).isValid();
}
} // namespace

QWidget *ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (!hasChoices(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *combo = new CellComboBox(index.data(GridTableModel::ChoicesRole).toStringList(),
                                   index.data(GridTableModel::OnlyChoicesRole).toBool(), parent);
    // createEditor is const by its signature; the signals belong to this same delegate.
    auto *delegate = const_cast<ComboBoxDelegate *>(this);
    connect(combo, &CellComboBox::picked, delegate, [delegate, combo] {
        emit delegate->commitData(combo);
        emit delegate->closeEditor(combo);
    });
    return combo;
}

void ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<CellComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    combo->showCellText(index.data(Qt::EditRole).toString());
}

void ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (combo->isEditable()) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    // A cell whose text is none of the choices keeps it until the user picks one.
    if (combo->currentIndex() >= 0)
        model->setData(index, combo->currentText(), Qt::EditRole);
}

bool ComboBoxDelegate::eventFilter(QObject *editor, QEvent *event)
{
    const bool enter = event->type() == QEvent::KeyPress && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return ||
                                                             static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
    const bool handled = QStyledItemDelegate::eventFilter(editor, event);
    // The base class ends the edit with a queued call unless the text needs a fixup it cannot
    // make; queued behind it, the report comes once the cell holds the new text.
    if (enter && !handled)
        QMetaObject::invokeMethod(this, &ComboBoxDelegate::editorEnterPressed, Qt::QueuedConnection);
    return handled;
}
