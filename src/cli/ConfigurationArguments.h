#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// What the commands that read a configuration folder make of it, so a pipeline pointed at the
// wrong folder stops instead of shipping an image of defaults.
namespace ConfigurationArguments {

// The exit code to stop with when `folder` is no folder, or holds no ParGen.xml and `allowMissing`
// is false, with the reason written to `err`. A missing SNMP_Manager.xml is an empty table, as in
// the editor; `err` gets a note saying so.
std::optional<int> refuseUnusable(const QString &folder, bool allowMissing, QTextStream &err);

// The faults the two editors would report when OK is pressed, in English: the parameters' first
// fault, then each checked row's first fault. Throws TarsidoError for a document that is not
// well-formed or cannot be read.
QStringList editorFaults(const QString &folder);

} // namespace ConfigurationArguments
