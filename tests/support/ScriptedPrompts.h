#pragma once

#include "core/seams/Prompts.h"

#include <QString>
#include <QStringList>
#include <deque>

// Prompts answered by the test in advance. Every prompt shown is recorded; one the test did not
// expect fails the test at once instead of waiting for a user.
class ScriptedPrompts : public Prompts
{
public:
    enum class Kind { Error, Question, Failure, SaveFileName, OpenFileName, OpenUrl };

    struct Shown
    {
        Kind kind;
        QString text;
    };

    ~ScriptedPrompts() override;

    // The next prompt must be of this kind; `answer` answers a question ("yes"/"no") or names the
    // file a save or open dialog returns.
    ScriptedPrompts &expect(Kind kind, const QString &answer = {});
    ScriptedPrompts &expectQuestion(bool yes) { return expect(Kind::Question, yes ? "yes" : "no"); }

    const std::deque<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    QStringList texts(Kind kind) const;
    bool allExpectedShown() const { return m_expected.empty(); }
    void clear();

    void error(const QString &text) override;
    bool question(const QString &text) override;
    void failure(const QString &text) override;
    QString saveFileName(const QString &folder, const QString &filter) override;
    QString openFileName(const QString &folder, const QString &filter) override;
    void openUrl(const QString &url) override;

private:
    QString take(Kind kind, const QString &text);

    std::deque<std::pair<Kind, QString>> m_expected;
    std::deque<Shown> m_shown;
};
