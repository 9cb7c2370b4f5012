/*
 * Lets the user pick a language from pages of flags read from the language folder, switch internet
 * access and the update check, and set two table behaviours. edit copies the settings in and runs
 * the dialog; each show the program starts resets the controls from them in prepareToShow, and
 * confirm writes the controls back before accept, so edit returns new settings only after OK.
 * Picking a language loads it into the shared catalog at once and emits languageChanged, while the
 * stored language name changes only through confirm. The four check boxes share one toggled
 * handler that keeps the update controls enabled only while the boxes they depend on are checked.
 */
#include "gui/lang/OptionsDialog.h"
#include "core/lang/Msg.h"

#include "core/common/Errors.h"
#include "core/lang/VersionCheck.h"
#include "core/program/Product.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"
#include "core/seams/Services.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/PictureButton.h"

#include <QBitmap>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QTabWidget>

namespace {

// Side of the square each flag slot takes; larger pictures are shrunk to fit it, smaller ones keep
// their own size.
constexpr int FlagSize = 48;

// A flag picture as the slot shows it, or a null pixmap when the file is missing or is not a
// bitmap that can be read. The colour of the bottom-left pixel is the background and is left out.
QPixmap loadFlag(const QString &path)
{
    QImage image;
    // A path that is no file, a file that cannot be read as BMP, or an empty image all give the
    // null pixmap the callers check for.
    if (!QFileInfo(path).isFile() || !image.load(path, "BMP") || image.isNull())
        return {};
    // Only oversized pictures are scaled, keeping proportions: a 96 by 64 bitmap becomes 48 by 32,
    // while a 32 by 32 one stays as it is.
    if (image.width() > FlagSize || image.height() > FlagSize)
        image = image.scaled(FlagSize, FlagSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    // The pixel is read from the possibly scaled image, so the mask colour matches what the pixmap
    // holds; every pixel of that colour turns transparent.
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
    return pixmap;
}

// Makes a PictureButton at a fixed place with the resource icon of the given name, e.g. "ok" loads
// :/icons/ok.svg.
PictureButton *createButton(const char *name, QWidget *parent, int left, int top, int width, int height,
                            const char *icon)
{
    auto *button = new PictureButton(parent, left, top, width, height);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QString::fromLatin1(":/icons/%1.svg").arg(QLatin1String(icon))));
    return button;
}

// Check boxes get their text and size later, in retranslate.
QCheckBox *createCheckBox(const char *name, QWidget *parent, int left, int top)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->move(left, top);
    return box;
}

} // namespace

OptionsDialog::OptionsDialog(ProgramState &state, Services &services, QWidget *parent)
    : TitledDialog(state, services, parent), m_settings(state.settings)
{
    setClientSize(509, 373);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setGeometry(8, 75, 493, 252);
    // The pages have no parent until addTab hands them to the tab widget.
    m_languageTab = new QWidget;
    m_languageTab->setObjectName(QStringLiteral("languageTab"));
    m_connectionTab = new QWidget;
    m_connectionTab->setObjectName(QStringLiteral("connectionTab"));
    m_settingsTab = new QWidget;
    m_settingsTab->setObjectName(QStringLiteral("settingsTab"));
    m_tabs->addTab(m_languageTab, QString());
    m_tabs->addTab(m_connectionTab, QString());
    // The order of these calls sets tab indices 0 to 2, which retranslate uses for the tab texts.
    m_tabs->addTab(m_settingsTab, QString());
    // layOutSettingsTab also wires the two boxes of the connection tab, so it must run after
    // layOutConnectionTab.
    layOutLanguageTab();
    layOutConnectionTab();
    layOutSettingsTab();

    // Wide enough for "Cancel" in every shipped language.
    m_okButton = createButton("okButton", m_buttonBar, 293, 6, 102, 28, "ok");
    m_cancelButton = createButton("cancelButton", m_buttonBar, 401, 6, 102, 28, "cancel");
    // OK goes through confirm so the controls are copied into m_settings before the dialog closes;
    // Cancel rejects and edit then returns nothing.
    connect(m_okButton, &QToolButton::clicked, this, &OptionsDialog::confirm);
    connect(m_cancelButton, &QToolButton::clicked, this, &QDialog::reject);

    Look::setLabelText(m_productCodeLabel, Product::Code);
    // retranslate needs every control created above, since it sets all their texts.
    retranslate();
}

