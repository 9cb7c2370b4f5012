/*
 * Builds the main window first and then each dialog, all with the main window as their parent
 * widget. It also forwards the options dialog's language signal to one method that refreshes every
 * window's texts. The dialogs are reached only through the accessors, and they live as long as
 * this object does.
 */
#include "gui/main/AppWindows.h"
#include "gui/widgets/PlainText.h"

#include "core/program/ProgramState.h"

#include "gui/config/NewConfigurationDialog.h"
#include "gui/config/OpenConfigurationDialog.h"
#include "gui/lang/OptionsDialog.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/MainWindow.h"
#include "gui/params/ParametersDialog.h"
#include "gui/snmp/SnmpTableDialog.h"
#include "gui/update/UpdateDeviceDialog.h"

AppWindows::AppWindows(ProgramState &state, Services &services) : m_state(state)
{
    PlainText::showAllToolTipsAsPlainText();
    m_main = std::make_unique<MainWindow>(state, services, *this);
    QWidget *owner = m_main.get();
    m_newConfigurationDialog = std::make_unique<NewConfigurationDialog>(state, services, owner);
    m_openConfigurationDialog = std::make_unique<OpenConfigurationDialog>(state, services, owner);
    m_about = std::make_unique<AboutDialog>(state, services, owner);
    m_optionsDialog = std::make_unique<OptionsDialog>(state, services, owner);
    // The main window is the context object, so this connection ends when the main window is
    // deleted. The lambda captures this, so it only works while this object is still alive.
    QObject::connect(m_optionsDialog.get(), &OptionsDialog::languageChanged, m_main.get(),
                     [this] { changeLanguage(); });
    m_parametersDialog = std::make_unique<ParametersDialog>(state, services, owner);
    m_snmpTableDialog = std::make_unique<SnmpTableDialog>(state, services, owner);
    m_updateDeviceDialog = std::make_unique<UpdateDeviceDialog>(state, services, owner);
}

// The dialogs are children of the main window; they go first so it does not delete them twice.
AppWindows::~AppWindows()
{
    m_updateDeviceDialog.reset();
    m_snmpTableDialog.reset();
    m_parametersDialog.reset();
    m_optionsDialog.reset();
    m_about.reset();
    m_openConfigurationDialog.reset();
    m_newConfigurationDialog.reset();
    m_main.reset();
}

void AppWindows::changeLanguage()
{
    // The locale is switched before any retranslate runs, so each window reads its texts in the
    // new language. The About dialog is left out of this list.
    m_state.qtTranslation.use(m_state.catalog.localeName());
    m_main->retranslate();
    m_updateDeviceDialog->retranslate();
    m_newConfigurationDialog->retranslate();
    m_openConfigurationDialog->retranslate();
    m_optionsDialog->retranslate();
    m_parametersDialog->retranslate();
    m_snmpTableDialog->retranslate();
}
