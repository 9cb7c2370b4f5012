/*
 * Runs the update check from both the options dialog and the main window against a real HTTP
 * exchange with a local server, once per reply case. Each case picks whether a LoopbackHttpServer
 * answers, stays silent or is absent, and which reply it sends. CurlHttpGet does the exchange, and
 * ToLoopbackHttpGet sits in front of it, recording the URL each check asks for while the request
 * goes to the local host. The options check runs first and the main window's second, so every case
 * with a server expects two requests.
 */
#include "core/lang/Msg.h"
#include "core/lang/VersionCheck.h"
#include "core/program/ProgramState.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Services.h"
#include "gui/lang/OptionsDialog.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/PictureButton.h"
#include "platform/CurlHttpGet.h"
#include "support/FakeEchoClient.h"
#include "support/RecordingProgramRunner.h"
#include "support/WidgetLookup.h"

#include "support/HttpDoubles.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Replies and NeverAnswers start a server in Reply or Silent mode; None starts no server at all.
enum class Server { Replies, NeverAnswers, None };

struct ReplyCase
{
    const char *name;
    Server server;
    QByteArray response;
    // True where the options label must show the download link and the main window's link must
    // appear; every other case expects No Update Available.
    bool newer;
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const ReplyCase &c, std::ostream *out)
{
    *out << c.name;
}

QByteArray ok(const QByteArray &body)
{
    return LoopbackHttpServer::response(body);
}

class VersionCheckLoopbackTest : public ::testing::TestWithParam<ReplyCase>
{
};

// Both places that check, the options dialog's button and the main window's timer, against a real
// HTTP exchange on 127.0.0.1: the link or entry 53, and no message of any kind.
TEST_P(VersionCheckLoopbackTest, ShowsTheLinkOnlyForANewerVersion)
{
    const ReplyCase &c = GetParam();
    std::unique_ptr<LoopbackHttpServer> server;
    // Used as is only for Server::None; a started server replaces it with its own host.
    QString host = QStringLiteral("127.0.0.1:%1").arg(LoopbackHttpServer::unusedPort());
    if (c.server != Server::None) {
        server = std::make_unique<LoopbackHttpServer>(c.response, c.server == Server::Replies
                                                                      ? LoopbackHttpServer::Mode::Reply
                                                                      : LoopbackHttpServer::Mode::Silent);
        host = server->host();
    }
    // Short limits: the NeverAnswers case passes only if the client gives up on a server that
    // never replies.
    CurlHttpGet client(500ms, 400ms);
    ToLoopbackHttpGet http(client, host);
    ScriptedPrompts prompts;
    RecordingProgramRunner runner;
    FakeEchoClient echo;
    Services services{prompts, runner, echo, http};
    QTemporaryDir folder;
    ProgramState state(folder.path());
    AppWindows windows(state, services);

    OptionsDialog &options = windows.optionsDialog();
    options.show();
    // The check button works only with both boxes ticked.
    widget<QCheckBox>(options, "internetCheck")->click();
    widget<QCheckBox>(options, "updateCheck")->click();
    widget<PictureButton>(options, "checkUpdateButton")->click();
    // The label shows in every case, failures included; only its text tells a newer version from
    // none.
    EXPECT_FALSE(widget<QLabel>(options, "checkUpdateLink")->isHidden());
    if (c.newer) {
        EXPECT_EQ(widget<QLabel>(options, "checkUpdateLink")->text(),
                  VersionCheck::downloadLinkCaption(state.text(Msg::OptionsNewVersionAvailable)));
    } else {
        EXPECT_EQ(widget<QLabel>(options, "checkUpdateLink")->text(), QStringLiteral("No Update Available"));
        // Plain text, so nothing in the caption is taken as markup.
        EXPECT_EQ(widget<QLabel>(options, "checkUpdateLink")->textFormat(), Qt::PlainText);
    }
    options.hide();

    MainWindow &main = windows.main();
    main.checkForUpdate();
    // Unlike the options label, the main window's link stays hidden unless the version is newer.
    EXPECT_EQ(widget<QLabel>(main, "updateLink")->isHidden(), !c.newer);
    if (c.newer) {
        EXPECT_EQ(widget<QLabel>(main, "updateLink")->text(),
                  VersionCheck::downloadLinkCaption(state.text(Msg::NewVersionAvailable)));
    }
    // The periodic timer keeps running after a check, whatever its outcome.
    EXPECT_TRUE(main.versionCheckTimer().isActive());

    EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    // One URL per check, the options button's and then the main window's; a server that exists
    // must have received both.
    EXPECT_EQ(http.urls(), QStringList(2, VersionCheck::serviceUrl()));
    if (server) {
        EXPECT_EQ(server->requests().size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, VersionCheckLoopbackTest,
    ::testing::Values(
        ReplyCase{"Newer", Server::Replies, ok("VER. 1.002"), true},
        ReplyCase{"NewerLowerCase", Server::Replies, ok("ver. 1.002"), true},
        ReplyCase{"NewerPadded", Server::Replies, ok("  VER. 1.002 \r\n"), true},
        ReplyCase{"NewerWithoutPrefix", Server::Replies, ok("1.002"), true},
        ReplyCase{"Same", Server::Replies, ok("VER. 1.000"), false},
        ReplyCase{"Older", Server::Replies, ok("VER. 0.999"), false},
        ReplyCase{"NoVersionKnown", Server::Replies, ok("VER. 0.000"), false},
        ReplyCase{"TwoDigitMinor", Server::Replies, ok("VER. 2.10"), false},
        ReplyCase{"NotANumber", Server::Replies, ok("VER. x.abc"), false},
        ReplyCase{"HtmlPage", Server::Replies, ok("<!DOCTYPE html>\r\n<html><body>VER. 9.999</body></html>"), false},
        ReplyCase{"ErrorStatus", Server::Replies,
                  LoopbackHttpServer::response("VER. 1.002", "HTTP/1.0 500 Internal Server Error"), false},
        ReplyCase{"NeverAnswers", Server::NeverAnswers, {}, false}, ReplyCase{"NoServer", Server::None, {}, false}),
    [](const ::testing::TestParamInfo<ReplyCase> &info) { return std::string(info.param.name); });

} // namespace
