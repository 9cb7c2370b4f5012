/*
 * Runs the whole program through AppHarness and checks the About box's texts, version label,
 * links, layout and colours. Each test shows the box afresh through the fixture. Language files
 * are written into the harness's language folder and loaded the way the program loads them. Clicks
 * on the logo and address are recorded as OpenUrl prompts instead of opening a browser.
 */
#include "AppHarness.h"

#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/UAbout.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

class AboutBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { program.start(); }
    // Hiding in TearDown keeps one test's shown box from reaching the next test's harness state.
    void TearDown() override { about().hide(); }
    TFAbout &about() { return program.windows->about(); }
    // Hiding before showing forces a new showing, which is when the version label is refreshed, as
    // the check after loadLanguage shows.
    void showAfresh()
    {
        about().hide();
        about().show();
    }
    // Ten labels plus the button text, in a fixed order, so a whole-list comparison also catches a
    // swapped or moved text.
    QStringList fixedTexts()
    {
        QStringList texts;
        for (QLabel *label : {about().Label1, about().Label2, about().Label6, about().Label9, about().Label3,
                              about().Label10, about().Label8, about().Label12, about().Label5, about().Label4})
            texts.append(label->text());
        texts.append(about().LbButton1->text());
        return texts;
    }
    // Writes the file as Deutsch.lng, selects that language, loads it, and tells every window to
    // retranslate, mirroring a language change in the program.
    void loadLanguage(const QByteArray &file)
    {
        writeFileBytes(program.state.LanguageFolder + "/Deutsch.lng", file);
        program.state.settings.LanguageName = "Deutsch";
        program.state.catalog.Load_Language(program.state.LanguageFolder, program.state.settings.LanguageName);
        program.windows->Change_Language();
    }

    AppHarness program;
};

// With no language file loaded, every fixed text is the built-in English one and the version label
// reads "NO VER.".
TEST_F(AboutBoxTest, FixedTextsAndNoVersionWithoutALanguageFile)
{
    showAfresh();
    EXPECT_EQ(fixedTexts(), (QStringList{"Software Tarsido ", "PROFIBUS Slave / SNMP Manager - Converter",
                                         "Software Code : ", "SW40213", "Version :", "1.000",
                                         "Document Code :", "MN40213", "Language Ver :", Product::MakerHost, "OK"}));
    EXPECT_EQ(about().Label7->text(), "NO VER.");
}

// The file carries two version lines and two STR entries. The label shows "2.1", the first line's
// value, and the fixed texts stay equal to the English ones. A later file without a version line
// puts "NO VER." back.
TEST_F(AboutBoxTest, ShowsTheVersionOfTheLanguageLoadedLastAndNothingElseChanges)
{
    showAfresh();
    const QStringList english = fixedTexts();

    // Lines end in CRLF, and the version lines differ only in case and value, so the label shows
    // which one is taken.
    loadLanguage("//version 2.1\r\n//VERSION 3\r\nSTR 12 = Information (de)\r\nSTR 28 = Gut\r\n");
    EXPECT_EQ(about().Label7->text(), "NO VER."); // until the next showing
    showAfresh();
    EXPECT_EQ(about().Label7->text(), "2.1");
    // The label is resized to fit the new text rather than keeping its earlier width.
    EXPECT_EQ(about().Label7->size(), about().Label7->sizeHint());
    EXPECT_EQ(fixedTexts(), english);

    loadLanguage("STR 12 = ohne Version\r\n");
    showAfresh();
    EXPECT_EQ(about().Label7->text(), "NO VER.");
}

// Two OpenUrl answers are scripted before the clicks, one for each target. A press and release at
// the same point inside each label must produce the same address on the maker's host, and each
// target shows a pointing-hand cursor.
TEST_F(AboutBoxTest, LogoAndAddressOpenTheMakersHomePage)
{
    showAfresh();
    program.prompts.expect(Kind::OpenUrl).expect(Kind::OpenUrl);
    for (QLabel *target : {about().Image2, about().Label4}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        EXPECT_EQ(target->cursor().shape(), Qt::PointingHandCursor);
    }
    const QStringList urls = program.prompts.texts(Kind::OpenUrl);
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls[0], urls[1]);
    const QUrl url(urls[0]);
    EXPECT_EQ(url.host(), Product::MakerHost);
    EXPECT_EQ(url.path(), "/HOME/default.asp");
    EXPECT_EQ(url.query(), "frompg=SW40213");
}

TEST_F(AboutBoxTest, LayoutAndLook)
{
    showAfresh();
    EXPECT_EQ(about().size(), QSize(435, 162));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(about().minimumSize(), about().maximumSize());
    EXPECT_EQ(about().Image2->geometry(), QRect(32, 24, 96, 96));
    EXPECT_TRUE(about().Image2->hasScaledContents());
    EXPECT_FALSE(about().Image2->pixmap().isNull());
    EXPECT_EQ(about().LbButton1->geometry(), QRect(32, 132, 96, 22));
    EXPECT_FALSE(about().LbButton1->icon().isNull());
    struct Place
    {
        QLabel *label;
        QPoint topLeft;
    } places[] = {
        {about().Label1, {143, 24}},  {about().Label2, {143, 39}},  {about().Label6, {143, 62}},
        {about().Label9, {255, 62}},  {about().Label3, {143, 77}},  {about().Label10, {255, 77}},
        {about().Label8, {143, 92}},  {about().Label12, {255, 92}}, {about().Label5, {143, 107}},
        {about().Label7, {255, 107}}, {about().Label4, {323, 141}},
    };
    for (const Place &place : places)
        EXPECT_EQ(place.label->pos(), place.topLeft) << place.label->text().toStdString();
    // Both right edges are checked because the address and the long subtitle are the widest texts
    // and must stay inside the box.
    EXPECT_LE(about().Label4->geometry().right(), about().width());
    EXPECT_LE(about().Label2->geometry().right(), about().width());

    EXPECT_TRUE(about().Label1->font().bold());
    EXPECT_EQ(about().Label1->font().pixelSize(), 13);
    EXPECT_TRUE(about().Label4->font().underline());
    EXPECT_EQ(about().Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(about().Label6->palette().color(QPalette::WindowText), QColor(51, 51, 51));
    EXPECT_EQ(about().palette().color(QPalette::Window), QColor(248, 247, 237));

    // The OK picture button accepts the dialog, which also hides it.
    about().LbButton1->click();
    EXPECT_EQ(about().result(), QDialog::Accepted);
    EXPECT_FALSE(about().isVisible());
}

} // namespace
