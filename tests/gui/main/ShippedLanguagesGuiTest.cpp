/*
 * Shows every window of the program in each shipped language and measures every visible caption
 * against the room its widget gives it. For each language, the language files are copied into a
 * fresh temporary program folder along with settings that select that language. The windows are
 * built on that folder, and each window and page is shown offscreen. clippedCaptions walks a
 * window's visible children and asks missingWidth how many pixels each caption lacks. Every
 * shortfall is collected with the path of its widget. A second test checks the Italian texts and
 * the flag shown for each language in the options dialog.
 */
#include "core/program/ProgramState.h"
#include "core/program/SettingsFile.h"
#include "core/seams/ProgramRunner.h"
#include "core/seams/Services.h"
#include "gui/config/NewConfigurationDialog.h"
#include "gui/config/OpenConfigurationDialog.h"
#include "gui/lang/OptionsDialog.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/params/ParametersDialog.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/update/UpdateDeviceDialog.h"
#include "gui/widgets/PictureButton.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// These are the language names as the settings file stores them. The first test runs one full pass
// for each entry.
const char *const Languages[] = {"Deutsch", "English", "Espanol", "Francais", "Italiano"};
// U+2026 is the single-character horizontal ellipsis that marks a caption cut short.
const QChar Ellipsis(0x2026);

// A button caption without its mnemonic markers.
QString shownText(const QString &caption)
{
    // Each "&" drops out and the character after it is kept, so "&Open" gives "Open" and "A && B"
    // gives "A & B". A trailing "&" has nothing after it and is kept.
    QString text;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    // Splits at newlines and returns the pixel width of the widest line. An empty text is one
    // empty line, so it gives 0.
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How much wider the caption needs its widget to be; 0 when it fits.
int missingWidth(QWidget *widget, QString &caption)
{
    // For each widget type it knows, the function sets caption as a side effect. Any other widget
    // leaves caption empty and counts as fitting.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        caption = label->text();
        if (caption.isEmpty() || !label->pixmap().isNull())
            return 0;
        // The room is the contents rect shrunk by the label's margin on all four sides.
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        // A wrapping label can always grow downward, so the shortfall here is in height: what the
        // text needs at the current width, minus the height it has.
        if (label->wordWrap())
            return std::max(0, label->heightForWidth(label->width()) - label->height());
        // A link is measured as it is laid out, without its markup.
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(caption))
            return std::max(0, label->sizeHint().width() - label->width());
        // Lines are newlines plus one. With three lines of 16 px and a room 40 px high, the result
        // is 48 - 40 = 8. Too little height is reported before any width is checked.
        const int lines = int(caption.count(QLatin1Char('\n'))) + 1;
        if (lines * label->fontMetrics().height() > room.height())
            return lines * label->fontMetrics().height() - room.height();
        return std::max(0, widestLine(label->fontMetrics(), caption) - room.width());
    }
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        caption = box->text();
        // The option is filled in as it would be for painting, so the style returns the same
        // contents rect that the text is drawn into.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = caption;
        option.icon = box->icon();
        option.iconSize = box->iconSize();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        // An icon takes its width plus 4 px before the text. The text is measured without its
        // mnemonic markers, as it appears on screen.
        const int icon = box->icon().isNull() ? 0 : box->iconSize().width() + 4;
        return std::max(0, icon + box->fontMetrics().horizontalAdvance(shownText(caption)) - room.width());
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        caption = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = caption;
        // Works like the check box, but uses the push button's contents rect from the style.
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return std::max(0, icon + button->fontMetrics().horizontalAdvance(shownText(caption)) - room.width());
    }
    if (auto *button = qobject_cast<QToolButton *>(widget)) {
        caption = button->text();
        if (caption.isEmpty())
            return 0;
        // A tool button's size hint is its icon, caption and the style's frame around them, plus a
        // blank either side of the caption that nothing is drawn in.
        const int blanks = 2 * button->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        // For example, with a size hint of 120, a space 4 px wide and a width of 100, the
        // shortfall is 120 - 8 - 100 = 12.
        return std::max(0, button->sizeHint().width() - blanks - button->width());
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        caption = group->title();
        if (caption.isEmpty())
            return 0;
        const QFontMetrics metrics(group->font());
        // The title starts a little way in from the frame and must end before the far side.
        const int indent = group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
        // The indent counts at both ends. With an indent of 11, a title 80 px wide and a box 100
        // px wide, the result is 2.
        return std::max(0, indent + metrics.horizontalAdvance(shownText(caption)) + indent - group->width());
    }
    return 0;
}

