/*
 * Checks the shared button look in two ways. Every named picture must exist as an SVG resource and
 * draw a visible shape at 24 by 24. A picture button's face must change colour under the pointer
 * and turn to the look's fixed pressed colour while held down.
 */
#include "app/Look.h"
#include "app/PictureButton.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ButtonPictures, EveryNamedPictureIsBuiltInAndDraws)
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
        // Counts pixels with any alpha above zero. At 24 by 24 there are 576 pixels, so more than
        // 24 must be drawn, and a blank or near-empty SVG fails.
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
    // grab() renders the widget as it is at that moment, so each call shows the state set just
    // before it.
    const QImage image = button.grab().toImage();
    // Samples x = 4 at half the height, near the left edge.
    return image.pixelColor(4, image.height() / 2);
}

TEST(ButtonLook, HighlightedUnderThePointerAndOrangeWhilePressed)
{
    QWidget window;
    Look::applyWindowLook(&window);
    window.resize(200, 100);
    PictureButton button(&window, 10, 10, 110, 28);
    button.setPicture(QStringLiteral("ok"));
    button.setText(QStringLiteral("OK"));
    window.show();

    const QColor resting = faceColour(button);
    // Sets the under-mouse attribute directly instead of moving a real pointer, so the hover state
    // does not depend on where the desktop cursor stands.
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QColor hovered = faceColour(button);
    button.setDown(true);
    const QColor pressed = faceColour(button);
    window.hide();

    EXPECT_NE(hovered, resting);
    EXPECT_EQ(pressed, QColor(255, 128, 0));
    EXPECT_EQ(Look::pressed(), QColor(255, 128, 0));
    EXPECT_TRUE(button.autoRaise());
}

} // namespace
