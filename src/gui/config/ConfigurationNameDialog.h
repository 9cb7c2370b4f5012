#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of a configuration (a copy, or a new name for one). The caller checks the name
// and asks again with the typed text kept when it is refused.
class ConfigurationNameDialog : public QDialog
{
    Q_OBJECT
public:
    ConfigurationNameDialog(const QString &title, const QString &label, const QString &okText,
                            const QString &cancelText, QWidget *parent);

    void setName(const QString &name);
    QString name() const;

private:
    QLabel *m_label = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