// Every caption of the window and its visible children that does not fit. A caption cut short
// with an ellipsis passes when its tool tip holds the whole text.
QStringList clippedCaptions(QWidget &window, const QString &where)
{
    QStringList clipped;
    // findChildren searches the whole tree. isVisibleTo then skips children that are hidden inside
    // the window, such as the pages of tabs that are not current.
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(&window))
            continue;
        QString caption;
        const int missing = missingWidth(widget, caption);
        const QString name = where + QLatin1Char('/') +
                             (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                             : widget->objectName());
        // A caption such as "Configura…" passes only if its tool tip begins with "Configura" and
        // is longer than that. A cut caption can be reported twice: once for the tool tip and once
        // for its width.
        if (caption.endsWith(Ellipsis)) {
            const QString start = caption.chopped(1);
            if (!widget->toolTip().startsWith(start) || widget->toolTip().size() <= start.size())
                clipped << name + QStringLiteral(": \"%1\" is cut without its whole text in the tool tip").arg(caption);
        }
        if (missing > 0)
            clipped << name + QStringLiteral(": \"%1\" needs %2 px more").arg(caption).arg(missing);
    }
    return clipped;
}

// The languages we ship, installed as the build installs them, with `language` chosen and the
// update check on.
bool installShippedLanguages(const QTemporaryDir &folder, const QString &language)
{
    // Only plain files are copied, not subfolders. The first copy that fails stops the install and
    // makes it return false.
    const QDir shipped(QStringLiteral(TARSIDO_SHIPPED_LANGUAGES));
    QDir().mkpath(folder.filePath(QStringLiteral("LANGUAGE")));
    for (const QString &file : shipped.entryList(QDir::Files)) {
        if (!QFile::copy(shipped.filePath(file), folder.filePath(QStringLiteral("LANGUAGE/") + file)))
            return false;
    }
    ProgramSettings settings;
    settings.languageName = language;
    // Internet access and the update check are switched on so that the windows show their
    // update-related texts while they are measured.
    settings.internetEnabled = true;
    settings.updateCheckEnabled = true;
    SettingsFile::save(settings, folder.filePath(SettingsFile::FileName));
    return true;
}

