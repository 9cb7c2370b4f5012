#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {
const char *kindName(ScriptedPrompts::Kind kind)
{
    switch (kind) {
    case ScriptedPrompts::Kind::Error:
        return "error";
    case ScriptedPrompts::Kind::Question:
        return "question";
    case ScriptedPrompts::Kind::Failure:
        return "failure";
    case ScriptedPrompts::Kind::SaveFileName:
        return "save-file dialog";
    case ScriptedPrompts::Kind::OpenFileName:
        return "open-file dialog";
    case ScriptedPrompts::Kind::OpenUrl:
        return "URL";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}
} // namespace

ScriptedPrompts::~ScriptedPrompts()
{
    // gtest builds the message only when the check fails, so front() is read only when m_expected
    // is not empty.
    EXPECT_TRUE(m_expected.empty()) << m_expected.size() << " expected prompt(s) never shown, the first a "
                                    << kindName(m_expected.front().first);
}

ScriptedPrompts &ScriptedPrompts::expect(Kind kind, const QString &answer)
{
    m_expected.emplace_back(kind, answer);
    return *this;
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Shown &shown : m_shown)
        result.append(shown.text);
    return result;
}

QStringList ScriptedPrompts::texts(Kind kind) const
{
    QStringList result;
    for (const Shown &shown : m_shown) {
        if (shown.kind == kind)
            result.append(shown.text);
    }
    return result;
}

void ScriptedPrompts::clear()
{
    m_expected.clear();
    m_shown.clear();
}

QString ScriptedPrompts::take(Kind kind, const QString &text)
{
    // The prompt is recorded before any checks, so texts() also includes unexpected and mismatched
    // prompts.
    m_shown.push_back({kind, text});
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << text.toStdString();
        return {};
    }
    const auto [expectedKind, answer] = m_expected.front();
    m_expected.pop_front();
    // A kind mismatch still uses up the expectation and returns its answer, so the expectations
    // after it keep their order.
    if (expectedKind != kind) {
        ADD_FAILURE() << "expected a " << kindName(expectedKind) << " but got a " << kindName(kind) << ": "
                      << text.toStdString();
    }
    return answer;
}

void ScriptedPrompts::error(const QString &text)
{
    take(Kind::Error, text);
}

bool ScriptedPrompts::question(const QString &text)
{
    // Only the exact answer "yes" counts as yes. An empty answer, which is what an unexpected
    // prompt gets, means no.
    return take(Kind::Question, text) == QLatin1String("yes");
}

void ScriptedPrompts::failure(const QString &text)
{
    take(Kind::Failure, text);
}

QString ScriptedPrompts::saveFileName(const QString &folder, const QString &filter)
{
    // Folder and filter are joined with '|' so that tests can check both in a single text.
    return take(Kind::SaveFileName, folder + QLatin1Char('|') + filter);
}

QString ScriptedPrompts::openFileName(const QString &folder, const QString &filter)
{
    return take(Kind::OpenFileName, folder + QLatin1Char('|') + filter);
}

void ScriptedPrompts::openUrl(const QString &url)
{
    take(Kind::OpenUrl, url);
}
