/*
 * Runs the software options dialog, which has three tabs: language, internet connection and update
 * check, and table behaviour. Each showing that comes from the program, rather than the window
 * system, reloads the controls from the settings and reads the language folder again, then pages
 * through its files in slots of a flag and a name. Clicking a slot asks first, then loads that
 * language into the catalog at once and has the windows retranslate. The settings themselves are
 * written only by OK, from Language_In_Use and the check boxes; Cancel just rejects.
 */
#include "lang/USoftOptions.h"

#include "app/AppWindows.h"
#include "app/Look.h"
#include "app/PictureButton.h"
#include "app/Product.h"
#include "app/ProgramState.h"
#include "common/Errors.h"
#include "lang/VersionCheck.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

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

// The side in pixels of the square each flag label takes. Larger bitmaps are scaled down to fit
// it; smaller ones are shown at their own size, centred.
constexpr int FlagSize = 48;

// A flag picture as the slot shows it, or a null pixmap when the file is missing or is not a
// bitmap that can be read. The colour of the bottom-left pixel is the background and is left out.
QPixmap loadFlag(const QString &path)
{
    QImage image;
    // The path is checked as a file first, so a folder or a missing path gives a null pixmap
    // without a load attempt. Only the BMP format is tried, whatever the extension is.
    if (!QFileInfo(path).isFile() || !image.load(path, "BMP") || image.isNull())
        return {};
    // The picture is scaled only when it is too big, and keeps its aspect ratio: a 96×64 bitmap
    // becomes 48×32, and a 32×32 one stays as it is.
    if (image.width() > FlagSize || image.height() > FlagSize)
        image = image.scaled(FlagSize, FlagSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Every pixel of the bottom-left colour becomes transparent, anywhere in the picture, not only
    // along the border.
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
    return pixmap;
}

PictureButton *createButton(QWidget *parent, int left, int top, int width, int height, const char *icon)
{
    auto *button = new PictureButton(parent, left, top, width, height);
    // The icon is an SVG resource found by name: "ok" gives :/icons/ok.svg.
    button->setIcon(QIcon(QString::fromLatin1(":/icons/%1.svg").arg(QLatin1String(icon))));
    return button;
}

QCheckBox *createCheckBox(QWidget *parent, int left, int top)
{
    auto *box = new QCheckBox(parent);
    box->move(left, top);
    return box;
}

} // namespace

TFSoftOptions::TFSoftOptions(ProgramState &state, Services &services, AppWindows &windows, QWidget *parent)
    : TitledDialog(state, services, parent), m_windows(windows)
{
    setClientSize(509, 373);

    PC_Options = new QTabWidget(this);
    PC_Options->setGeometry(8, 75, 493, 252);
    // The pages are created without a parent; addTab reparents them into the tab widget, which
    // then owns them.
    TS_Language = new QWidget;
    TS_Con_Options = new QWidget;
    TS_Soft_Settings = new QWidget;
    PC_Options->addTab(TS_Language, QString());
    PC_Options->addTab(TS_Con_Options, QString());
    PC_Options->addTab(TS_Soft_Settings, QString());
    layOutLanguageTab();
    layOutConnectionTab();
    layOutSettingsTab();

    // Wide enough for "Cancel" in every shipped language.
    Btn_OK = createButton(P_Button, 293, 6, 102, 28, "ok");
    Btn_Cancel = createButton(P_Button, 401, 6, 102, 28, "cancel");
    connect(Btn_OK, &QToolButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    connect(Btn_Cancel, &QToolButton::clicked, this, &QDialog::reject);

    Look::setLabelText(L_SW_Code, Product::Code);
    // The captions are set here and again by Set_Lang, an override, each time the language
    // changes.
    Set_Lang();
}

void TFSoftOptions::layOutLanguageTab()
{
    L_Sel_Lang = new QLabel(TS_Language);
    L_Sel_Lang->move(16, 12);
    for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
        // Slots 0 to 2 go in the left column and the rest in the right one, in rows 54 pixels
        // apart: slot 4 sits at left 252, top 38 + 1 × 54 = 92.
        const int left = k < 3 ? 24 : 252;
        const int top = 38 + (k % 3) * 54;
        I_L[k] = new QLabel(TS_Language);
        I_L[k]->setGeometry(left, top, FlagSize, FlagSize);
        I_L[k]->setAlignment(Qt::AlignCenter);
        // Translucent, so the parts the mask takes out of a flag show the tab behind them.
        I_L[k]->setAttribute(Qt::WA_TranslucentBackground);
        L_L[k] = new QLabel(TS_Language);
        L_L[k]->move(left + FlagSize + 10, top + 17);
        for (QLabel *control : {I_L[k], L_L[k]}) {
            control->setCursor(Qt::PointingHandCursor);
            // Clicks on the flag and on the name both go through eventFilter, which maps the label
            // back to its slot.
            control->installEventFilter(this);
        }
    }
    L_Page_Lang = new QLabel(TS_Language);
    L_Page_Lang->move(16, 206);
    Btn_Prev = createButton(TS_Language, 290, 198, 90, 28, "previous");
    Btn_Next = createButton(TS_Language, 386, 198, 90, 28, "next");
    // Both buttons share Btn_NextClick, which tells them apart by the pointer passed to it.
    connect(Btn_Prev, &QToolButton::clicked, this, [this] { Btn_NextClick(Btn_Prev); });
    connect(Btn_Next, &QToolButton::clicked, this, [this] { Btn_NextClick(Btn_Next); });
}

