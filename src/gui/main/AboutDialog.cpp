/*
 * Shows the product's name, codes and version and the loaded language file's version, with a logo
 * and a link that both open the maker's home page. The constructor lays out labels at fixed
 * places; each show the program starts fills the value labels and centres the window, and an event
 * filter turns left clicks on the logo or the link into openVendorSite.
 */
#include "gui/main/AboutDialog.h"

#include "core/program/Product.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>

namespace {
QColor aboutTextColour()
{
    // A fixed dark grey, set into the dialog's palette for all its window text.
    return QColor(51, 51, 51);
}
} // namespace

AboutDialog::AboutDialog(ProgramState &state, Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(state), m_services(services)
{
    Look::applyWindowLook(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, aboutTextColour());
    setPalette(palette);

    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setGeometry(32, 24, 96, 96);
    m_logo->setScaledContents(true);
    m_logo->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(96, 96));
    m_logo->setCursor(Qt::PointingHandCursor);
    m_logo->installEventFilter(this);

    m_productLabel = createLabel("productLabel", 143, 24, QStringLiteral("Software Tarsido "));

    QFont titleFont = Look::boldFont();
    titleFont.setPixelSize(13);
    m_productLabel->setFont(titleFont);
    // The text is set again through Look now that the bold 13-pixel font is in place.
    Look::setLabelText(m_productLabel, m_productLabel->text());
    m_descriptionLabel = createLabel("descriptionLabel", 143, 39);
    m_codeCaption = createLabel("codeCaption", 143, 62, QStringLiteral("Software Code : "));
    m_codeLabel = createLabel("codeLabel", 255, 62);
    m_versionCaption = createLabel("versionCaption", 143, 77, QStringLiteral("Version :"));
    m_versionLabel = createLabel("versionLabel", 255, 77);
    m_documentCaption = createLabel("documentCaption", 143, 92, QStringLiteral("Document Code :"));
    m_documentLabel = createLabel("documentLabel", 255, 92);
    m_languageVersionCaption = createLabel("languageVersionCaption", 143, 107, QStringLiteral("Language Ver :"));
    m_languageVersionLabel = createLabel("languageVersionLabel", 255, 107);

    // The link shows the maker's host name, drawn underlined and blue below, like a web link.
    m_vendorLink = createLabel("vendorLink", 323, 141, Product::MakerHost);

    QFont linkFont = Look::baseFont();
    linkFont.setUnderline(true);
    m_vendorLink->setFont(linkFont);
    QPalette linkPalette = m_vendorLink->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_vendorLink->setPalette(linkPalette);
    Look::setLabelText(m_vendorLink, m_vendorLink->text());
    m_vendorLink->setCursor(Qt::PointingHandCursor);
    m_vendorLink->installEventFilter(this);

    m_closeButton = new PictureButton(this, 32, 132, 96, 22);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setIconSize(QSize(16, 16));
    m_closeButton->setPicture(QStringLiteral("ok"));
    m_closeButton->setText(QStringLiteral("OK"));
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::accept);

    // The size is fixed, matching the absolute positions of the labels above.
    setFixedSize(ClientWidth, ClientHeight);
}

QLabel *AboutDialog::createLabel(const char *name, int left, int top, const QString &text)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    Look::setLabelText(label, text);
    return label;
}

void AboutDialog::showEvent(QShowEvent *event)
{
    // Values are read at every show the program starts, so the language version follows a language
    // loaded since the last showing; centring follows once the texts are set, before the base
    // handler shows the window.
    if (!event->spontaneous()) {
        prepareToShow();
        Look::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void AboutDialog::prepareToShow()
{
    Look::setLabelText(m_descriptionLabel, Product::Description);
    Look::setLabelText(m_codeLabel, Product::Code);
    Look::setLabelText(m_versionLabel, Product::Version);
    Look::setLabelText(m_documentLabel, Product::ManualCode);
    Look::setLabelText(m_languageVersionLabel, m_state.catalog.languageFileVersion());
    // The size is fixed again after the new texts are set.
    setFixedSize(ClientWidth, ClientHeight);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Logo and link act the same; the release is consumed so nothing else handles it.
    if ((watched == m_vendorLink || watched == m_logo) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openVendorSite();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::openVendorSite()
{
    m_services.prompts.openUrl(Product::makerHomePageUrl());
}
