#pragma once

#include <QString>
#include <QStringList>

// The configurations are the subfolders of PROJECTS: no index file, so a folder copied in from
// elsewhere is a configuration like any other.
namespace ConfigurationStore {

// loadConfigurationList: the subfolder names in case-insensitive name order. Hidden folders
// (names starting with ".") and plain files are left out; a missing folder gives an empty list.
// A folder whose name is not valid UTF-8 is listed too, with replacement characters for the bytes
// that are not.
QStringList list(const QString &projectsFolder);

// True for a listed name that stands for no folder because its bytes were not valid UTF-8: the
// program cannot reach it by that name, and the user must be told so rather than see it ignored.
bool nameCannotBeUsed(const QString &projectsFolder, const QString &name);

// findConfiguration: the position of the first entry equal to `name` when only the letters a to z
// are taken without regard to case, or -1.
int indexOf(const QStringList &names, const QString &name);

// The name of the open configuration as the open dialog finds it: what follows PROJECTS and the
// separator in its folder; empty when no configuration is open.
QString nameOfFolder(const QString &projectsFolder, const QString &activeConfigurationFolder);

enum class CreateResult {
    Created,
    EmptyName,     // Msg::NameEmpty
    AlreadyExists, // Msg::NameAlreadyExists
    CannotCreate,  // Msg::NameCannotBeCreated
};

// Checks a new name in this order (empty, exists, cannot be made) and creates its folder with
// the empty "bin" folder inside. The name is used as typed; only what would put the folder
// anywhere but directly inside PROJECTS is refused.
CreateResult create(const QString &projectsFolder, const QString &name);

// The catalog entry that reports a refusal; -1 for Created.
int messageOf(CreateResult result);

// The name checks of create() without creating anything: Created when `name` may become a new
// configuration. `renamedFrom` is the configuration being renamed, whose own folder does not count
// against a name that differs from it only in letter case.
CreateResult checkNewName(const QString &projectsFolder, const QString &name, const QString &renamedFrom = {});

// Where removed configurations go, so that nothing is lost by one click. Hidden from list().
QString trashFolder(const QString &projectsFolder);

// The three operations below either complete or leave every configuration as it was. A name the
// new-configuration rules refuse is returned; a disk that fails throws FileError naming the file
// or folder and the system's reason.

// A full copy of `from` under the name `to`. The copy is made in a hidden folder and only renamed
// into place once every file is written, so a full disk leaves no half configuration behind.
CreateResult copy(const QString &projectsFolder, const QString &from, const QString &to);

// One rename of the folder: the configuration moves as a whole or not at all.
CreateResult rename(const QString &projectsFolder, const QString &from, const QString &to);

// Moves the configuration into trashFolder(); a name already there gets a number. Returns the
// folder it now is in.
QString remove(const QString &projectsFolder, const QString &name);

} // namespace ConfigurationStore