// Every window of the program, in every language we ship, with every page and every text the
// windows can show; no caption may be cut.
TEST(ShippedLanguagesGuiTest, NoWindowCutsACaptionInAnyShippedLanguage)
{
    // Each language gets its own folder, fakes, state and windows, so nothing carries over from
    // the previous pass.
    for (const char *language : Languages) {
        SCOPED_TRACE(language);
        QTemporaryDir folder;
        ASSERT_TRUE(installShippedLanguages(folder, QString::fromLatin1(language)));

        FakeServices fakes;
        // The fake HTTP service is given a reply, so that checkForUpdate below has an answer to
        // show.
        fakes.http.reply(QStringLiteral("VER. 9.999"));
        ProgramState state(folder.path());
        // Plant is created and opened so that the parameters and SNMP dialogs have a configuration
        // to prepare from.
        QDir().mkpath(state.configurationFolder(QStringLiteral("Plant")));
        state.openConfiguration(QStringLiteral("Plant"));
        AppWindows windows(state, fakes.services);
        // If the chosen language did not load, every window would be measured in the wrong
        // language and the whole pass would prove nothing.
        ASSERT_EQ(state.settings.languageName, QString::fromLatin1(language));

        QStringList clipped;
        const auto check = [&](QWidget &window, const QString &where) {
            // WA_DontShowOnScreen still lays the window out and sizes its children, but keeps it
            // off the screen. A null grab would mean the window did not render. A failing ASSERT
            // inside the lambda ends only the lambda, not the test.
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.show();
            ASSERT_FALSE(window.grab().toImage().isNull()) << where.toStdString();
            clipped += clippedCaptions(window, where);
        };

        MainWindow &main = windows.main();
        main.checkForUpdate();
        check(main, QStringLiteral("main"));
        // Each window is hidden once it has been checked, before the next one is shown.
        main.hide();
        check(windows.about(), QStringLiteral("about"));
        windows.about().hide();
        check(windows.newConfigurationDialog(), QStringLiteral("new configuration"));
        windows.newConfigurationDialog().hide();
        check(windows.openConfigurationDialog(), QStringLiteral("open configuration"));
        windows.openConfigurationDialog().hide();

        ASSERT_TRUE(windows.parametersDialog().prepareToShow());
        check(windows.parametersDialog(), QStringLiteral("parameters"));
        windows.parametersDialog().hide();
        ASSERT_TRUE(windows.snmpTableDialog().prepareToShow());
        check(windows.snmpTableDialog(), QStringLiteral("snmp"));
        windows.snmpTableDialog().hide();

        // The update dialog is measured in three states: the first page, the first page after a
        // ping finds a device, and the second page, which is confirmed by its update button being
        // visible.
        UpdateDeviceDialog &update = windows.updateDeviceDialog();
        check(update, QStringLiteral("update page one"));
        QTest::mouseClick(widget<PictureButton>(update, "pingButton"), Qt::LeftButton);
        check(update, QStringLiteral("update page one, device found"));
        QTest::mouseClick(widget<PictureButton>(update, "nextButton"), Qt::LeftButton);
        ASSERT_TRUE(widget<PictureButton>(update, "updateButton")->isVisible());
        check(update, QStringLiteral("update page two"));
        update.hide();

        OptionsDialog &options = windows.optionsDialog();
        for (QWidget *page : {widget<QWidget>(options, "languageTab"), widget<QWidget>(options, "connectionTab"),
                              widget<QWidget>(options, "settingsTab")}) {
            // Making a tab current makes its widgets visible, so clippedCaptions measures them.
            widget<QTabWidget>(options, "tabs")->setCurrentWidget(page);
            if (page == widget<QWidget>(options, "connectionTab")) {
                // A fresh reply is given before the connection tab's check button is clicked, so
                // the text shown after a check is on screen when the tab is measured.
                fakes.http.reply(QStringLiteral("VER. 9.999"));
                widget<QCheckBox>(options, "internetCheck")->setChecked(true);
                widget<QCheckBox>(options, "updateCheck")->setChecked(true);
                widget<PictureButton>(options, "checkUpdateButton")->click();
            }
            check(
                options,
                QStringLiteral("options tab ") +
                    widget<QTabWidget>(options, "tabs")->tabText(widget<QTabWidget>(options, "tabs")->currentIndex()));
        }
        // The shipped captions of the options dialog are shown whole, not cut.
        for (PictureButton *button :
             {widget<PictureButton>(options, "checkUpdateButton"), widget<PictureButton>(options, "okButton"),
              widget<PictureButton>(options, "cancelButton")})
            EXPECT_EQ(button->text(), button->caption());
        options.hide();
        // Every cut caption of this language is reported at once, one per line, instead of
        // stopping at the first.
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ShippedLanguagesGuiTest, ItalianoTurnsTheWindowsItalianAndEveryLanguageShowsItsFlag)
{
    QTemporaryDir folder;
    ASSERT_TRUE(installShippedLanguages(folder, QStringLiteral("Italiano")));

    FakeServices fakes;
    ProgramState state(folder.path());
    AppWindows windows(state, fakes.services);

    MainWindow &main = windows.main();
    // The catalog must report version 1.000 for the shipped Italian file, and the main window must
    // already show the Italian intro text.
    EXPECT_EQ(state.catalog.languageFileVersion(), QStringLiteral("1.000"));
    EXPECT_EQ(widget<QLabel>(main, "introLabel")->text(), QStringLiteral("Inizio"));

    OptionsDialog &options = windows.optionsDialog();
    options.show();
    QStringList names;
    // The labels are numbered from 1 up to SlotsPerPage. Slots that are not visible are skipped,
    // so only the languages actually shown are collected.
    for (int k = 0; k < LanguageList::SlotsPerPage; ++k) {
        if (!widget<QLabel>(options, qPrintable(QStringLiteral("languageNameLabel%1").arg(k + 1)))->isVisible())
            continue;
        names.append(widget<QLabel>(options, qPrintable(QStringLiteral("languageNameLabel%1").arg(k + 1)))->text());
        const QImage flag =
            widget<QLabel>(options, qPrintable(QStringLiteral("flagLabel%1").arg(k + 1)))->pixmap().toImage();
        // Each flag must be 48 by 48, fully transparent at its bottom-left pixel and fully opaque
        // at its centre.
        EXPECT_EQ(flag.size(), QSize(48, 48)) << k;
        EXPECT_EQ(flag.pixelColor(0, 47).alpha(), 0) << "background left out, slot " << k;
        EXPECT_EQ(flag.pixelColor(24, 24).alpha(), 255) << k;
    }
    EXPECT_EQ(names, (QStringList{"Deutsch", "English", "Espanol", "Francais", "Italiano"}));
    EXPECT_EQ(widget<QLabel>(options, "chooseLanguageLabel")->text(), QStringLiteral("Lingua selezionata : Italiano"));
    options.hide();
}

} // namespace
