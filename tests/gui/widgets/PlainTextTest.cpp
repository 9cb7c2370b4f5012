/*
 * Checks that user-supplied text containing markup is shown as literal characters.
 * PlainText::asMarkup escapes text into HTML that renders back to the original. Message boxes are
 * built with plain-text format. A global tool-tip hook makes widget, item and header tool tips
 * show their text literally. shownText renders markup through QTextDocument so each check compares
 * what a reader would see.
 */
#include "gui/widgets/PlainText.h"
#include "gui/widgets/MessageBoxPrompts.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Texts a language file or a folder name may hold that a rich-text renderer would turn into
// headings, struck-through text, links or pictures.
const QString MarkupLike[] = {
    QStringLiteral("<h1>Big<s>Plant"),
    QStringLiteral("<b style=\"color:red\">Error</b> <a href=\"file:///etc\">here</a>"),
    QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\"> &amp; &lt;"),
    QStringLiteral("two\nlines  and   blanks"),
};

// Renders `markup` as rich text and returns the visible characters.
QString shownText(const QString &markup)
{
    QTextDocument document;
    document.setHtml(markup);
    return document.toPlainText();
}

// The escaped form must still count as rich text for Qt::mightBeRichText, so Qt renders it as
// markup. It must then show exactly the original, including the newline and repeated blanks. An
// empty text stays empty.
TEST(PlainTextTest, MarkupShowsAsTheTextItself)
{
    for (const QString &text : MarkupLike) {
        const QString markup = PlainText::asMarkup(text);
        EXPECT_TRUE(Qt::mightBeRichText(markup)) << markup.toStdString();
        EXPECT_EQ(shownText(markup), text) << markup.toStdString();
    }
    EXPECT_EQ(PlainText::asMarkup(QString()), QString());
}

TEST(PlainTextTest, MessageBoxesShowPlainText)
{
    for (const QString &text : MarkupLike) {
        const auto box = MessageBoxPrompts::createBox(QMessageBox::Critical, text, QMessageBox::Ok);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), text);
    }
    // A question box with Yes and No buttons gets the plain-text format as well.
    const auto question =
        MessageBoxPrompts::createBox(QMessageBox::Question, MarkupLike[0], QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question->textFormat(), Qt::PlainText);
}

// Sends a tool-tip request at `position` synchronously, the same event Qt sends when the pointer
// rests on a widget.
void sendToolTipEvent(QWidget *widget, const QPoint &position)
{
    QHelpEvent event(QEvent::ToolTip, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
}

TEST(PlainTextTest, WidgetItemAndHeaderToolTipsShowAsPlainText)
{
    // Installing the hook a second time must be harmless.
    PlainText::showAllToolTipsAsPlainText();
    PlainText::showAllToolTipsAsPlainText(); // a second call must not show each tip twice over

    QWidget window;
    window.resize(400, 300);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(0, 0, 100, 20);
    edit->setToolTip(MarkupLike[0]);
    QStandardItemModel model(2, 2);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("cell")));
    model.item(0, 0)->setToolTip(MarkupLike[1]);
    model.setHeaderData(0, Qt::Horizontal, MarkupLike[2], Qt::ToolTipRole);
    auto *view = new QTableView(&window);
    view->setGeometry(0, 40, 380, 250);
    view->setModel(&model);
    window.show();
    // Processing events lays out the view, so the cell rectangle and header section position used
    // below are valid.
    QApplication::processEvents();

    sendToolTipEvent(edit, QPoint(5, 5));
    // QToolTip::text() is the tip actually on display, rendered here to compare with the raw text.
    EXPECT_EQ(shownText(QToolTip::text()), MarkupLike[0]);
    EXPECT_EQ(edit->toolTip(), MarkupLike[0]); // the widget keeps its own text

    sendToolTipEvent(view->viewport(), view->visualRect(model.index(0, 0)).center());
    EXPECT_EQ(shownText(QToolTip::text()), MarkupLike[1]);

    QHeaderView *header = view->horizontalHeader();
    // Header tips come from headerData with ToolTipRole and are asked for through the header's own
    // viewport.
    sendToolTipEvent(header->viewport(), QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(shownText(QToolTip::text()), MarkupLike[2]);
    // Hides the tip so it does not outlive this test.
    QToolTip::hideText();
}

} // namespace
