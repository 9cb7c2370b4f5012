#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Names of object identifiers, both ways: "1.3.6.1.2.1.2.2.1.10.3" is "IF-MIB::ifInOctets.3".
// A built-in table covers the objects most often polled; MIB files added with loadMibFolder()
// are read by net-snmp's parser and cover the rest.
class OidNames
{
public:
    struct Entry
    {
        const char *module;
        const char *name;
        const char *number;
    };
    static const std::vector<Entry> &builtIn();

    // Reads every file of `folder` as a MIB module. A file that does not parse is left out and
    // reported as "FILE: the parser's message"; the others load all the same. Only this folder
    // is searched for the modules they import.
    QStringList loadMibFolder(const QString &folder);

    // "MODULE::name.index" for a dotted decimal OID, or empty when no name covers it.
    QString nameOf(const QString &number) const;
    // The dotted decimal OID of "MODULE::name.index" or "name.index"; a dotted decimal text is
    // returned as it is. Nothing when the name is not known.
    std::optional<QString> numberOf(const QString &name) const;

private:
    bool m_mibsLoaded = false;
};
