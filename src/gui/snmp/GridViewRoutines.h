#pragma once

class QTableView;
struct ProgramSettings;

// The grid routines that act on what the user sees. Both read their setting at the moment of
// the key press or double-click, so a change in the options dialog applies at once.

// With jumpFieldTables on, Enter moves the current cell one visible column to the
// right, from the last visible column to column 1 of the next row, and from the last row back to
// row 1. The key is then consumed, also when the current cell is not a data cell. Returns
// whether the key was consumed.
bool jumpOnEnter(QTableView &grid, const ProgramSettings &settings, int key);

// With autoSizeOnDoubleClick on, a double-click on the header row (row 0) fits the column to its
// widest text, header included, with the margins the view draws around each text, so every text
// shows whole. Rows are counted as the table counts them, the
// header row being 0.
void fitColumnOnDoubleClick(QTableView &grid, const ProgramSettings &settings, int row, int column);
