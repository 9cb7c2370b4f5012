#pragma once

#include "core/lang/LanguageList.h"
#include "core/program/ProgramSettings.h"
#include "gui/widgets/TitledDialog.h"

#include <QStringList>
#include <optional>

class PictureButton;
class QCheckBox;
class QLabel;
class QTabWidget;

// The software options: the language, internet access and the version check, and two behaviours
// of the tables. A language picked here shows at once in every window; it and everything else is
// kept only with OK.
class OptionsDialog : public TitledDialog
{
    Q_OBJECT
public:
    OptionsDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    // Runs the dialog over `settings`; the settings as OK leaves them, nothing when cancelled.
    // A language picked is loaded at once all the same (languageChanged), for this run only.
    std::optional<ProgramSettings> edit(const ProgramSettings &settings);

signals:
    // The catalog holds another language now; every window takes its texts again.
    void languageChanged();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepareToShow();
    void fillLanguageList();
    void showLanguagePage(int pageNumber);
    void showNextLanguagePage();
    void showPreviousLanguagePage();
    // `slot` 0 to 5.
    void chooseLanguage(int slot);
    void internetToggled();
    void updateCheckBoxes();
    void confirm();
    bool checkVersion();
    void checkForUpdateNow();
    void openCheckUpdateLink(const QString &link);

    QTabWidget *m_tabs = nullptr;
    QWidget *m_languageTab = nullptr;
    QLabel *m_chooseLanguageLabel = nullptr;
    QLabel *m_languagePageLabel = nullptr;
    PictureButton *m_previousButton = nullptr;
    PictureButton *m_nextButton = nullptr;
    QWidget *m_connectionTab = nullptr;
    QCheckBox *m_internetCheck = nullptr;
    QCheckBox *m_updateCheck = nullptr;
    PictureButton *m_checkUpdateButton = nullptr;
    QLabel *m_checkUpdateLink = nullptr;
    QWidget *m_settingsTab = nullptr;
    QCheckBox *m_jumpFieldTablesCheck = nullptr;
    QCheckBox *m_autoSizeCheck = nullptr;
    PictureButton *m_okButton = nullptr;
    PictureButton *m_cancelButton = nullptr;

    void layOutLanguageTab();
    void layOutConnectionTab();
    void layOutSettingsTab();
    void showFlag(int slot, const QString &languageName);
    void loadLanguage(const QString &name);

    QLabel *m_flagLabels[LanguageList::SlotsPerPage] = {};
    QLabel *m_languageNameLabels[LanguageList::SlotsPerPage] = {};
    ProgramSettings m_settings;
    QStringList m_languages;
    int m_languagePage = 1;
    QString m_languageInUse;
};
