#pragma once

#include "core/seams/Prompts.h"

#include <QMessageBox>
#include <memory>

class QWidget;

// Prompts shown in modal message boxes and the desktop's file dialog.
class MessageBoxPrompts : public Prompts
{
public:
    void error(const QString &text) override;
    bool question(const QString &text) override;
    void failure(const QString &text) override;
    QString saveFileName(const QString &folder, const QString &filter) override;
    QString openFileName(const QString &folder, const QString &filter) override;
    void openUrl(const QString &url) override;

    // The box error(), failure() and question() show, built but not yet shown; its text is plain.
    static std::unique_ptr<QMessageBox> createBox(QMessageBox::Icon icon, const QString &text,
                                                  QMessageBox::StandardButtons buttons);

private:
    static QWidget *owner();
};
