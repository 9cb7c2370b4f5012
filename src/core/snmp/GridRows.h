#pragma once

#include <QStringList>

class GridTable;
class MessageCatalog;
class Prompts;

// The whole-row operations shared by the table editors. They move every data column, hidden
// ones included, so no cell ever ends up beside another row's cells; the row-number column and
// the table's size never change. Row indexes outside the data rows change nothing.

// Moves rows row+1 .. last up one and blanks the last row.
void deleteGridRow(int row, GridTable &table);
// Moves rows row .. last-1 down one, losing the last row, and blanks `row`.
void insertGridRow(int row, GridTable &table);
// Replaces the clipboard with the texts of data columns 1 .. C-1 of `row`.
void copyGridRow(const GridTable &table, int row, QStringList &rowClipboard);
// Pastes the clipboard into `row`. `copied` tells whether the editor made a copy since it
// opened: an older clipboard is refused (entry 184), one of the wrong length too (entry 183),
// and a row in use is overwritten only after the question of entry 182.
void pasteGridRow(GridTable &table, int row, bool copied, const QStringList &rowClipboard, Prompts &prompts,
                  const MessageCatalog &catalog);

// A row is in use when a data column other than a check box holds more than blanks.
bool isRowInUse(const GridTable &table, int row);