void TFSoftOptions::layOutConnectionTab()
{
    CB_En_Con = createCheckBox(TS_Con_Options, 16, 16);
    CB_Update = createCheckBox(TS_Con_Options, 40, 42);
    // Wide enough for the caption in every shipped language; longer ones are cut.
    Btn_Check_Update = createButton(TS_Con_Options, 40, 76, 280, 32, "update");
    LL_Check_Update = new QLabel(TS_Con_Options);
    LL_Check_Update->move(40, 120);
    LL_Check_Update->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label does not open links itself; linkActivated hands them to LL_Check_UpdateLinkClick,
    // which opens them through the prompts service.
    LL_Check_Update->setOpenExternalLinks(false);
    // Hidden until an update check has been run; FormShow hides it again at each showing.
    LL_Check_Update->hide();
    connect(LL_Check_Update, &QLabel::linkActivated, this, &TFSoftOptions::LL_Check_UpdateLinkClick);
    connect(Btn_Check_Update, &QToolButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
}

void TFSoftOptions::layOutSettingsTab()
{
    CB_Soft_Set_Jump_Table = createCheckBox(TS_Soft_Settings, 16, 16);
    CB_DoubleClick_Auto_Size = createCheckBox(TS_Soft_Settings, 16, 42);
    // One handler for all four boxes, run on every change, also one made by the program.
    for (QCheckBox *box : {CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size})
        connect(box, &QCheckBox::toggled, this, &TFSoftOptions::CB_En_ConClick);
}

void TFSoftOptions::Set_Lang()
{
    setWindowTitle(text(38));                 // "Software Options"
    Look::setLabelText(L_SW_Desc, text(39));  // "Software Options"
    PC_Options->setTabText(0, text(40));      // "Language"
    PC_Options->setTabText(1, text(41));      // "Connection Options"
    PC_Options->setTabText(2, text(104));     // "Software Settings"
    Look::setLabelText(L_Sel_Lang, text(42)); // "Selected Language : "
    // This page caption is only a start value; Update_Lang_Page writes the real page number and
    // page count.
    Look::setLabelText(L_Page_Lang, text(43) + QLatin1Char('1') + text(44) + QLatin1Char('1'));
    Btn_Prev->setText(text(45));  // "Previous"
    Btn_Next->setText(text(46));  // "Next"
    CB_En_Con->setText(text(47)); // "Enable Internet Connection"
    // adjustSize widens the box to fit the translated caption; without it a longer text would be
    // cut at the old width.
    CB_En_Con->adjustSize();
    CB_Update->setText(text(48)); // "Check Software Update at Start of Program"
    CB_Update->adjustSize();
    Btn_Check_Update->setText(text(49));        // "Check Available Update"
    Btn_OK->setText(text(50));                  // "OK"
    Btn_Cancel->setText(text(51));              // "Cancel"
    CB_Soft_Set_Jump_Table->setText(text(105)); // "Jump into next field in the tables by pressing the Enter Key"
    CB_Soft_Set_Jump_Table->adjustSize();
    CB_DoubleClick_Auto_Size->setText(text(106)); // "Enable Auto Size of Table Columns by Double Click"
    CB_DoubleClick_Auto_Size->adjustSize();
}

void TFSoftOptions::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    // Only showings sent by the program reload the controls. A show from the window system, such
    // as a restore from minimised, keeps the choices the user has not yet confirmed.
    if (!event->spontaneous())
        FormShow();
}

