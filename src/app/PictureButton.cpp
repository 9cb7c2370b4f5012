/*
 * Makes the program's flat picture buttons. The constructor fixes the geometry, strong focus, a
 * 24-pixel icon and a style sheet whose pressed colour comes from Look. setPicture loads an SVG
 * icon from the program's resources by its name.
 */
#include "app/PictureButton.h"

#include "app/Look.h"

#include <QIcon>

PictureButton::PictureButton(QWidget *parent, int left, int top, int width, int height) : QToolButton(parent)
{
    setGeometry(left, top, width, height);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(24, 24));
    const QColor pressed = Look::pressed();
    // %1 takes the colour's name() text, so the pressed background follows Look::pressed() and is
    // not fixed in the sheet.
    setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
                       "QToolButton:hover { background: rgb(255, 236, 210); border-color: rgb(255, 170, 90); }"
                       "QToolButton:focus { border-color: rgb(160, 160, 160); }"
                       "QToolButton:pressed { background: %1; }")
            .arg(pressed.name()));
}

void PictureButton::setPicture(const QString &name)
{
    setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}
