#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Stands in for the user of every modal dialog the code under test opens with exec(). Each dialog
// that opens runs the next scripted action inside its own event loop; a dialog still open after
// its action is rejected, and one opened with nothing scripted is rejected and fails the test. So
// a test never waits on a modal dialog.
class ModalDriver : public QObject
{
public:
    using Action = std::function<void(QDialog &)>;

    ModalDriver() { qApp->installEventFilter(this); }
    ~ModalDriver() override
    {
        qApp->removeEventFilter(this);
        EXPECT_TRUE(m_actions.empty()) << m_actions.size() << " scripted dialog(s) never opened";
    }

    // The next modal dialog to open runs `action`.
    ModalDriver &expect(Action action)
    {
        m_actions.push_back(std::move(action));
        return *this;
    }
    // The next modal dialog to open is only recorded and then cancelled.
    ModalDriver &expectAndCancel()
    {
        return expect([](QDialog &) {});
    }

    // Every modal dialog shown, in order.
    const std::vector<QDialog *> &opened() const { return m_opened; }
    // The dialogs that stayed open after their action and were cancelled by the driver.
    const std::vector<QDialog *> &leftOpen() const { return m_leftOpen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isModal())
                QTimer::singleShot(0, this, [this, target = QPointer<QDialog>(dialog)] { drive(target); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void drive(const QPointer<QDialog> &dialog)
    {
        if (!dialog || !dialog->isVisible())
            return;
        m_opened.push_back(dialog);
        if (m_actions.empty()) {
            ADD_FAILURE() << "unexpected modal dialog " << dialog->metaObject()->className();
            dialog->reject();
            return;
        }
        const Action action = m_actions.front();
        m_actions.pop_front();
        action(*dialog);
        if (dialog && dialog->isVisible()) {
            m_leftOpen.push_back(dialog);
            dialog->reject();
        }
    }

    std::deque<Action> m_actions;
    std::vector<QDialog *> m_opened;
    std::vector<QDialog *> m_leftOpen;
};
