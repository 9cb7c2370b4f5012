#pragma once

#include <QString>
#include <optional>

class GridTable;

// What a text typed, pasted or imported becomes in a cell of a column, or nothing when the
// column cannot hold it. One decision for the clipboard, the CSV import and the command line, so
// a value lands the same way whichever road it takes.
//
// - A check box takes Y, N, 1, 0, true and false in any case and with blanks around them, and
//   stores "Y" or "N"; an empty text stays empty, which reads as unticked, as the cells of a row
//   blanked by Delete Row do.
// - A drop-down list takes one of its choices, compared without regard to case and blanks
//   around the text, and stores the choice as the list spells it ("get" becomes "Get"), as typing
//   in its cell picks the same choice; an empty text stays empty (no choice made yet).
// - An editable drop-down and a text column take any text unchanged: a community name is
//   case-sensitive on the wire.
// - No column takes a text with a character SNMP_Manager.xml cannot store (most control
//   characters), nor does the row-number column or a column outside the table take anything.
namespace GridCellInput {

std::optional<QString> accept(const GridTable &table, int column, const QString &text);

} // namespace GridCellInput
