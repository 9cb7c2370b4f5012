#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// The look every window of the program shares.
namespace Look {

QColor background(); // 248, 247, 237
QColor headerGrey();
QColor pressed(); // 255, 128, 0
QFont baseFont(); // Verdana, 11 pixels high, DejaVu Sans where Verdana is missing
QFont codeFont(); // the large product code of the headers
QFont boldFont();

// Background, font and fixed client size of a window.
void applyWindowLook(QWidget *window);

// Every window of the program opens in the middle of the screen, whichever window opened it.
void centreOnScreen(QWidget *window);

// The product code in large grey letters and the bold grey subtitle of a window's header.
QLabel *createCodeLabel(QWidget *parent);
QLabel *createSubtitleLabel(QWidget *parent);

} // namespace Look

namespace Look {
// Labels size themselves to their text, as the windows' layouts expect.
void setLabelText(QLabel *label, const QString &text);
} // namespace Look
