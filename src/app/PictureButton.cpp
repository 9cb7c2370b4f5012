#include "app/PictureButton.h"

PictureButton::PictureButton(QWidget *parent, int left, int top, int width, int height) : QToolButton(parent)
{
    setGeometry(left, top, width, height);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize(QSize(24, 24));
    setStyleSheet(QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
                                 "QToolButton:hover { background: rgb(255, 236, 210); border-color: rgb(255, 170, 90); }"
                                 "QToolButton:focus { border-color: rgb(160, 160, 160); }"
                                 "QToolButton:pressed { background: rgb(255, 128, 0); }"));
}
