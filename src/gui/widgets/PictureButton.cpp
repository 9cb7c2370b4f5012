/*
 * Makes a QToolButton that is placed by absolute geometry and styled by a style sheet using Look's
 * pressed colour. Each setter, each resize and each font or style change runs fitCaption again, so
 * the shown caption and the tool tip always match the current width.
 */
#include "gui/widgets/PictureButton.h"

#include "gui/widgets/Look.h"

#include <QEvent>
#include <QIcon>

#include <algorithm>

PictureButton::PictureButton(QWidget *parent, int left, int top, int width, int height) : QToolButton(parent)
{
    setGeometry(left, top, width, height);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Focus by both Tab and click, so the :focus border below can appear.
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(24, 24));
    const QColor pressed = Look::pressed();
    setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
                       "QToolButton:hover { background: rgb(255, 236, 210); border-color: rgb(255, 170, 90); }"
                       "QToolButton:focus { border-color: rgb(160, 160, 160); }"
                       "QToolButton:pressed { background: %1; }")
            .arg(pressed.name()));
}

void PictureButton::setText(const QString &caption)
{
    m_caption = caption;
    fitCaption();
}

void PictureButton::setHint(const QString &hint)
{
    m_hint = hint;
    fitCaption();
}

void PictureButton::setPicture(const QString &name)
{
    setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
    fitCaption();
}

void PictureButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    fitCaption();
}

void PictureButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    // Both change the size hint or the font metrics that the fit depends on.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitCaption();
}

void PictureButton::fitCaption()
{
    // The button's size hint is what the style needs for picture, caption and frame, plus a blank
    // either side of the caption that nothing is drawn in.
    QToolButton::setText(m_caption);
    const QFontMetrics metrics = fontMetrics();
    const int blanks = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    // Pixels by which the button is too narrow. For example, sizeHint 180, blanks 8 and width 150
    // give an excess of 22.
    const int excess = sizeHint().width() - blanks - width();
    if (m_caption.isEmpty() || excess <= 0) {
        setToolTip(m_hint);
        return;
    }
    // A caption 120 wide then gets room 98. Clamped so elidedText is never given a negative width.
    const int room = std::max(0, metrics.horizontalAdvance(m_caption) - excess);
    QToolButton::setText(metrics.elidedText(m_caption, Qt::ElideRight, room));
    // The hint follows on the next line.
    setToolTip(m_hint.isEmpty() ? m_caption : m_caption + QLatin1Char('\n') + m_hint);
}
