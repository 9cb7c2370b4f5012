#include "gui/AppHarness.h"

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
    QStringList fixedTexts()
    {
        QStringList texts;
        for (QLabel *label :
             {about().m_productLabel, about().m_descriptionLabel, about().m_codeCaption, about().m_codeLabel,
              about().m_versionCaption, about().m_versionLabel, about().m_documentCaption, about().m_documentLabel,
              about().m_languageVersionCaption, about().m_vendorLink})
            texts.append(label->text());
        texts.append(about().m_closeButton->text());
        return texts;
    }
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

TEST_F(AboutDialogTest, FixedTextsAndNoVersionWithoutALanguageFile)
{
    showAfresh();
    EXPECT_EQ(fixedTexts(), (QStringList{"Software Tarsido ", "PROFIBUS Slave / SNMP Manager - Converter",
                                         "Software Code : ", "SW40213", "Version :", "1.000",
                                         "Document Code :", "MN40213", "Language Ver :", Product::MakerHost, "OK"}));
    EXPECT_EQ(about().m_languageVersionLabel->text(), "NO VER.");
}

TEST_F(AboutDialogTest, ShowsTheVersionOfTheLanguageLoadedLastAndNothingElseChanges)
{
    showAfresh();
    const QStringList english = fixedTexts();

    loadLanguage("//version 2.1\r\n//VERSION 3\r\nSTR 12 = Information (de)\r\nSTR 28 = Gut\r\n");
    EXPECT_EQ(about().m_languageVersionLabel->text(), "NO VER."); // until the next showing
    showAfresh();
    EXPECT_EQ(about().m_languageVersionLabel->text(), "2.1");
    EXPECT_EQ(about().m_languageVersionLabel->size(), about().m_languageVersionLabel->sizeHint());
    EXPECT_EQ(fixedTexts(), english);

    loadLanguage("STR 12 = ohne Version\r\n");
    showAfresh();
    EXPECT_EQ(about().m_languageVersionLabel->text(), "NO VER.");
}

TEST_F(AboutDialogTest, LogoAndAddressOpenTheMakersHomePage)
{
    showAfresh();
    program.prompts.expect(Kind::OpenUrl).expect(Kind::OpenUrl);
    for (QLabel *target : {about().m_logo, about().m_vendorLink}) {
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

TEST_F(AboutDialogTest, LayoutAndLook)
{
    showAfresh();
    EXPECT_EQ(about().size(), QSize(435, 162));
    EXPECT_EQ(about().minimumSize(), about().maximumSize());
    EXPECT_EQ(about().m_logo->geometry(), QRect(32, 24, 96, 96));
    EXPECT_TRUE(about().m_logo->hasScaledContents());
    EXPECT_FALSE(about().m_logo->pixmap().isNull());
    EXPECT_EQ(about().m_closeButton->geometry(), QRect(32, 132, 96, 22));
    EXPECT_FALSE(about().m_closeButton->icon().isNull());
    struct Place
    {
        QLabel *label;
        QPoint topLeft;
    } places[] = {
        {about().m_productLabel, {143, 24}},
        {about().m_descriptionLabel, {143, 39}},
        {about().m_codeCaption, {143, 62}},
        {about().m_codeLabel, {255, 62}},
        {about().m_versionCaption, {143, 77}},
        {about().m_versionLabel, {255, 77}},
        {about().m_documentCaption, {143, 92}},
        {about().m_documentLabel, {255, 92}},
        {about().m_languageVersionCaption, {143, 107}},
        {about().m_languageVersionLabel, {255, 107}},
        {about().m_vendorLink, {323, 141}},
    };
    for (const Place &place : places)
        EXPECT_EQ(place.label->pos(), place.topLeft) << place.label->text().toStdString();
    EXPECT_LE(about().m_vendorLink->geometry().right(), about().width());
    EXPECT_LE(about().m_descriptionLabel->geometry().right(), about().width());

    EXPECT_TRUE(about().m_productLabel->font().bold());
    EXPECT_EQ(about().m_productLabel->font().pixelSize(), 13);
    EXPECT_TRUE(about().m_vendorLink->font().underline());
    EXPECT_EQ(about().m_vendorLink->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(about().m_codeCaption->palette().color(QPalette::WindowText), QColor(51, 51, 51));
    EXPECT_EQ(about().palette().color(QPalette::Window), QColor(248, 247, 237));

    about().m_closeButton->click();
    EXPECT_EQ(about().result(), QDialog::Accepted);
    EXPECT_FALSE(about().isVisible());
}

} // namespace
