#pragma once

#include <memory>

class TFAbout;
class TFBootTCP;
class TFNew_Project;
class TFOpenConf;
class TFParGen;
class TFSNMPManagerAccess;
class TFSoftOptions;
class TFTarsidoFirmWare;
struct ProgramState;
struct Services;

// The program's eight windows, created once in start-up order (the main window first, since it
// loads the catalog the others take their texts from) and kept until the program ends.
class AppWindows
{
public:
    AppWindows(ProgramState &state, Services &services);
    ~AppWindows();

    TFTarsidoFirmWare &main() { return *m_main; }
    TFNew_Project &newProject() { return *m_newProject; }
    TFOpenConf &openConf() { return *m_openConf; }
    TFAbout &about() { return *m_about; }
    TFSoftOptions &softOptions() { return *m_softOptions; }
    TFParGen &parGen() { return *m_parGen; }
    TFSNMPManagerAccess &snmpManagerAccess() { return *m_snmpManagerAccess; }
    TFBootTCP &bootTCP() { return *m_bootTCP; }

    // Every window takes its texts from the catalog again, after a language switch.
    void Change_Language();

private:
    ProgramState &m_state;
    std::unique_ptr<TFTarsidoFirmWare> m_main;
    std::unique_ptr<TFNew_Project> m_newProject;
    std::unique_ptr<TFOpenConf> m_openConf;
    std::unique_ptr<TFAbout> m_about;
    std::unique_ptr<TFSoftOptions> m_softOptions;
    std::unique_ptr<TFParGen> m_parGen;
    std::unique_ptr<TFSNMPManagerAccess> m_snmpManagerAccess;
    std::unique_ptr<TFBootTCP> m_bootTCP;
};
