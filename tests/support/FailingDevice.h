#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device that takes the first `budget` bytes and refuses the rest, as a disk does that
// fills up: the write that crosses the budget is cut short and every later one fails. What it took
// is kept, and passed on to `target` when one is given.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 budget, QIODevice *target = nullptr);

    const QByteArray &taken() const { return m_taken; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    qint64 m_budget;
    QIODevice *m_target;
    QByteArray m_taken;
};
