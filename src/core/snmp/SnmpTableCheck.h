#pragma once

#include <QString>
#include <optional>

class GridTable;
class MessageCatalog;
struct SnmpByteCounts;

// The checks of the SNMP access table. Only enabled rules are checked (RuleRows says which); the
// editor checks down to the first row without an IP address, below which it saves nothing.
namespace SnmpTableCheck {

// The rows a check looks at: 1 up to the last row before the first one without an IP address.
int lastCheckedRow(const GridTable &table);

// The text of the error box for this row's first failure ("Error row " + number + the step's
// text), or nothing when the row passes or is not enabled.
std::optional<QString> checkRow(const GridTable &table, int row, const SnmpByteCounts &counts,
                                const MessageCatalog &catalog);

} // namespace SnmpTableCheck

// The first failure of the whole table, in row order, or nothing when it may be saved.
std::optional<QString> validate(const GridTable &table, const SnmpByteCounts &counts, const MessageCatalog &catalog);