void OptionsDialog::layOutLanguageTab()
{
    m_chooseLanguageLabel = new QLabel(m_languageTab);
    m_chooseLanguageLabel->setObjectName(QStringLiteral("chooseLanguageLabel"));
    m_chooseLanguageLabel->move(16, 12);
    // The first three slots form the left column and the rest the right, each at top 38 + (k % 3)
    // * 54: slot 4 lands at 252, 92.
    for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
        const int left = k < 3 ? 24 : 252;
        const int top = 38 + (k % 3) * 54;
        m_flagLabels[k] = new QLabel(m_languageTab);
        m_flagLabels[k]->setObjectName(QStringLiteral("flagLabel%1").arg(k + 1));
        m_flagLabels[k]->setGeometry(left, top, FlagSize, FlagSize);
        m_flagLabels[k]->setAlignment(Qt::AlignCenter);
        m_flagLabels[k]->setAttribute(Qt::WA_TranslucentBackground);
        m_languageNameLabels[k] = new QLabel(m_languageTab);
        m_languageNameLabels[k]->setObjectName(QStringLiteral("languageNameLabel%1").arg(k + 1));
        // The name sits 10 pixels right of its flag and 17 pixels below the flag's top.
        m_languageNameLabels[k]->move(left + FlagSize + 10, top + 17);
        for (QLabel *control : {m_flagLabels[k], m_languageNameLabels[k]}) {
            control->setCursor(Qt::PointingHandCursor);
            // Flag and name both report to eventFilter, so a click on either picks the language of
            // that slot.
            control->installEventFilter(this);
        }
    }
    m_languagePageLabel = new QLabel(m_languageTab);
    m_languagePageLabel->setObjectName(QStringLiteral("languagePageLabel"));
    m_languagePageLabel->move(16, 206);
    m_previousButton = createButton("previousButton", m_languageTab, 290, 198, 90, 28, "previous");
    m_nextButton = createButton("nextButton", m_languageTab, 386, 198, 90, 28, "next");
    connect(m_previousButton, &QToolButton::clicked, this, &OptionsDialog::showPreviousLanguagePage);
    connect(m_nextButton, &QToolButton::clicked, this, &OptionsDialog::showNextLanguagePage);
}

void OptionsDialog::layOutConnectionTab()
{
    m_internetCheck = createCheckBox("internetCheck", m_connectionTab, 16, 16);
    m_updateCheck = createCheckBox("updateCheck", m_connectionTab, 40, 42);
    // Wide enough for the caption in every shipped language; longer ones are cut.
    m_checkUpdateButton = createButton("checkUpdateButton", m_connectionTab, 40, 76, 280, 32, "update");
    m_checkUpdateLink = new QLabel(m_connectionTab);
    m_checkUpdateLink->setObjectName(QStringLiteral("checkUpdateLink"));
    m_checkUpdateLink->move(40, 120);
    m_checkUpdateLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_checkUpdateLink->setOpenExternalLinks(false);
    m_checkUpdateLink->hide();
    connect(m_checkUpdateLink, &QLabel::linkActivated, this, &OptionsDialog::openCheckUpdateLink);
    connect(m_checkUpdateButton, &QToolButton::clicked, this, &OptionsDialog::checkForUpdateNow);
}

void OptionsDialog::layOutSettingsTab()
{
    m_jumpFieldTablesCheck = createCheckBox("jumpFieldTablesCheck", m_settingsTab, 16, 16);
    m_autoSizeCheck = createCheckBox("autoSizeCheck", m_settingsTab, 16, 42);
    // One handler for all four boxes, run on every change, also one made by the program.
    for (QCheckBox *box : {m_internetCheck, m_updateCheck, m_jumpFieldTablesCheck, m_autoSizeCheck})
        connect(box, &QCheckBox::toggled, this, &OptionsDialog::internetToggled);
}

void OptionsDialog::retranslate()
{
    setWindowTitle(text(Msg::OptionsTitle));
    Look::setLabelText(m_subtitleLabel, text(Msg::OptionsSubtitle));
    m_tabs->setTabText(0, text(Msg::LanguageTab));
    m_tabs->setTabText(1, text(Msg::ConnectionTab));
    m_tabs->setTabText(2, text(Msg::SettingsTab));
    Look::setLabelText(m_chooseLanguageLabel, text(Msg::SelectedLanguage));
    // Shows page 1 of 1 until showLanguagePage writes the real numbers.
    Look::setLabelText(m_languagePageLabel, text(Msg::LanguagePage) + QLatin1Char('1') +
                                                text(Msg::LanguagePageSeparator) + QLatin1Char('1'));
    m_previousButton->setText(text(Msg::LanguagePrevious));
    m_nextButton->setText(text(Msg::LanguageNext));
    m_internetCheck->setText(text(Msg::EnableInternetConnection));
    m_internetCheck->adjustSize();
    m_updateCheck->setText(text(Msg::CheckUpdateAtStart));
    m_updateCheck->adjustSize();
    m_checkUpdateButton->setText(text(Msg::CheckAvailableUpdate));
    m_okButton->setText(text(Msg::OptionsOk));
    m_cancelButton->setText(text(Msg::OptionsCancel));
    m_jumpFieldTablesCheck->setText(text(Msg::EnterJumpsToNextField));
    m_jumpFieldTablesCheck->adjustSize();
    m_autoSizeCheck->setText(text(Msg::AutoSizeColumns));
    m_autoSizeCheck->adjustSize();
}

