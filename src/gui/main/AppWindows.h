#pragma once

#include <memory>

class AboutDialog;
class UpdateDeviceDialog;
class NewConfigurationDialog;
class OpenConfigurationDialog;
class ParametersDialog;
class SnmpTableDialog;
class OptionsDialog;
class MainWindow;
class ProgramState;
struct Services;

// The program's eight windows, created once in start-up order (the main window first, since it
// loads the catalog the others take their texts from) and kept until the program ends.
class AppWindows
{
public:
    AppWindows(ProgramState &state, Services &services);
    ~AppWindows();

    MainWindow &main() { return *m_main; }
    NewConfigurationDialog &newConfigurationDialog() { return *m_newConfigurationDialog; }
    OpenConfigurationDialog &openConfigurationDialog() { return *m_openConfigurationDialog; }
    AboutDialog &about() { return *m_about; }
    OptionsDialog &optionsDialog() { return *m_optionsDialog; }
    ParametersDialog &parametersDialog() { return *m_parametersDialog; }
    SnmpTableDialog &snmpTableDialog() { return *m_snmpTableDialog; }
    UpdateDeviceDialog &updateDeviceDialog() { return *m_updateDeviceDialog; }

    // Every window takes its texts from the catalog again, after a language switch.
    void changeLanguage();

private:
    ProgramState &m_state;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<NewConfigurationDialog> m_newConfigurationDialog;
    std::unique_ptr<OpenConfigurationDialog> m_openConfigurationDialog;
    std::unique_ptr<AboutDialog> m_about;
    std::unique_ptr<OptionsDialog> m_optionsDialog;
    std::unique_ptr<ParametersDialog> m_parametersDialog;
    std::unique_ptr<SnmpTableDialog> m_snmpTableDialog;
    std::unique_ptr<UpdateDeviceDialog> m_updateDeviceDialog;
};
