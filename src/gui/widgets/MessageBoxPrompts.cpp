/*
 * Implements Prompts with Qt's modal message boxes, the file dialogs and the desktop's URL
 * handler, each parented to the window that is active when the call is made.
 */
#include "gui/widgets/MessageBoxPrompts.h"

#include "gui/widgets/PlainText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

QWidget *MessageBoxPrompts::owner()
{
    // Null when none of the application's windows is active; the box or dialog is then unparented.
    return QApplication::activeWindow();
}

std::unique_ptr<QMessageBox> MessageBoxPrompts::createBox(QMessageBox::Icon icon, const QString &text,
                                                          QMessageBox::StandardButtons buttons)
{
    // The text is left empty here so that setMessage sets it as plain text.
    auto box = std::make_unique<QMessageBox>(icon, QApplication::applicationDisplayName(), QString(), buttons, owner());
    PlainText::setMessage(*box, text);
    return box;
}

void MessageBoxPrompts::error(const QString &text)
{
    // exec() blocks until the box closes; the temporary box is destroyed at the end of the
    // statement.
    createBox(QMessageBox::Critical, text, QMessageBox::Ok)->exec();
}

bool MessageBoxPrompts::question(const QString &text)
{
    const auto box = createBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No);
    // Pressing Enter answers No.
    box->setDefaultButton(QMessageBox::No);
    // Any answer but Yes counts as No.
    return box->exec() == QMessageBox::Yes;
}

void MessageBoxPrompts::failure(const QString &text)
{
    createBox(QMessageBox::Critical, text, QMessageBox::Ok)->exec();
}

QString MessageBoxPrompts::saveFileName(const QString &folder, const QString &filter)
{
    // No overwrite question is asked, so the caller receives the path of an existing file as it
    // is; it receives an empty string on cancel.
    return QFileDialog::getSaveFileName(owner(), QString(), folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString MessageBoxPrompts::openFileName(const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(owner(), QString(), folder, filter);
}

void MessageBoxPrompts::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}
