#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class AppWindows;
class PictureButton;
class QFrame;
class QLabel;
class ProgramState;
struct Services;

// The main window: the configuration lines and one button per step of the work.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 694;

    // Runs createWidgets: folders, settings, catalog, the configuration open at the last exit.
    MainWindow(ProgramState &state, Services &services, AppWindows &windows);

    void retranslate();
    // Writes the settings file; a failure is reported, never thrown.
    void saveSettings();
    // Shows the open configuration, or that none is open, in the two configuration lines.
    void showConfigurationLines();
    // Starts or stops the version-check timer from the two version-check flags.
    void applyUpdateTimer();
    // The automatic version check: 60 s after it is enabled, then every two hours.
    void checkForUpdate();
    QTimer &versionCheckTimer() { return m_updateTimer; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One slot per button of the window.
    void showAbout();
    void editOptions();
    void closeWindow();
    void createConfiguration();
    void openConfiguration();
    void editParameters();
    void editSnmpTable();
    void createGsdFile();
    void updateDevice();
    // Asks where to save and writes the commissioning report of the open configuration.
    void saveReport();
    // The step commands need an open configuration; without one the user is told so.
    bool requireOpenConfiguration();
    void openVendorSite();
    void openUpdateLink(const QString &link);
    // The open configuration follows what the open dialog did to it.
    void followRenamedConfiguration(const QString &oldName, const QString &newName);
    void followRemovedConfiguration(const QString &name);
    // The address the device update dialog went on with; the settings file keeps it at close.
    void rememberDeviceAddress(const QString &address);

    QLabel *m_productCodeLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QLabel *m_updateLink = nullptr;
    PictureButton *m_aboutButton = nullptr;
    PictureButton *m_optionsButton = nullptr;
    PictureButton *m_closeButton = nullptr;
    QLabel *m_introLabel = nullptr;
    QFrame *m_configurationFrame = nullptr;
    QLabel *m_configurationCaption = nullptr;
    QLabel *m_configurationNameLabel = nullptr;
    QLabel *m_step1Label = nullptr;
    PictureButton *m_newButton = nullptr;
    PictureButton *m_openButton = nullptr;
    QLabel *m_step2Label = nullptr;
    PictureButton *m_parametersButton = nullptr;
    QLabel *m_step3Label = nullptr;
    PictureButton *m_snmpTableButton = nullptr;
    QLabel *m_step4Label = nullptr;
    PictureButton *m_gsdButton = nullptr;
    QLabel *m_step5Label = nullptr;
    PictureButton *m_updateDeviceButton = nullptr;
    // Our own control beside step 5: the steps and their buttons keep their places.
    PictureButton *m_reportButton = nullptr;
    QLabel *m_step6Label = nullptr;
    QLabel *m_step7Label = nullptr;
    QLabel *m_step8Label = nullptr;
    QLabel *m_vendorLink = nullptr;
    QFrame *m_bottomRule = nullptr;

    void createWidgets();
    void prepareToShow();
    void layOut();
    PictureButton *createButton(const char *name, int left, int top, int width, int height, const QString &picture,
                                void (MainWindow::*command)());
    QLabel *createStepLabel(const char *name, int top, bool shown);

    ProgramState &m_state;
    Services &m_services;
    bool m_toldNameNotKept = false;
    AppWindows &m_windows;
    // Problems met while starting, shown once the window is on screen.
    QStringList m_startUpProblems;
    QTimer m_updateTimer;
};
