#pragma once

#include <QString>

// Everything the program asks or tells the user in a box of its own, and the two requests it
// hands to the desktop. Windows reach the user only through this, so tests can answer in advance.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // A user error: error icon, one OK button.
    virtual void error(const QString &text) = 0;
    // Question icon with Yes and No; true only for Yes.
    virtual bool question(const QString &text) = 0;
    // An action that failed (a document that is not well-formed, a file that cannot be written).
    virtual void failure(const QString &text) = 0;
    // The save-file dialog; the empty text when the user cancelled.
    virtual QString saveFileName(const QString &folder, const QString &filter) = 0;
    // The open-file dialog; the empty text when the user cancelled.
    virtual QString openFileName(const QString &folder, const QString &filter) = 0;
    // Opens a web address in the default browser; failures are not reported.
    virtual void openUrl(const QString &url) = 0;
};
