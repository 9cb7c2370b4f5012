/*
 * Supplies the colours, fonts and header labels the windows are built from. applyWindowLook paints
 * a window's background and sets its base font, centreOnScreen places it, and the product code and
 * subtitle labels share one grey-text helper, differing only in font and object name.
 */
#include "gui/widgets/Look.h"

#include "core/program/Product.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace Look {

QColor background()
{
    return QColor(248, 247, 237);
}

QColor headerGrey()
{
    return QColor(128, 128, 128);
}

QColor pressed()
{
    return QColor(255, 128, 0);
}

QFont baseFont()
{
    QFont font;
    // The second family is used where the first is not installed.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    // Pixel size rather than point size, so the text height matches the fixed pixel layouts of the
    // windows.
    font.setPixelSize(11);
    return font;
}

QFont codeFont()
{
    QFont font = baseFont();
    font.setPixelSize(32);
    return font;
}

QFont boldFont()
{
    QFont font = baseFont();
    font.setBold(true);
    return font;
}

void applyWindowLook(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background());
    window->setPalette(palette);
    // Without auto-fill the palette's Window colour is not painted behind the widget.
    window->setAutoFillBackground(true);
    window->setFont(baseFont());
}

void centreOnScreen(QWidget *window)
{
    // Falls back to the primary screen while the window has none; with no screen at all the window
    // stays where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

namespace {
QLabel *createGreyLabel(QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText colour.
    palette.setColor(QPalette::WindowText, headerGrey());
    label->setPalette(palette);
    return label;
}
} // namespace

QLabel *createCodeLabel(QWidget *parent)
{
    QLabel *label = createGreyLabel(parent, codeFont());
    label->setObjectName(QStringLiteral("productCodeLabel"));
    label->setText(Product::Code);
    // The labels are placed with move(), not layouts, so they must size themselves to the text.
    label->adjustSize();
    return label;
}

QLabel *createSubtitleLabel(QWidget *parent)
{
    QLabel *label = createGreyLabel(parent, boldFont());
    label->setObjectName(QStringLiteral("subtitleLabel"));
    return label;
}

} // namespace Look

void Look::setLabelText(QLabel *label, const QString &text)
{
    // Names typed by the user and texts of language files are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->adjustSize();
}
