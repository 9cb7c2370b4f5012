#pragma once

#include <QString>
#include <QStringList>

class ProgramState;

// The steps of the main window's creation that need no window, in the order it calls them.
// Each returns a text for the user when something went wrong, or an empty text.
namespace StartUp {

// MASTER, PROJECTS and LANGUAGE, one level deep; a folder that cannot be created is passed over.
void createProgramFolders(const ProgramState &state);

// At a first start, when PROJECTS holds nothing at all, copies every configuration folder of the
// program's EXAMPLES folder into it, so there is something to open. Returns the names copied.
QStringList copyExampleConfigurations(const ProgramState &state);

// Reads Tarsido.xml into state.settings; a file that cannot be read leaves the defaults.
QString loadSettings(ProgramState &state);

// loadLanguage for state.settings.languageName, and Qt's own texts in its locale; an unreadable
// file leaves the English texts.
QString loadLanguage(ProgramState &state);

// Opens the remembered configuration when its folder exists and returns whether it did. Otherwise
// no configuration is open, but the name stays in the settings to be tried again next time.
bool reopenLastConfiguration(ProgramState &state);

} // namespace StartUp
