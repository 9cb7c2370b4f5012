/*
 * Bundles do-nothing versions of the Prompts, ProgramRunner, EchoClient and HttpGet seams and
 * hands them out as one Services object. Questions return the constructor's flag, file dialogs
 * return empty names, a started program returns an empty string, the echo reply is 0 at once and
 * every HTTP get yields no value.
 */
#pragma once

#include "core/seams/EchoClient.h"
#include "core/seams/HttpGet.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"

// Seams that never reach a user, a program or the network, so benchmarks time our code alone.
// Questions are answered with `questionAnswer`.
class OfflineServices
{
public:
    explicit OfflineServices(bool questionAnswer = false) : m_prompts(questionAnswer) {}

    Services &services() { return m_services; }

private:
    class SilentPrompts : public Prompts
    {
    public:
        explicit SilentPrompts(bool answer) : m_answer(answer) {}
        void error(const QString &) override {}
        bool question(const QString &) override { return m_answer; }
        void failure(const QString &) override {}
        QString saveFileName(const QString &, const QString &) override { return {}; }
        QString openFileName(const QString &, const QString &) override { return {}; }
        void openUrl(const QString &) override {}

    private:
        bool m_answer;
    };

    class IdleRunner : public ProgramRunner
    {
    public:
        QString startProgram(const QString &, const QStringList &, bool) override { return {}; }
    };

    class SilentEchoClient : public EchoClient
    {
    public:
        void sendRequest(const QString &, const QByteArray &) override {}
        std::optional<int> takeReply() override { return 0; }
    };

    class OfflineHttpGet : public HttpGet
    {
    public:
        std::optional<QString> get(const QString &) override { return std::nullopt; }
    };

    SilentPrompts m_prompts;
    IdleRunner m_runner;
    SilentEchoClient m_echoClient;
    OfflineHttpGet m_httpGet;
    // Declared after the four seams, so they are built before it refers to them and destroyed
    // after it.
    Services m_services{m_prompts, m_runner, m_echoClient, m_httpGet};
};
