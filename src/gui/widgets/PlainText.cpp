#include "gui/widgets/PlainText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolTip>

namespace PlainText {

namespace {

// The tooltip the widget, or the item view it is the viewport of, would show at the event's place.
QString toolTipAt(QWidget *widget, const QPoint &position, QRect &area)
{
    auto *view = widget->parentWidget() ? qobject_cast<QAbstractItemView *>(widget->parentWidget()) : nullptr;
    if (!view || view->viewport() != widget || !view->model()) {
        area = widget->rect();
        return widget->toolTip();
    }
    if (auto *header = qobject_cast<QHeaderView *>(view)) {
        const int section = header->logicalIndexAt(position);
        area = widget->rect();
        return section < 0 ? QString()
                           : header->model()->headerData(section, header->orientation(), Qt::ToolTipRole).toString();
    }
    const QModelIndex index = view->indexAt(position);
    area = view->visualRect(index);
    return index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
}

class PlainToolTips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const auto *help = static_cast<QHelpEvent *>(event);
        QRect area;
        const QString text = toolTipAt(widget, help->pos(), area);
        if (text.isEmpty())
            return false; // the parent may have one, and Qt passes the event on as it always does
        QToolTip::showText(help->globalPos(), asMarkup(text), widget, area);
        return true;
    }
};

} // namespace

QString asMarkup(const QString &text)
{
    if (text.isEmpty())
        return {};
    // As markup, white-space "pre" keeps the tip looking as a plain one does, unwrapped.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

void showAllToolTipsAsPlainText()
{
    static PlainToolTips *filter = nullptr;
    if (filter)
        return;
    filter = new PlainToolTips(qApp);
    qApp->installEventFilter(filter);
}

void setMessage(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

} // namespace PlainText
