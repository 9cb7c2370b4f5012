#include "core/lang/VersionCheck.h"

#include "support/HttpDoubles.h"

#include <gtest/gtest.h>

namespace {

struct ConvCase
{
    const char *text;
    int value;
};

TEST(ConvVersionTest, ReadsTheDigitBeforeThePointAndTheThreeAfterIt)
{
    const ConvCase cases[] = {
        {"VER. 1.002", 1002},
        {"VER. 1.000", 1000},
        {"VER. 0.999", 999},
        {"VER. 2.015", 2015},
        {"1.000", 1000}, // no blank: the whole text is the version
        {"1.002", 1002},
        {"VER. 2.10", 210}, // two digits after the point read as 210, not 2100
        {"VER. 7", 7},
        {"VER.   1.002   ", 1002}, // the tail is trimmed
        {"ver 1.0029", 1002},      // characters after the fifth are not read
        {"VER. 1,002", 1002},      // the second character is skipped whatever it is
        {"VER. x.abc", -1},
        {"VER. 1.0a2", -1},
        {"VER. 1. 02", -1},
        {"VER. ", -1},
        {"VER.", -1}, // no blank, and "VR." is no number
        {"", -1},
        {" VER. 1.002", -1}, // the first blank comes first: the tail is "VER. 1.002"
        {"<html> <body>VER. 1.002</body></html>", -1},
    };
    for (const ConvCase &c : cases)
        EXPECT_EQ(VersionCheck::versionNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

struct ReplyCase
{
    const char *reply;
    bool newer;
};

TEST(VersionReplyTest, IsNewerOnlyForAReadableVersionAboveTheRunningOne)
{
    const ReplyCase cases[] = {
        {"VER. 1.002", true},
        {"ver. 1.002", true},
        {"Ver. 1.002", true},
        {"  VER. 1.002  ", true},
        {"VER. 1.002\r\n", true},
        {"\tVER. 1.002\n", true},
        {"VER. 2.000", true},
        {"1.002", true}, // without the prefix the whole reply is the version
        {"VER. 1.000", false},
        {"VER. 0.999", false},
        {"VER. 0.000", false},
        {"ver. 0.000\r\n", false},
        {"VER. 2.10", false}, // 210
        {"VER. x.abc", false},
        {"<!DOCTYPE html>\n<html><body>Not found</body></html>", false},
        {"", false},
        {"   \r\n", false},
    };
    for (const ReplyCase &c : cases)
        EXPECT_EQ(VersionCheck::isNewerVersion(QString::fromUtf8(c.reply)), c.newer) << c.reply;
}

TEST(VersionReplyTest, ComparesWithTheRunningVersion)
{
    EXPECT_FALSE(VersionCheck::isNewerVersion(QStringLiteral("VER. 1.002"), QStringLiteral("1.002")));
    EXPECT_TRUE(VersionCheck::isNewerVersion(QStringLiteral("VER. 1.003"), QStringLiteral("1.002")));
    EXPECT_FALSE(VersionCheck::isNewerVersion(QStringLiteral("VER. 1.003"), QStringLiteral("unknown")));
}

TEST(CheckVersionTest, AsksTheVersionServiceOfTheMakersHostOnce)
{
    FakeHttpGet http;
    http.reply(QStringLiteral("VER. 1.002"));
    EXPECT_TRUE(VersionCheck::checkVersion(http));
    ASSERT_EQ(http.urls().size(), 1);
    EXPECT_EQ(http.urls().first(), QStringLiteral("http://") + Product::MakerHost +
                                       QStringLiteral("/home/download/GetversionSW.asp?nomesw=SW40213"));
}

TEST(CheckVersionTest, AFailedRequestIsNoNewerVersion)
{
    FakeHttpGet http;
    http.fail();
    EXPECT_FALSE(VersionCheck::checkVersion(http));
    EXPECT_EQ(http.urls().size(), 1);
}

TEST(DownloadLinkTest, IsOneAnchorToTheDownloadPageAroundTheText)
{
    EXPECT_EQ(VersionCheck::downloadPageUrl(QStringLiteral("example.test")),
              QStringLiteral("http://example.test/Home/download/download.asp#HD40213"));
    EXPECT_EQ(VersionCheck::downloadLinkCaption(QStringLiteral("New Version"), QStringLiteral("example.test")),
              QStringLiteral("<a href=\"http://example.test/Home/download/download.asp#HD40213\">New Version</a>"));
    // A translated text is shown as text, never read as markup.
    EXPECT_EQ(
        VersionCheck::downloadLinkCaption(QStringLiteral("<b>A & B</b>"), QStringLiteral("h")),
        QStringLiteral("<a href=\"http://h/Home/download/download.asp#HD40213\">&lt;b&gt;A &amp; B&lt;/b&gt;</a>"));
}

} // namespace