void OptionsDialog::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    // Only a show the program starts resets the controls; a spontaneous one, such as the window
    // system restoring the window, keeps what the user changed.
    if (!event->spontaneous())
        prepareToShow();
}

void OptionsDialog::prepareToShow()
{
    // The language shown as in use starts from the settings handed to edit, not from the catalog.
    m_languageInUse = m_settings.languageName;
    fillLanguageList();
    // Runs before the boxes are set because setChecked emits toggled only on a change; when no box
    // changes, this call is what sets the enabled states.
    updateCheckBoxes();
    // A result from an earlier check is not carried into a new showing.
    m_checkUpdateLink->hide();
    m_tabs->setCurrentWidget(m_languageTab);
    m_internetCheck->setChecked(m_settings.internetEnabled);
    m_updateCheck->setChecked(m_settings.updateCheckEnabled);
    m_jumpFieldTablesCheck->setChecked(m_settings.jumpFieldTables);
    m_autoSizeCheck->setChecked(m_settings.autoSizeOnDoubleClick);
}

void OptionsDialog::fillLanguageList()
{
    m_languages = LanguageList::languageFiles(m_state.languageFolder());
    m_languagePage = 1;
    showLanguagePage(1);
}

void OptionsDialog::showLanguagePage(int pageNumber)
{
    const int count = int(m_languages.size());
    const int pages = LanguageList::pageCount(count);
    // The caption is rebuilt with the language in use, which retranslate leaves out.
    Look::setLabelText(m_chooseLanguageLabel, text(Msg::SelectedLanguage) + m_languageInUse);
    Look::setLabelText(m_languagePageLabel, text(Msg::LanguagePage) + QString::number(pageNumber) +
                                                text(Msg::LanguagePageSeparator) + QString::number(pages));
    // With one page both buttons are hidden; on the last of several only Previous shows.
    m_previousButton->setVisible(pageNumber != 1);
    m_nextButton->setVisible(pageNumber != pages);

    const int first = (pageNumber - 1) * LanguageList::SlotsPerPage;
    // With six slots a page, 14 languages give page 3 a first index of 12 and shown = 2, so slots
    // 2 to 5 are hidden; qBound keeps shown between 0 and the slot count.
    const int shown = qBound(0, count - first, LanguageList::SlotsPerPage);
    for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
        m_flagLabels[k]->setVisible(k < shown);
        m_languageNameLabels[k]->setVisible(k < shown);
        if (k < shown) {
            // The file entry is turned into the language name, which both the label and the flag
            // file name use.
            const QString name = LanguageList::languageName(m_languages[first + k]);
            Look::setLabelText(m_languageNameLabels[k], name);
            showFlag(k, name);
        }
    }
}

void OptionsDialog::showFlag(int slot, const QString &languageName)
{
    const QDir folder(m_state.languageFolder());
    QPixmap flag = loadFlag(folder.filePath(languageName + QStringLiteral(".bmp")));
    // A language without a readable flag of its own gets the default one.
    if (flag.isNull())
        flag = loadFlag(folder.filePath(QStringLiteral("DefaultFlag.bmp")));
    m_flagLabels[slot]->setPixmap(flag);
    // If neither bitmap loads, the flag label stays hidden while the name still shows.
    m_flagLabels[slot]->setVisible(!flag.isNull());
}

void OptionsDialog::showNextLanguagePage()
{
    // Steps forward only when another page exists, so a click on the last page just redraws it.
    if (LanguageList::pageCount(int(m_languages.size())) >= m_languagePage + 1)
        ++m_languagePage;
    showLanguagePage(m_languagePage);
}

void OptionsDialog::showPreviousLanguagePage()
{
    // Page 1 is the floor.
    if (m_languagePage >= 2)
        --m_languagePage;
    showLanguagePage(m_languagePage);
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A left-button release on any flag or name label picks that slot and is consumed; every other
    // event goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
            if (watched == m_flagLabels[k] || watched == m_languageNameLabels[k]) {
                chooseLanguage(k);
                return true;
            }
        }
    }
    return TitledDialog::eventFilter(watched, event);
}

