/*
 * Builds a modal dialog with a label, a name field and two buttons, all worded by the caller. The
 * caller reads exec's result and then name().
 */
#include "gui/config/ConfigurationNameDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ConfigurationNameDialog::ConfigurationNameDialog(const QString &title, const QString &label, const QString &okText,
                                                 const QString &cancelText, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    // Plain text, so the label is shown as given and never read as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(label);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    // A mnemonic in the label moves focus to the name field.
    m_label->setBuddy(m_name);
    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    // The default button, so Enter in the field accepts.
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_label);
    layout->addWidget(m_name);
    layout->addWidget(buttons);
    setMinimumWidth(331);
}

void ConfigurationNameDialog::setName(const QString &name)
{
    m_name->setText(name);
    // Selected, so typing replaces the proposal. Refused text stays put when the caller runs the
    // same dialog again.
    m_name->selectAll();
    m_name->setFocus();
}

QString ConfigurationNameDialog::name() const
{
    // Returned as typed; checking it is the caller's task.
    return m_name->text();
}