void TFSoftOptions::FormShow()
{
    // Starts from the stored name and then follows each language loaded while the dialog is open;
    // only OK copies it back into the settings.
    Language_In_Use = m_state.settings.LanguageName;
    Create_Lang_List();
    // Runs before the boxes are set because setChecked emits toggled only on a real change. When a
    // box changes, CB_En_ConClick runs Update_CheckBox again; when none changes, this call has
    // already left the enabled states right.
    Update_CheckBox();
    LL_Check_Update->hide();
    // Each showing opens on the Language tab, whichever tab was left in front before.
    PC_Options->setCurrentWidget(TS_Language);
    CB_En_Con->setChecked(m_state.settings.enable_internet);
    CB_Update->setChecked(m_state.settings.enable_update);
    CB_Soft_Set_Jump_Table->setChecked(m_state.settings.enable_jump_field_tables);
    CB_DoubleClick_Auto_Size->setChecked(m_state.settings.Double_Click_Auto_Size);
}

void TFSoftOptions::Create_Lang_List()
{
    // The list is read again at each showing, so language files added or removed in the meantime
    // appear or disappear.
    SL_Languages = LanguageList::languageFiles(m_state.LanguageFolder);
    Show_Page = 1;
    Update_Lang_Page(1);
}

void TFSoftOptions::Update_Lang_Page(int Num_Page)
{
    const int count = int(SL_Languages.size());
    const int pages = LanguageList::pageCount(count);
    Look::setLabelText(L_Sel_Lang, text(42) + Language_In_Use);
    Look::setLabelText(L_Page_Lang, text(43) + QString::number(Num_Page) + text(44) + QString::number(pages));
    // Previous is hidden on the first page and Next on the last one; with a single page both are
    // hidden.
    Btn_Prev->setVisible(Num_Page != 1);
    Btn_Next->setVisible(Num_Page != pages);

    // first is the list index of slot 0 on this page, and shown clamps what is left of the list.
    // With 6 slots per page, page 2 starts at index 6, and 8 files give qBound(0, 2, 6) = 2
    // visible slots.
    const int first = (Num_Page - 1) * LanguageList::SlotsPerPage;
    const int shown = qBound(0, count - first, LanguageList::SlotsPerPage);
    for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
        // Slots past the end of the list are hidden. showFlag may hide a picture again when no
        // flag can be loaded for it.
        I_L[k]->setVisible(k < shown);
        L_L[k]->setVisible(k < shown);
        if (k < shown) {
            const QString name = LanguageList::languageName(SL_Languages[first + k]);
            Look::setLabelText(L_L[k], name);
            showFlag(k, name);
        }
    }
}

void TFSoftOptions::showFlag(int slot, const QString &languageName)
{
    const QDir folder(m_state.LanguageFolder);
    // Tries <name>.bmp in the language folder first, then DefaultFlag.bmp. If neither loads, the
    // picture label is hidden and only the name shows.
    QPixmap flag = loadFlag(folder.filePath(languageName + QStringLiteral(".bmp")));
    if (flag.isNull())
        flag = loadFlag(folder.filePath(QStringLiteral("DefaultFlag.bmp")));
    I_L[slot]->setPixmap(flag);
    I_L[slot]->setVisible(!flag.isNull());
}

void TFSoftOptions::Btn_NextClick(QObject *sender)
{
    const int pages = LanguageList::pageCount(int(SL_Languages.size()));
    // Show_Page stays between 1 and the page count: Next on the last page and Previous on the
    // first only redraw the same page.
    if (sender == Btn_Next) {
        if (pages >= Show_Page + 1)
            ++Show_Page;
    } else if (sender == Btn_Prev) {
        if (Show_Page >= 2)
            --Show_Page;
    }
    Update_Lang_Page(Show_Page);
}

bool TFSoftOptions::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on a flag or a name picks a language. The event is consumed
    // there, so the label does nothing else with it.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
            if (watched == I_L[k] || watched == L_L[k]) {
                LangClick(k);
                return true;
            }
        }
    }
    return TitledDialog::eventFilter(watched, event);
}

