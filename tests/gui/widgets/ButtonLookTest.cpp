/*
 * Checks PictureButton's appearance. Every picture name must be a built-in SVG resource that draws
 * something. A caption too wide for the button is cut short and moved into the tool tip. The
 * button face must change colour under the pointer and turn a fixed orange while pressed.
 */
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A picture passes only if it exists as ":/icons/<name>.svg" and its 24×24 rendering has more than
// 24 pixels with any opacity. An empty or nearly blank drawing fails.
TEST(ButtonPicturesTest, EveryNamedPictureIsBuiltInAndDraws)
{
    const char *names[] = {"info",      "options",  "close",   "new",        "open",       "parameters",
                           "snmp",      "gsd",      "update",  "ok",         "cancel",     "next",
                           "previous",  "ping",     "execute", "delete_row", "insert_row", "copy_row",
                           "paste_row", "collapse", "expand",  "logo"};
    for (const char *name : names) {
        const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        const QImage image = QIcon(path).pixmap(24, 24).toImage();
        ASSERT_FALSE(image.isNull()) << name;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(opaque, 24) << name << " draws next to nothing";
    }
}

// A point of the button's face that neither picture nor caption covers.
QColor faceColour(PictureButton &button)
{
    const QImage image = button.grab().toImage();
    return image.pixelColor(4, image.height() / 2);
}

// A caption too wide for its button is cut with "…" and leads the tool tip; once the button has
// room, the caption is whole again and the tool tip is the hint alone.
TEST(ButtonLookTest, ACaptionTooWideIsCutAndWholeInTheToolTip)
{
    // At 90 pixels wide the caption cannot fit. text() holds the cut form ending in "…", while
    // caption() keeps the whole string; the cut form minus its last character must be a prefix of
    // the caption.
    QWidget window;
    PictureButton button(&window, 0, 0, 90, 28);
    button.setPicture(QStringLiteral("cancel"));
    button.setHint(QStringLiteral("Leaves without saving"));
    const QString caption = QStringLiteral("Firmware-Aktualisierung ausführen");
    button.setText(caption);
    EXPECT_EQ(button.caption(), caption);
    EXPECT_TRUE(button.text().endsWith(QChar(0x2026))) << button.text().toStdString();
    EXPECT_TRUE(caption.startsWith(button.text().chopped(1)));
    EXPECT_EQ(button.toolTip(), caption + QStringLiteral("\nLeaves without saving"));
    // The size hint, less the width of two blanks, must fit within the button, so the shortened
    // text really fits.
    const int blanks = 2 * button.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    EXPECT_LE(button.sizeHint().width() - blanks, button.width());

    // A hidden button learns of a new size when it is shown.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // With WA_DontShowOnScreen the window counts as shown without appearing on screen, so the
    // resize below reaches the button and the caption is laid out again.
    window.show();
    button.resize(600, 28);
    EXPECT_EQ(button.text(), caption);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Leaves without saving"));

    // A caption that fits stays whole even at 90 pixels, and the tool tip stays the hint alone.
    button.setText(QStringLiteral("OK"));
    button.resize(90, 28);
    EXPECT_EQ(button.text(), QStringLiteral("OK"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Leaves without saving"));
}

TEST(ButtonLookTest, HighlightedUnderThePointerAndOrangeWhilePressed)
{
    QWidget window;
    Look::applyWindowLook(&window);
    window.resize(200, 100);
    PictureButton button(&window, 10, 10, 110, 28);
    button.setPicture(QStringLiteral("ok"));
    button.setText(QStringLiteral("OK"));
    window.show();

    const QColor resting = faceColour(button);
    // Setting WA_UnderMouse directly stands in for moving the pointer onto the button.
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QColor hovered = faceColour(button);
    button.setDown(true);
    const QColor pressed = faceColour(button);
    window.hide();

    EXPECT_NE(hovered, resting);
    // The pressed face must be exactly the colour that Look::pressed() returns.
    EXPECT_EQ(pressed, QColor(255, 128, 0));
    EXPECT_EQ(Look::pressed(), QColor(255, 128, 0));
    EXPECT_TRUE(button.autoRaise());
}

} // namespace
