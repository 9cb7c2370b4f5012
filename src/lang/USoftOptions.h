#pragma once

#include "app/TitledDialog.h"
#include "lang/LanguageList.h"

#include <QStringList>

class AppWindows;
class PictureButton;
class QCheckBox;
class QLabel;
class QTabWidget;

// The software options: the language, internet access and the version check, and two behaviours
// of the tables. A language picked here shows at once in every window; it and everything else is
// kept only with OK.
class TFSoftOptions : public TitledDialog
{
    Q_OBJECT
public:
    TFSoftOptions(ProgramState &state, Services &services, AppWindows &windows, QWidget *parent);
    void Set_Lang() override;

    void FormShow();
    void Create_Lang_List();
    void Update_Lang_Page(int Num_Page);
    void Btn_NextClick(QObject *sender);
    // `slot` 0 to 5, as I_L1/L_L1 to I_L6/L_L6.
    void LangClick(int slot);
    void CB_En_ConClick();
    void Update_CheckBox();
    void Btn_OKClick();

    bool Check_Version();
    void Btn_Check_UpdateClick();
    void LL_Check_UpdateLinkClick(const QString &link);

    QStringList SL_Languages;
    int Show_Page = 1;
    QString Language_In_Use;

    QTabWidget *PC_Options = nullptr;
    QWidget *TS_Language = nullptr;
    QLabel *L_Sel_Lang = nullptr;
    QLabel *I_L[LanguageList::SlotsPerPage] = {};
    QLabel *L_L[LanguageList::SlotsPerPage] = {};
    QLabel *L_Page_Lang = nullptr;
    PictureButton *Btn_Prev = nullptr;
    PictureButton *Btn_Next = nullptr;

    QWidget *TS_Con_Options = nullptr;
    QCheckBox *CB_En_Con = nullptr;
    QCheckBox *CB_Update = nullptr;
    PictureButton *Btn_Check_Update = nullptr;
    QLabel *LL_Check_Update = nullptr;

    QWidget *TS_Soft_Settings = nullptr;
    QCheckBox *CB_Soft_Set_Jump_Table = nullptr;
    QCheckBox *CB_DoubleClick_Auto_Size = nullptr;

    PictureButton *Btn_OK = nullptr;
    PictureButton *Btn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOutLanguageTab();
    void layOutConnectionTab();
    void layOutSettingsTab();
    void showFlag(int slot, const QString &languageName);
    void loadLanguage(const QString &name);

    AppWindows &m_windows;
};
