#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <limits>
#include <optional>

class MessageCatalog;

// Records of delimited text as spreadsheets write it (RFC 4180) for one separator character:
// comma or semicolon in a file, tab on the clipboard.
//
// A field that starts with a quote runs to the next quote that is not doubled and may hold the
// separator, doubled quotes and line breaks, which are kept exactly as written. A quote inside a
// field that does not start with one is an ordinary character, as spreadsheets copy a cell such
// as 5" pipe. Records end at CR LF, LF or a lone CR; the line end after the last record makes
// no empty record, while an empty line elsewhere is a record of one empty field (an empty cell
// of a one-column selection). A byte-order mark is the file reader's concern, not this one's.
namespace DelimitedText {

struct Error
{
    int line = 0;          // 1-based text line where the fault lies
    int column = 0;        // 1-based field within its record
    QString what;          // the reason, in the English texts of the catalog
    int message = 0;       // the catalog entry of the reason
    QStringList arguments; // what fills the entry's %1, %2, ...
};

struct Records
{
    QVector<QStringList> records;
    QVector<int> firstLines; // the 1-based text line each record starts on
    std::optional<Error> error;
};

// Reads at most maxRecords records of at most maxFields fields; one more record or field is an
// error, and reading stops there, so the time spent is bounded by the text's length and the
// memory by the limits (a line of a million separators is a million empty fields otherwise). On
// an error, records holds the records read before it.
Records parse(QStringView text, QChar separator, int maxRecords, int maxFields = std::numeric_limits<int>::max());

// One record with quotes only where a field needs them (separator, quote, CR or LF), without a
// line end.
QString formatRecord(const QStringList &fields, QChar separator);

// The separator of a header line: whichever of comma, semicolon and tab occurs most often
// outside quotes; comma when none does.
QChar detectSeparator(QStringView headerLine);

// An error whose reason is catalog entry `message`, its %1, %2, ... filled with `arguments`, for
// the readers built on this one (a value a column cannot hold, a wrong field count).
Error error(int line, int column, int message, const QStringList &arguments = {});

// The error's reason in the catalog's language.
QString reason(const Error &error, const MessageCatalog &catalog);

// The whole message: "<source>, line L, column C: <reason>", the source being a file path or
// the clipboard's name.
QString describe(const Error &error, const QString &source, const MessageCatalog &catalog);

// A catalog text with %1, %2, ... replaced in one pass, so a "%2" inside an argument
// (a file name, a value read) stays as it is.
QString fillIn(const QString &text, const QStringList &arguments);

} // namespace DelimitedText
