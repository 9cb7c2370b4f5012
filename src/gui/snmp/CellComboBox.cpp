#include "gui/snmp/CellComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

CellComboBox::CellComboBox(const QStringList &choices, bool onlyChoices, QWidget *parent) : QComboBox(parent)
{
    addItems(choices);
    setEditable(!onlyChoices);
    if (!onlyChoices) {
        setInsertPolicy(QComboBox::NoInsert);
        // An inline completion would turn "pub" into "Public": the community is free text.
        setCompleter(nullptr);
    }
    // Qt reports keyboard moves through the list as activations too; only a pick from the open
    // list is a choice made.
    connect(this, &QComboBox::activated, this, [this] {
        if (m_popupClosing)
            emit picked();
        m_popupClosing = false;
    });
}

void CellComboBox::showCellText(const QString &text)
{
    m_typed.clear();
    setCurrentIndex(findText(text));
    if (isEditable()) {
        setEditText(text);
        lineEdit()->selectAll();
    }
}

void CellComboBox::hidePopup()
{
    // A pick from the list hides the list just before it reports the activation.
    m_popupClosing = true;
    QComboBox::hidePopup();
    QMetaObject::invokeMethod(
        this, [this] { m_popupClosing = false; }, Qt::QueuedConnection);
}

void CellComboBox::keyPressEvent(QKeyEvent *event)
{
    m_popupClosing = false;
    if (isEditable()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool typing = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier ||
                        event->modifiers() == Qt::KeypadModifier;
    if (typing && event->key() == Qt::Key_Backspace) {
        m_typed.chop(1);
        searchTyped();
        event->accept();
        return;
    }
    // A space opens the list as usual, unless it is part of a choice being typed ("Float * 10").
    const bool printable =
        !text.isEmpty() && text.at(0).isPrint() && !(text == QLatin1String(" ") && m_typed.isEmpty());
    if (typing && printable) {
        m_typed += text;
        searchTyped();
        event->accept();
        return;
    }
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        m_typed.clear();
    QComboBox::keyPressEvent(event);
}

void CellComboBox::wheelEvent(QWheelEvent *event)
{
    m_popupClosing = false;
    m_typed.clear();
    QComboBox::wheelEvent(event);
}

void CellComboBox::searchTyped()
{
    if (m_typed.isEmpty())
        return;
    int found = findText(m_typed, Qt::MatchFixedString);
    if (found < 0)
        found = findText(m_typed, Qt::MatchStartsWith);
    setCurrentIndex(found);
}
