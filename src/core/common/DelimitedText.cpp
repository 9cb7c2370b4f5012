/*
 * Reads and writes separator-delimited records and builds the catalog-based error messages for
 * them. parse drives a Reader that owns the position and the line count; each readRecord call uses
 * up one whole record, including its line end. Because of this, parse records the reader's line
 * before each call as the record's first line. formatRecord is the writing side, quoting only
 * fields that a reader would otherwise split or misread. fillIn does the placeholder replacement
 * for error, reason and describe; error uses the English default texts, while reason and describe
 * use the given catalog.
 */
#include "core/common/DelimitedText.h"

#include "core/lang/DefaultTexts.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"

namespace DelimitedText {

QString fillIn(const QString &text, const QStringList &arguments)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only one digit after % is read, so "%12" with two arguments is argument 1 followed by
        // "2". "%0" or a number past the list stays as written. Skipping the digit means inserted
        // text is never scanned again; "%1 of %2" with {"a"} gives "a of %2".
        const int number = i + 1 < text.size() && text[i] == u'%' ? text[i + 1].digitValue() : -1;
        if (number >= 1 && number <= arguments.size()) {
            result.append(arguments[number - 1]);
            ++i;
        } else {
            result.append(text[i]);
        }
    }
    return result;
}

Error error(int line, int column, int message, const QStringList &arguments)
{
    // The English text goes into what, and message and arguments are kept so that reason can
    // render the same error in another language.
    return Error{line, column, fillIn(defaultTexts().value(message), arguments), message, arguments};
}

namespace {

// Reads one text from a position to its end; the callers share the position and line count.
class Reader
{
public:
    Reader(QStringView text, QChar separator, int maxFields)
        : m_text(text), m_separator(separator), m_maxFields(maxFields)
    {
    }

    bool atEnd() const { return m_position >= m_text.size(); }
    int line() const { return m_line; }

    // One record, or the error that stops the reading.
    std::optional<Error> readRecord(QStringList &fields)
    {
        for (;;) {
            // The column is the 1-based field about to be read. The field limit is tested before
            // reading, so one field too many stops the record at once.
            const int column = int(fields.size()) + 1;
            if (column > m_maxFields)
                return error(m_line, column, Msg::CsvTooManyValues, {QString::number(m_maxFields)});
            QString field;
            // A quote is special only as the first character of a field; elsewhere readPlain keeps
            // it as text.
            if (!atEnd() && m_text[m_position] == u'"') {
                if (std::optional<Error> error = readQuoted(column, field))
                    return error;
            } else {
                readPlain(field);
            }
            fields.append(field);
            // A record may end at the end of the text without a line end. "a," there gives two
            // fields, the second one empty.
            if (atEnd())
                return std::nullopt;
            if (m_text[m_position] == m_separator) {
                ++m_position;
                continue;
            }
            // CR LF counts as one line end and one line.
            if (const int length = lineEndLength(m_position)) {
                m_position += length;
                ++m_line;
                return std::nullopt;
            }
            // This is reached only after a quoted field, since readPlain stops only at a
            // separator, a line end or the end of the text. For example, "ab"c fails here at that
            // field's column.
            return error(m_line, column, Msg::CsvTextAfterQuote);
        }
    }

private:
    int lineEndLength(qsizetype position) const
    {
        // The caller guarantees that position is within the text.
        if (m_text[position] == u'\n')
            return 1;
        if (m_text[position] == u'\r')
            return position + 1 < m_text.size() && m_text[position + 1] == u'\n' ? 2 : 1;
        return 0;
    }

    void readPlain(QString &field)
    {
        const qsizetype start = m_position;
        while (!atEnd() && m_text[m_position] != m_separator && m_text[m_position] != u'\n' &&
               m_text[m_position] != u'\r')
            ++m_position;
        field = m_text.mid(start, m_position - start).toString();
    }

