#pragma once

#include "core/lang/LanguageList.h"
#include "gui/widgets/TitledDialog.h"

#include <QStringList>

class AppWindows;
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
    OptionsDialog(ProgramState &state, Services &services, AppWindows &windows, QWidget *parent);
    void retranslate() override;

    void prepareToShow();
    void fillLanguageList();
    void showLanguagePage(int pageNumber);
    void turnLanguagePage(QObject *sender);
    // `slot` 0 to 5.
    void chooseLanguage(int slot);
    void internetToggled();
    void updateCheckBoxes();
    void confirm();

    bool checkVersion();
    void checkForUpdateNow();
    void openCheckUpdateLink(const QString &link);

    QStringList m_languages;
    int m_languagePage = 1;
    QString m_languageInUse;

    QLabel *m_flagLabels[LanguageList::SlotsPerPage] = {};
    QLabel *m_languageNameLabels[LanguageList::SlotsPerPage] = {};

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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

    AppWindows &m_windows;
};
