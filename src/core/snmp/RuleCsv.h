#pragma once

#include "core/common/DelimitedText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class GridTable;

// The SNMP access table as a CSV file for spreadsheets: UTF-8 with a byte-order mark, CR LF, a
// header of the document's attribute names, then the rows 1 .. the last row in use, the hidden
// On_Command column and disabled rows included, so nothing typed is lost on the way out.
//
// A cell that starts with = + - @, a tab or a CR is written with an apostrophe before it, so
// that a spreadsheet opening the file takes it as text and never as a formula; a cell that
// starts with an apostrophe gets one more. The import takes one leading apostrophe off again
// where it stands before one of those characters or another apostrophe, so export and import
// give the table back unchanged.
//
// The import takes comma, semicolon or tab as separator (whichever the header line uses), with
// or without a byte-order mark, CR LF or LF line ends, the header's columns in any order, and
// every value through GridCellInput. A file that does not fit changes nothing: the result then
// holds the error with its line and column.
namespace RuleCsv {

// Far more than 512 rows of the longest texts a rule holds; a larger file is not a rule table.
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

enum class Mode { Replace, Append };

// The last row whose text cells hold more than blanks, 0 when none.
int lastRowInUse(const GridTable &table);

QByteArray write(const GridTable &table);
// Replaces the file only once everything is written; throws FileError naming it.
void save(const GridTable &table, const QString &filePath);

struct Import
{
    Mode mode = Mode::Replace;
    int firstRow = 1;          // the table row the first record goes to
    QVector<QStringList> rows; // per record, the texts of data columns 1..15 as the table holds them
    std::optional<DelimitedText::Error> error;
};

// Replace puts the records from row 1 and blanks every other row; Append puts them after the
// last row in use. Either way no record may land past row 512.
Import parse(const QByteArray &bytes, const GridTable &table, Mode mode);
// The file through the bounded reader; throws FileError when it cannot be read.
Import read(const QString &filePath, const GridTable &table, Mode mode);
// Puts a parsed import into the table; one with an error changes nothing.
void apply(const Import &import, GridTable &table);

} // namespace RuleCsv
