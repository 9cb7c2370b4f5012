/*
 * Builds the About dialog from absolutely placed widgets: a logo, a bold title, label pairs whose
 * right-hand values are filled each time the box opens, an address label and an OK button that
 * accepts. An event filter on the logo and the address label turns a left-button release into
 * opening the maker's home page through the prompts service.
 */
#include "app/UAbout.h"

#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/ProgramState.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>

namespace {
QColor aboutTextColour()
{
    return QColor(51, 51, 51);
}
} // namespace

TFAbout::TFAbout(ProgramState &state, Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services)
{
    Look::applyWindowLook(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, aboutTextColour());
    // The dialog's palette is set before any label exists, so the labels created afterwards
    // inherit this dark grey. Label4 alone overrides it with blue.
    setPalette(palette);

    Image2 = new QLabel(this);
    Image2->setGeometry(32, 24, 96, 96);
    Image2->setScaledContents(true);
    Image2->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(96, 96));
    Image2->setCursor(Qt::PointingHandCursor);
    // QLabel emits no click signal, so the dialog's eventFilter watches the logo and Label4 for
    // releases.
    Image2->installEventFilter(this);

    Label1 = createLabel(143, 24, QStringLiteral("Software Tarsido "));
    QFont titleFont = Look::boldFont();
    titleFont.setPixelSize(13);
    Label1->setFont(titleFont);
    Look::setLabelText(Label1, Label1->text());
    Label2 = createLabel(143, 39);
    Label6 = createLabel(143, 62, QStringLiteral("Software Code : "));
    Label9 = createLabel(255, 62);
    Label3 = createLabel(143, 77, QStringLiteral("Version :"));
    Label10 = createLabel(255, 77);
    Label8 = createLabel(143, 92, QStringLiteral("Document Code :"));
    Label12 = createLabel(255, 92);
    Label5 = createLabel(143, 107, QStringLiteral("Language Ver :"));
    Label7 = createLabel(255, 107);

    Label4 = createLabel(323, 141, Product::MakerHost);
    QFont linkFont = Look::baseFont();
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    QPalette linkPalette = Label4->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label4->setPalette(linkPalette);
    Look::setLabelText(Label4, Label4->text());
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->installEventFilter(this);

    LbButton1 = new PictureButton(this, 32, 132, 96, 22);
    LbButton1->setIconSize(QSize(16, 16));
    LbButton1->setPicture(QStringLiteral("ok"));
    LbButton1->setText(QStringLiteral("OK"));
    connect(LbButton1, &QToolButton::clicked, this, &QDialog::accept);

    setFixedSize(ClientWidth, ClientHeight);
}

QLabel *TFAbout::createLabel(int left, int top, const QString &text)
{
    auto *label = new QLabel(this);
    label->move(left, top);
    Look::setLabelText(label, text);
    return label;
}

void TFAbout::showEvent(QShowEvent *event)
{
    // The values are refreshed on every show the program asks for, so a language file loaded later
    // shows its own version here.
    if (!event->spontaneous()) {
        FormShow();
        Look::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TFAbout::FormShow()
{
    Look::setLabelText(Label2, Product::Description);
    Look::setLabelText(Label9, Product::Code);
    Look::setLabelText(Label10, Product::Version);
    Look::setLabelText(Label12, Product::ManualCode);
    Look::setLabelText(Label7, m_state.catalog.languageFileVersion());
    // The box is held at 435 by 162 again after the value labels change their texts.
    setFixedSize(ClientWidth, ClientHeight);
}

bool TFAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release counts. Presses and other buttons pass on to QDialog.
    if ((watched == Label4 || watched == Image2) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label4Click();
        // Returning true ends the event here, so the label does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFAbout::Label4Click()
{
    m_services.prompts.openUrl(Product::makerHomePageUrl());
}
