#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class AppWindows;
class PictureButton;
class QFrame;
class QLabel;
struct ProgramState;
struct Services;

// The main window: the configuration lines and one button per step of the work.
class TFTarsidoFirmWare : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 694;

    // Runs FormCreate: folders, settings, catalog, the configuration open at the last exit.
    TFTarsidoFirmWare(ProgramState &state, Services &services, AppWindows &windows);

    void Set_Lang();
    void Change_Language();
    void Set_Files();
    void Save_Setting();
    // Shows the open configuration, or that none is open, in the two configuration lines.
    void showConfigurationLines();
    // Starts or stops Timer_Update from the two version-check flags.
    void applyUpdateTimer();

    void Btn_Click(QObject *sender);
    void Create_New_Project();
    void Open_Project();
    void Update_Device();
    void Create_GSD_File();
    // Asks where to save and writes the commissioning report of the open configuration.
    void saveReport();
    void L_VelmoraClick();
    // The automatic version check: 60 s after it is enabled, then every two hours.
    void Timer_UpdateTimer();
    void LL_UpdateLinkClick(const QString &link);
    // The open configuration follows what the open dialog did to it.
    void followRenamedConfiguration(const QString &oldName, const QString &newName);
    void followRemovedConfiguration(const QString &name);

    QLabel *L_SW_Code = nullptr;
    QLabel *L_SW_Desc = nullptr;
    QLabel *LL_Update = nullptr;
    PictureButton *Btn_Info = nullptr;
    PictureButton *Btn_Opz = nullptr;
    PictureButton *Btn_Close = nullptr;
    QLabel *L_Begin = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *L_Name_Conf = nullptr;
    QLabel *L_Name_Conf_L2 = nullptr;
    QLabel *L_Step_1 = nullptr;
    PictureButton *Btn_New = nullptr;
    PictureButton *Btn_Open = nullptr;
    QLabel *L_Step_2 = nullptr;
    PictureButton *Btn_Prm_Gen = nullptr;
    QLabel *L_Step_3 = nullptr;
    PictureButton *Btn_SNMP_Manager_Access = nullptr;
    QLabel *L_Step_4 = nullptr;
    PictureButton *Btn_PROFIBUS_GSD = nullptr;
    QLabel *L_Step_5 = nullptr;
    PictureButton *Btn_CreateBin = nullptr;
    // Our own control beside step 5: the steps and their buttons keep their places.
    PictureButton *reportButton = nullptr;
    QLabel *L_Step_6 = nullptr;
    QLabel *L_Step_7 = nullptr;
    QLabel *L_Step_8 = nullptr;
    QLabel *L_Velmora = nullptr;
    QFrame *Shape1 = nullptr;
    QTimer Timer_Update;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void layOut();
    PictureButton *createButton(int left, int top, int width, int height, const QString &picture);
    QLabel *createStepLabel(int top, bool shown);

    ProgramState &m_state;
    Services &m_services;
    bool m_toldNameNotKept = false;
    AppWindows &m_windows;
    // Problems met while starting, shown once the window is on screen.
    QStringList m_startUpProblems;
};
