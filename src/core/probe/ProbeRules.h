#pragma once

#include "core/probe/ProbeTypes.h"

class GridTable;

// The rules of the SNMP access table as probe requests.
namespace ProbeRules {

// The rows a save keeps whose Enable, trimmed and in any case, is "Y": the rules the device runs.
QVector<int> enabledRows(const GridTable &table);

// One request per row, in the order given; rows without an IP address are left out.
QVector<ProbeRequest> requests(const GridTable &table, const QVector<int> &rows);

// Parses the --rows list of the command line: "1,3,5-9". Nothing when it is not such a list.
std::optional<QVector<int>> parseRowList(const QString &text);

} // namespace ProbeRules
