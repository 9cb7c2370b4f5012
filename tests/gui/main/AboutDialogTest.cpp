/*
 * Checks the about dialog through its named child widgets: the fixed English texts, the
 * language-version line, the clickable logo and vendor link, and the fixed size, places, colours
 * and fonts. SetUp starts the harness and TearDown hides the dialog, so a showing in one test does
 * not carry into the next. showAfresh hides before it shows because the language-version line only
 * picks up a new language when the dialog is shown again. loadLanguage writes a language file and
 * sends it through the catalog and changeLanguage the way a language switch in the program does.
 */
#include "gui/AppHarness.h"
#include "support/WidgetLookup.h"

#include "core/program/Product.h"
#include "gui/main/AboutDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

class AboutDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { program.start(); }
    void TearDown() override { about().hide(); }
    AboutDialog &about() { return program.windows->about(); }
    void showAfresh()
    {
        about().hide();
        about().show();
    }
    // Collects the texts of ten labels and the close button, eleven entries in a fixed order, so
    // two calls can be compared as lists. The language-version label is left out because it is the
    // one text expected to change with the loaded file.
    QStringList fixedTexts()
    {
        QStringList texts;
        for (QLabel *label : {widget<QLabel>(about(), "productLabel"), widget<QLabel>(about(), "descriptionLabel"),
                              widget<QLabel>(about(), "codeCaption"), widget<QLabel>(about(), "codeLabel"),
                              widget<QLabel>(about(), "versionCaption"), widget<QLabel>(about(), "versionLabel"),
                              widget<QLabel>(about(), "documentCaption"), widget<QLabel>(about(), "documentLabel"),
                              widget<QLabel>(about(), "languageVersionCaption"), widget<QLabel>(about(), "vendorLink")})
            texts.append(label->text());
        texts.append(widget<PictureButton>(about(), "closeButton")->text());
        return texts;
    }
    // Writes the bytes as Deutsch.lng in the harness's language folder. It then stores the name
    // that loadLanguage returns back into the settings, not the requested one. changeLanguage must
    // come last, so the windows are retranslated from the catalog that was just loaded.
    void loadLanguage(const QByteArray &file)
    {
        writeFileBytes(program.state.languageFolder() + "/Deutsch.lng", file);
        program.state.settings.languageName = "Deutsch";
        program.state.settings.languageName =
            program.state.catalog.loadLanguage(program.state.languageFolder(), program.state.settings.languageName);
        program.windows->changeLanguage();
    }

    AppHarness program;
};

// With no language file the English defaults stand. The expected strings keep their trailing
// spaces exactly as the labels show them.
TEST_F(AboutDialogTest, FixedTextsAndNoVersionWithoutALanguageFile)
{
    showAfresh();
    EXPECT_EQ(fixedTexts(), (QStringList{"Software Tarsido ", "PROFIBUS Slave / SNMP Manager - Converter",
                                         "Software Code : ", "SW40213", "Version :", "1.000",
                                         "Document Code :", "MN40213", "Language Ver :", Product::MakerHost, "OK"}));
    EXPECT_EQ(widget<QLabel>(about(), "languageVersionLabel")->text(), "NO VER.");
}

TEST_F(AboutDialogTest, ShowsTheVersionOfTheLanguageLoadedLastAndNothingElseChanges)
{
    showAfresh();
    const QStringList english = fixedTexts();

    // The file carries two version comment lines, and 2.1 from the first one is expected, so the
    // later //VERSION line must not replace it. The file also translates entries 12 and 28, yet
    // the fixed texts must stay as in English.
    loadLanguage("//version 2.1\r\n//VERSION 3\r\nSTR 12 = Information (de)\r\nSTR 28 = Gut\r\n");
    EXPECT_EQ(widget<QLabel>(about(), "languageVersionLabel")->text(), "NO VER."); // until the next showing
    showAfresh();
    EXPECT_EQ(widget<QLabel>(about(), "languageVersionLabel")->text(), "2.1");
    // The label is resized to fit its new text rather than keeping the width it had for NO VER.
    EXPECT_EQ(widget<QLabel>(about(), "languageVersionLabel")->size(),
              widget<QLabel>(about(), "languageVersionLabel")->sizeHint());
    EXPECT_EQ(fixedTexts(), english);

    // A file without a version line must reset the label to NO VER. instead of keeping 2.1 from
    // the previous file.
    loadLanguage("STR 12 = ohne Version\r\n");
    showAfresh();
    EXPECT_EQ(widget<QLabel>(about(), "languageVersionLabel")->text(), "NO VER.");
}

