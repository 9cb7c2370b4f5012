/*
 * Owns the main window and seven dialogs, builds them in a fixed order and passes a language
 * change on to them. The main window is built first, because each dialog takes it as owner.
 */
#include "app/AppWindows.h"
#include "platform/PlainText.h"

#include "app/ProgramState.h"

#include "app/UAbout.h"
#include "app/UTarsidoFirmWare.h"
#include "config/UNew_Project.h"
#include "config/UOpenConf.h"
#include "lang/USoftOptions.h"
#include "params/UParGen.h"
#include "snmp/USNMPManagerAccess.h"
#include "update/UBootTCP.h"

AppWindows::AppWindows(ProgramState &state, Services &services) : m_state(state)
{
    // Set before any window exists, so every tooltip created afterwards follows it.
    PlainText::showAllToolTipsAsPlainText();
    // Receives this object, as does TFSoftOptions below, so each can call back into it.
    m_main = std::make_unique<TFTarsidoFirmWare>(state, services, *this);
    QWidget *owner = m_main.get();
    m_newProject = std::make_unique<TFNew_Project>(state, services, owner);
    m_openConf = std::make_unique<TFOpenConf>(state, services, owner);
    m_about = std::make_unique<TFAbout>(state, services, owner);
    m_softOptions = std::make_unique<TFSoftOptions>(state, services, *this, owner);
    m_parGen = std::make_unique<TFParGen>(state, services, owner);
    m_snmpManagerAccess = std::make_unique<TFSNMPManagerAccess>(state, services, owner);
    m_bootTCP = std::make_unique<TFBootTCP>(state, services, owner);
}

// The dialogs are children of the main window; they go first so it does not delete them twice.
AppWindows::~AppWindows()
{
    m_bootTCP.reset();
    m_snmpManagerAccess.reset();
    m_parGen.reset();
    m_softOptions.reset();
    m_about.reset();
    m_openConf.reset();
    m_newProject.reset();
    m_main.reset();
}

void AppWindows::Change_Language()
{
    // The Qt translation switches to the catalog's locale before each window reapplies its texts.
    m_state.qtTranslation.use(m_state.catalog.localeName());
    m_main->Set_Lang();
    m_bootTCP->Set_Lang();
    m_newProject->Set_Lang();
    m_openConf->Set_Lang();
    m_softOptions->Set_Lang();
    m_parGen->Set_Lang();
    m_snmpManagerAccess->Set_Lang();
}
