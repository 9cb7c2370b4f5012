/*
 * Shows each prompt in a modal Qt message box or file dialog, parented to the active window and
 * titled with the application's display name.
 */
#include "platform/MessageBoxPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

QWidget *MessageBoxPrompts::owner()
{
    // Null when no window of the program is active; the dialogs then open without a parent.
    return QApplication::activeWindow();
}

void MessageBoxPrompts::error(const QString &text)
{
    QMessageBox::critical(owner(), QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool MessageBoxPrompts::question(const QString &text)
{
    // No is the default button, so Enter declines; only Yes gives true.
    return QMessageBox::question(owner(), QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxPrompts::failure(const QString &text)
{
    QMessageBox::critical(owner(), QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

QString MessageBoxPrompts::saveFileName(const QString &folder, const QString &filter)
{
    // The dialog does not ask before an existing file is chosen; cancelling gives an empty string.
    return QFileDialog::getSaveFileName(owner(), QString(), folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

void MessageBoxPrompts::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}
