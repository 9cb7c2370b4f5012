#pragma once

#include "core/bytemap/ByteMapAnalysis.h"

#include <QString>

// The byte map written out for the PLC programmer: a table per area and the same as JSON.
namespace ByteMapReport {

// Per area a title line, then one line per placed rule in byte order: offset, length, rule row,
// mnemonic, direction, mode, agent, OID, type, conversion.
QString table(const ByteMapResult &result);
// Both areas with their rules and unused ranges, and the findings; keys in a fixed order.
QString json(const ByteMapResult &result);

} // namespace ByteMapReport