    std::optional<Error> readQuoted(int column, QString &field)
    {
        // An unclosed quote is reported at the line where it opened, not at the end of the text.
        const int openingLine = m_line;
        ++m_position;
        qsizetype runStart = m_position;
        while (!atEnd()) {
            const QChar c = m_text[m_position];
            if (c == u'"') {
                // Text is copied in runs between quotes, and a doubled quote adds a single one, so
                // "a""b" reads as a"b.
                field.append(m_text.mid(runStart, m_position - runStart));
                if (m_position + 1 < m_text.size() && m_text[m_position + 1] == u'"') {
                    field.append(u'"');
                    m_position += 2;
                    runStart = m_position;
                    continue;
                }
                // Only the closing quote is consumed; readRecord then expects a separator, a line
                // end or the end of the text.
                ++m_position;
                return std::nullopt;
            }
            // A line break inside quotes is part of the value; it still counts as a text line,
            // so later errors name the line an editor shows.
            if (const int length = lineEndLength(m_position)) {
                m_position += length;
                ++m_line;
                continue;
            }
            ++m_position;
        }
        return error(openingLine, column, Msg::CsvUnclosedQuote);
    }

    QStringView m_text;
    QChar m_separator;
    int m_maxFields;
    qsizetype m_position = 0;
    int m_line = 1;
};

bool needsQuotes(const QString &field, QChar separator)
{
    for (const QChar c : field) {
        if (c == separator || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

} // namespace

Records parse(QStringView text, QChar separator, int maxRecords, int maxFields)
{
    Records result;
    Reader reader(text, separator, maxFields);
    // Empty text gives no records and no error. A final line end makes no empty record, because
    // consuming it leaves the reader at the end.
    while (!reader.atEnd()) {
        // The limit is tested before reading, so it fails only when text remains after maxRecords
        // records. The error names the line where the extra record starts.
        if (result.records.size() >= maxRecords) {
            result.error = error(reader.line(), 1, Msg::CsvTooManyRows, {QString::number(maxRecords)});
            return result;
        }
        const int firstLine = reader.line();
        QStringList fields;
        if (std::optional<Error> error = reader.readRecord(fields)) {
            result.error = std::move(error);
            return result;
        }
        result.records.append(fields);
        result.firstLines.append(firstLine);
    }
    return result;
}

QString formatRecord(const QStringList &fields, QChar separator)
{
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record.append(separator);
        const QString &field = fields[i];
        if (!needsQuotes(field, separator)) {
            record.append(field);
            continue;
        }
        record.append(u'"');
        for (const QChar c : field) {
            // Quotes are doubled inside a quoted field, which parse's readQuoted turns back into
            // single quotes.
            if (c == u'"')
                record.append(u'"');
            record.append(c);
        }
        record.append(u'"');
    }
    return record;
}

QChar detectSeparator(QStringView headerLine)
{
    const QChar candidates[] = {u',', u';', u'\t'};
    int counts[] = {0, 0, 0};
    bool quoted = false;
    for (const QChar c : headerLine) {
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        for (int i = 0; i < 3; ++i) {
            if (c == candidates[i])
                ++counts[i];
        }
    }
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        // A strict comparison gives ties to the earlier candidate (comma, then semicolon, then
        // tab), so "a;b,c" gives a comma and a line with none gives a comma.
        if (counts[i] > counts[best])
            best = i;
    }
    return candidates[best];
}

QString reason(const Error &error, const MessageCatalog &catalog)
{
    return fillIn(catalog.text(error.message), error.arguments);
}

QString describe(const Error &error, const QString &source, const MessageCatalog &catalog)
{
    // Source, line, column and reason fill %1 to %4 in a single pass, so a "%2" in a file name
    // stays as it is.
    return fillIn(catalog.text(Msg::DelimitedTextError),
                  {source, QString::number(error.line), QString::number(error.column), reason(error, catalog)});
}

} // namespace DelimitedText
