#pragma once

#include "platform/Prompts.h"

class QWidget;

// Prompts shown in modal message boxes and the desktop's file dialog.
class MessageBoxPrompts : public Prompts
{
public:
    void error(const QString &text) override;
    bool question(const QString &text) override;
    void failure(const QString &text) override;
    QString saveFileName(const QString &folder, const QString &filter) override;
    void openUrl(const QString &url) override;

private:
    static QWidget *owner();
};