void OptionsDialog::chooseLanguage(int slot)
{
    // The slot is mapped through the current page, so slot 1 on page 2 is index SlotsPerPage + 1;
    // an empty slot past the end of the list is ignored.
    const int index = (m_languagePage - 1) * LanguageList::SlotsPerPage + slot;
    if (slot < 0 || slot >= LanguageList::SlotsPerPage || index < 0 || index >= m_languages.size())
        return;
    const QString name = LanguageList::languageName(m_languages[index]);
    // "Do you want to change the Language from " ... " to " ... "?"
    if (!m_services.prompts.question(text(Msg::ChangeLanguageQuestion) + m_languageInUse + text(Msg::ChangeLanguageTo) +
                                     name + text(Msg::ChangeLanguageQuestionEnd)))
        return;
    // The language is loaded before the signal, so windows taking their texts again read the new
    // catalog; the settings keep the old name until confirm.
    loadLanguage(name);
    emit languageChanged();
    // The caption names whatever loadLanguage left in use, which after a failure is not the picked
    // name.
    Look::setLabelText(m_chooseLanguageLabel, text(Msg::SelectedLanguage) + m_languageInUse);
}

// Loads `name` into the catalog for this run only: the settings keep the stored language until OK.
void OptionsDialog::loadLanguage(const QString &name)
{
    try {
        // A file removed since the list was made leaves English loaded, and the name says so.
        m_languageInUse = m_state.catalog.loadLanguage(m_state.languageFolder(), name);
    } catch (const TarsidoError &error) {
        // A file that cannot be read changes nothing: the language in use is loaded again.
        try {
            m_languageInUse = m_state.catalog.loadLanguage(m_state.languageFolder(), m_languageInUse);
        } catch (const TarsidoError &) {
        }
        // Reached only when the picked file failed; the message names the language kept.
        m_services.prompts.failure(
            QStringLiteral("%1\nThe program keeps the language %2.").arg(error.text(), m_languageInUse));
    }
}

void OptionsDialog::internetToggled()
{
    // Runs for each of the four boxes, though only the two connection boxes bear on the enabled
    // states.
    updateCheckBoxes();
}

void OptionsDialog::updateCheckBoxes()
{
    // With internet off the update box is disabled, and so the check button too, even while the
    // update box stays checked.
    m_updateCheck->setEnabled(m_internetCheck->isChecked());
    m_checkUpdateButton->setEnabled(m_updateCheck->isEnabled() && m_updateCheck->isChecked());
}

void OptionsDialog::confirm()
{
    ProgramSettings &settings = m_settings;
    // A picked language reaches the settings only here, with OK.
    settings.languageName = m_languageInUse;
    settings.internetEnabled = m_internetCheck->isChecked();
    settings.updateCheckEnabled = m_updateCheck->isChecked();
    settings.jumpFieldTables = m_jumpFieldTablesCheck->isChecked();
    settings.autoSizeOnDoubleClick = m_autoSizeCheck->isChecked();
    accept();
}

std::optional<ProgramSettings> OptionsDialog::edit(const ProgramSettings &settings)
{
    // Set before exec so that prepareToShow, run from the show event, reads these settings into
    // the controls.
    m_settings = settings;
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Holds what confirm wrote before accepting.
    return m_settings;
}

bool OptionsDialog::checkVersion()
{
    return VersionCheck::checkVersion(m_services.httpGet);
}

void OptionsDialog::checkForUpdateNow()
{
    // The request holds the window for up to the client's time limit.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor lasts only as long as the check.
    const bool newer = checkVersion();
    QGuiApplication::restoreOverrideCursor();
    if (newer) {
        // Rich text lets the caption carry a link, which linkActivated passes to
        // openCheckUpdateLink.
        m_checkUpdateLink->setTextFormat(Qt::RichText);
        m_checkUpdateLink->setText(VersionCheck::downloadLinkCaption(text(Msg::OptionsNewVersionAvailable)));
    } else {
        m_checkUpdateLink->setTextFormat(Qt::PlainText);
        m_checkUpdateLink->setText(text(Msg::NoUpdateAvailable));
    }
    // The label was hidden until now and is sized to whichever text it got.
    m_checkUpdateLink->adjustSize();
    m_checkUpdateLink->show();
}

void OptionsDialog::openCheckUpdateLink(const QString &link)
{
    // Links reach the browser through the prompts service, since the label opens none itself.
    m_services.prompts.openUrl(link);
}
