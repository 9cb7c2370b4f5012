#pragma once

#include <QString>

class Prompts;
class ProgramState;

// The PROFIBUS GSD step of the main window, without the window.
namespace GsdFileAction {

// What the save dialog offers.
inline const QString Filter = QStringLiteral("Generic Station Description (*.gsd)");

// The chosen name unchanged when it ends in ".gsd" in any letter case, otherwise with ".gsd" added.
QString withGsdExtension(const QString &fileName);

// Reads the byte counts of the open configuration's ParGen.xml, asks where to save, asks before
// replacing a file and writes the GSD file. Every outcome reaches the user through `prompts`;
// nothing is written on Cancel, on No, or when anything fails.
void createGsdFile(const ProgramState &state, Prompts &prompts);

} // namespace GsdFileAction
