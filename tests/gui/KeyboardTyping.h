#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Types a sequence as a user's keyboard sends it: every key to the widget that holds the focus
// at that moment, each followed by the events it queued. "\t" is Tab, "\b" Backspace, "\n"
// Enter (Return), "\x1b" Escape, "\x7f" Backtab (Shift+Tab); any other character is that key.
inline void typeKeys(const QString &keys)
{
    for (const QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        switch (c.unicode()) {
        case '\t':
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case 0x7f:
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case '\b':
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case '\n':
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case 0x1b:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        default:
            QTest::keyClick(target, c.toLatin1());
            break;
        }
        QApplication::processEvents();
        QApplication::processEvents();
    }
}

// Shows `window` and waits until it holds the keyboard, as a window the user just opened.
inline bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}
