#pragma once

#include "core/snmp/SnmpManagerDocument.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

class GridTable;

// One rule of the SNMP access table as the byte map sees it: where its data lies and what it is.
struct MappedRule
{
    // The two PROFIBUS data areas, named from the master's side of the wire.
    enum class Area {
        ToMaster,   // Get and Trap rules: the bytes the device sends to the master
        FromMaster, // every other mode: the bytes the device receives from the master
    };

    int row = 0; // table row, counted from 1
    bool enabled = false;
    Area area = Area::FromMaster;
    // Nothing when the text is not a number; such a rule is left to the documented checks.
    std::optional<int> position;
    std::optional<int> numberBytes;
    QString ipAddress;
    QString oid;
    QString type;
    QString mode;
    QString conversion;
    QString mnemonic;
};

namespace MappedRules {

// A rule from its 15 attribute texts in table order; an absent one is nothing.
MappedRule fromAttributes(int row, const std::array<std::optional<QString>, 15> &values);

// The rules a save keeps: rows 1 down to the last before the first row without an IP address.
QVector<MappedRule> fromTable(const GridTable &table);
// One rule per row read from SNMP_Manager.xml, as the image builder takes them.
QVector<MappedRule> fromDocumentRows(const QVector<SnmpManagerDocument::Row> &rows);

} // namespace MappedRules