TEST_F(AboutDialogTest, LogoAndAddressOpenTheMakersHomePage)
{
    showAfresh();
    // Two OpenUrl prompts are armed before the clicks, one for the logo and one for the vendor
    // link.
    program.prompts.expect(Kind::OpenUrl).expect(Kind::OpenUrl);
    for (QLabel *target : {widget<QLabel>(about(), "logo"), widget<QLabel>(about(), "vendorLink")}) {
        // A press and release at (2, 2), inside the label, make up the click, since QLabel has no
        // click signal of its own.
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
    // Both targets must request the same address; its host, path and query are then checked part
    // by part.
    EXPECT_EQ(urls[0], urls[1]);
    const QUrl url(urls[0]);
    EXPECT_EQ(url.host(), Product::MakerHost);
    EXPECT_EQ(url.path(), "/HOME/default.asp");
    EXPECT_EQ(url.query(), "frompg=SW40213");
}

TEST_F(AboutDialogTest, LayoutAndLook)
{
    showAfresh();
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(about().size(), QSize(435, 162));
    EXPECT_EQ(about().minimumSize(), about().maximumSize());
    EXPECT_EQ(widget<QLabel>(about(), "logo")->geometry(), QRect(32, 24, 96, 96));
    EXPECT_TRUE(widget<QLabel>(about(), "logo")->hasScaledContents());
    EXPECT_FALSE(widget<QLabel>(about(), "logo")->pixmap().isNull());
    EXPECT_EQ(widget<PictureButton>(about(), "closeButton")->geometry(), QRect(32, 132, 96, 22));
    EXPECT_FALSE(widget<PictureButton>(about(), "closeButton")->icon().isNull());
    // Top-left corners of the text labels. Captions sit at x 143 and their values at x 255, one
    // row every 15 pixels from y 62 to 107.
    struct Place
    {
        QLabel *label;
        QPoint topLeft;
    } places[] = {
        {widget<QLabel>(about(), "productLabel"), {143, 24}},
        {widget<QLabel>(about(), "descriptionLabel"), {143, 39}},
        {widget<QLabel>(about(), "codeCaption"), {143, 62}},
        {widget<QLabel>(about(), "codeLabel"), {255, 62}},
        {widget<QLabel>(about(), "versionCaption"), {143, 77}},
        {widget<QLabel>(about(), "versionLabel"), {255, 77}},
        {widget<QLabel>(about(), "documentCaption"), {143, 92}},
        {widget<QLabel>(about(), "documentLabel"), {255, 92}},
        {widget<QLabel>(about(), "languageVersionCaption"), {143, 107}},
        {widget<QLabel>(about(), "languageVersionLabel"), {255, 107}},
        {widget<QLabel>(about(), "vendorLink"), {323, 141}},
    };
    for (const Place &place : places)
        EXPECT_EQ(place.label->pos(), place.topLeft) << place.label->text().toStdString();
    // Neither the vendor link nor the description may reach past the dialog's right edge.
    EXPECT_LE(widget<QLabel>(about(), "vendorLink")->geometry().right(), about().width());
    EXPECT_LE(widget<QLabel>(about(), "descriptionLabel")->geometry().right(), about().width());

    EXPECT_TRUE(widget<QLabel>(about(), "productLabel")->font().bold());
    EXPECT_EQ(widget<QLabel>(about(), "productLabel")->font().pixelSize(), 13);
    EXPECT_TRUE(widget<QLabel>(about(), "vendorLink")->font().underline());
    EXPECT_EQ(widget<QLabel>(about(), "vendorLink")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(widget<QLabel>(about(), "codeCaption")->palette().color(QPalette::WindowText), QColor(51, 51, 51));
    EXPECT_EQ(about().palette().color(QPalette::Window), QColor(248, 247, 237));

    // The close button must accept the dialog and hide it, not reject it.
    widget<PictureButton>(about(), "closeButton")->click();
    EXPECT_EQ(about().result(), QDialog::Accepted);
    EXPECT_FALSE(about().isVisible());
}

} // namespace
