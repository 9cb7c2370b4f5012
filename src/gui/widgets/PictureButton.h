#pragma once

#include <QToolButton>

// A flat button with its picture left of the caption, highlighted under the pointer and orange
// while pressed. Hints are tool tips. A caption wider than the button is cut with "…", and the
// whole caption then leads the tool tip, so a long translation never hides part of itself.
class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    PictureButton(QWidget *parent, int left, int top, int width, int height);
    // Takes the place of QToolButton::setText for every caller holding a PictureButton.
    void setText(const QString &caption);
    // The caption as given, whether or not it is shown whole.
    QString caption() const { return m_caption; }
    void setHint(const QString &hint);
    // One of the program's pictures, ":/icons/<name>.svg".
    void setPicture(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitCaption();

    QString m_caption;
    QString m_hint;
};
