#pragma once

#include <QString>

class QMessageBox;

// Catalog texts, names and paths come from files and users, and a tooltip or message box renders
// anything that merely looks like markup as markup. Every window shows such texts through here.
namespace PlainText {

// A text for a place that takes markup, written so that it shows exactly as the plain text.
// Blanks and line breaks are kept; the empty text stays empty, so no empty tip appears.
QString asMarkup(const QString &text);

// From then on every tooltip of the application, a widget's own or an item view's and header's
// from their model, shows as plain text. Windows keep setting plain tooltips as usual; none can
// forget it. Calling it again does nothing.
void showAllToolTipsAsPlainText();

void setMessage(QMessageBox &box, const QString &text);

} // namespace PlainText