void TFSoftOptions::LangClick(int slot)
{
    // The slot is mapped back to a list index through the current page: slot 2 on page 3, with 6
    // slots per page, is index 14. An index outside the list is ignored.
    const int index = (Show_Page - 1) * LanguageList::SlotsPerPage + slot;
    if (slot < 0 || slot >= LanguageList::SlotsPerPage || index < 0 || index >= SL_Languages.size())
        return;
    const QString name = LanguageList::languageName(SL_Languages[index]);
    // "Do you want to change the Language from " ... " to " ... "?"
    if (!m_services.prompts.question(text(54) + Language_In_Use + text(55) + name + text(56)))
        return;
    // The language is loaded before Change_Language runs, so the windows read the new catalog.
    loadLanguage(name);
    m_windows.Change_Language();
    // Language_In_Use is used here because, after a failed load, it names the language that is
    // really loaded.
    Look::setLabelText(L_Sel_Lang, text(42) + Language_In_Use);
}

// Loads `name` into the catalog for this run only: LanguageName keeps the stored language until OK.
void TFSoftOptions::loadLanguage(const QString &name)
{
    QString &languageName = m_state.settings.LanguageName;
    const QString kept = languageName;
    // Load_Language reads this setting and may change it, since a missing file leaves English and
    // the name then says so; the value it leaves is the one Language_In_Use takes.
    languageName = name;
    try {
        m_state.catalog.Load_Language(m_state.LanguageFolder, languageName);
        // A file removed since the list was made leaves English loaded, and the name says so.
        Language_In_Use = languageName;
    } catch (const TarsidoError &error) {
        // A file that cannot be read changes nothing: the language in use is loaded again.
        languageName = Language_In_Use;
        // A second attempt that also throws is passed over: Language_In_Use stays as it was, and
        // only the first error is reported.
        try {
            m_state.catalog.Load_Language(m_state.LanguageFolder, languageName);
            Language_In_Use = languageName;
        } catch (const TarsidoError &) {
        }
        m_services.prompts.failure(
            QStringLiteral("%1\nThe program keeps the language %2.").arg(error.text(), Language_In_Use));
    }
    // The stored name is put back whether the load worked or not; only Btn_OKClick replaces it.
    languageName = kept;
}

void TFSoftOptions::CB_En_ConClick()
{
    Update_CheckBox();
}

void TFSoftOptions::Update_CheckBox()
{
    // The update box follows the internet box, and the check button needs both: with internet off,
    // the update box and the button are both disabled. A box that is disabled keeps its check
    // mark, and OK saves it as it is.
    CB_Update->setEnabled(CB_En_Con->isChecked());
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void TFSoftOptions::Btn_OKClick()
{
    ProgramSettings &settings = m_state.settings;
    // The language now loaded, not the one shown when the dialog opened, becomes the stored
    // language.
    settings.LanguageName = Language_In_Use;
    settings.enable_internet = CB_En_Con->isChecked();
    settings.enable_update = CB_Update->isChecked();
    settings.enable_jump_field_tables = CB_Soft_Set_Jump_Table->isChecked();
    settings.Double_Click_Auto_Size = CB_DoubleClick_Auto_Size->isChecked();
    // The main window stores the settings and sets its update timer on this result.
    accept();
}

bool TFSoftOptions::Check_Version()
{
    // The check goes through the platform's HTTP getter held by Services.
    return VersionCheck::Check_Version(m_services.httpGet);
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
    // The request holds the window for up to the client's time limit.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The check runs synchronously, so the wait cursor stays until it returns.
    const bool newer = Check_Version();
    QGuiApplication::restoreOverrideCursor();
    if (newer) {
        // Rich text, so the caption made by downloadLinkCaption can carry a link; clicking the
        // link comes back through linkActivated.
        LL_Check_Update->setTextFormat(Qt::RichText);
        LL_Check_Update->setText(VersionCheck::downloadLinkCaption(text(52))); // "New Version Available. ..."
    } else {
        // Plain text, so a catalog text is never read as markup.
        LL_Check_Update->setTextFormat(Qt::PlainText);
        LL_Check_Update->setText(text(53)); // "No Update Available"
    }
    // The label is resized to the new text before it is shown.
    LL_Check_Update->adjustSize();
    LL_Check_Update->show();
}

void TFSoftOptions::LL_Check_UpdateLinkClick(const QString &link)
{
    m_services.prompts.openUrl(link);
}
