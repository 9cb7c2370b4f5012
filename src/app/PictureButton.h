#pragma once

#include <QToolButton>

// A flat button with its picture left of the caption, highlighted under the pointer and orange
// while pressed. Hints are tool tips.
class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    PictureButton(QWidget *parent, int left, int top, int width, int height);
    void setHint(const QString &hint) { setToolTip(hint); }
    // One of the program's pictures, ":/icons/<name>.svg".
    void setPicture(const QString &name);
};
