/*
 * Tests the round trip between the rule table and CSV. RuleCsv::write turns a GridTable into UTF-8
 * text that starts with a byte-order mark and ends each line with CR LF. RuleCsv::parse, or read
 * for a file on disk, checks that text against the table and a Mode and returns an Import.
 * RuleCsv::apply then puts the Import into the table, so parse must come first. When parse fails,
 * the Import has an error and no rows, and applying it leaves the table as it was. Round trips are
 * compared cell by cell and also through SnmpManagerDocument::write, so a CSV import and the XML
 * save agree.
 */
#include "core/snmp/RuleCsv.h"
#include "core/common/Errors.h"
#include "core/lang/Msg.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace SnmpColumns;

// A table as the editor holds it after opening a configuration with the default byte counts.
GridTable openedTable()
{
    return SnmpColumns::openedTable(SnmpByteCounts());
}

void setRow(GridTable &table, int row, const QStringList &cells)
{
    for (int column = 1; column < Count; ++column)
        table.setCell(row, column, cells.value(column - 1));
}

// Quotes, both separators, CR LF and LF inside values, non-ASCII, disabled and blank check
// boxes, texts a spreadsheet would take for formulas, and a row below a gap that a save drops.
GridTable richTable()
{
    GridTable table = openedTable();
    // Row 1 has a Mnemonic with quotes and a comma, so the export has to quote it and double the
    // inner quotes.
    setRow(table, 1,
           {"Y", "192.168.0.10", "2", "Public", "1.3.6.1.2.1.1.5.0", "String", "Get", "Y", "N", "N", "10", "0", "4",
            "None", "Pump \"A\", north"});
    setRow(table, 2,
           {"N", "10.0.0.1", "1", "comm;with;semicolons", "1.3.6.1.4.1.9", "Int", "Set", "N", "Y", "Y", "100", "4", "2",
            "Float * 10", QStringLiteral("Füllstand\r\nTank 2 – ☃")});
    setRow(table, 3,
           {"Y", "10.0.0.2", "3", "Private", "1.3.6", "Int", "Trap", "N", "N", "N", "", "6", "2", "Float",
            "=HYPERLINK(\"x\")"});
    setRow(table, 4,
           {"", " 10.0.0.3", "", "  spaced  ", "", "", "", "", "", "", "", "", "", "None", "-5 'a'\nLF only"});
    setRow(table, 5,
           {"N", "10.0.0.4", "2", "'quoted", "1.3.6.1", "String", "Get", "N", "N", "N", "+3", "243", "1", "None",
            "@home\ttab"});
    // Row 6 stays blank, so the table in use runs to row 7. The export therefore holds 7 rows, the
    // empty row 6 among them.
    setRow(table, 7, {"Y", "10.0.0.7", "", "", "", "", "", "", "", "", "", "", "", "", "below the gap"});
    return table;
}

QByteArray documentBytes(const GridTable &table)
{
    // The buffer keeps the document in memory, so two tables can be compared by their saved XML
    // bytes without touching the disk.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // EXPECT rather than ASSERT lets the helper still return the bytes it has, and the test
    // reports the failed write.
    EXPECT_TRUE(SnmpManagerDocument::write(table, buffer));
    return buffer.data();
}

void expectSameCells(const GridTable &actual, const GridTable &expected)
{
    // The loops run over the expected table's dimensions, column 0 included. An ASSERT inside this
    // void helper returns from the helper only, so the first differing cell is reported and the
    // calling test goes on.
    for (int row = 0; row < expected.rowCount(); ++row) {
        for (int column = 0; column < expected.columnCount(); ++column)
            ASSERT_EQ(actual.cell(row, column), expected.cell(row, column)) << "row " << row << " column " << column;
    }
}

// The same records written again with another separator, line end and byte-order mark.
QByteArray rewritten(const QByteArray &csv, QChar separator, const QString &lineEnd, bool byteOrderMark)
{
    // mid(3) skips the three-byte mark that RuleCsv::write puts first, and ',' is the separator
    // write uses. RuleRows + 1 allows the header plus one record per table row.
    const DelimitedText::Records records = DelimitedText::parse(QString::fromUtf8(csv.mid(3)), u',', RuleRows + 1);
    EXPECT_FALSE(records.error.has_value());
    QString text;
    for (const QStringList &record : records.records)
        text += DelimitedText::formatRecord(record, separator) + lineEnd;
    // The records are rebuilt with the new separator and line end, so only the framing changes and
    // not the values.
    return (byteOrderMark ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

TEST(RuleCsv, ExportThenImportGivesTheSameTableAndTheSameDocument)
{
    const GridTable original = richTable();
    const QByteArray csv = RuleCsv::write(original);
    // The same records in four shapes: the import has to find the separator, the line end and the
    // optional mark by itself.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } variants[] = {
        {"as exported", csv},
        {"semicolon, LF, no mark", rewritten(csv, u';', "\n", false)},
        {"semicolon, CR LF, mark", rewritten(csv, u';', "\r\n", true)},
        {"tab, LF, mark", rewritten(csv, u'\t', "\n", true)},
    };
    for (const auto &variant : variants) {
        SCOPED_TRACE(variant.name);
        GridTable imported = openedTable();
        // Row 9 is filled so the test proves that Replace blanks rows the file does not mention.
        setRow(imported, 9, {"Y", "1.1.1.1"}); // replaced by the import
        const RuleCsv::Import import = RuleCsv::parse(variant.bytes, imported, RuleCsv::Mode::Replace);
        ASSERT_FALSE(import.error.has_value()) << import.error->what.toStdString();
        // Seven rows come from rows 1 to 7 of richTable, the blank row 6 included.
        EXPECT_EQ(import.rows.size(), 7);
        RuleCsv::apply(import, imported);
        expectSameCells(imported, original);
        // Equal cells should already give equal XML. Comparing the document bytes also covers rows
        // a save drops, such as row 7 after the gap.
        EXPECT_EQ(documentBytes(imported), documentBytes(original));
    }
}

TEST(RuleCsv, ExportWritesEveryAttributeAndMarksFormulasAsText)
{
    GridTable table = openedTable();
    setRow(table, 1,
           {"Y", "10.0.0.1", "2", "Public", "1.3.6", "Int", "Get", "N", "Y", "N", "", "0", "2", "None", "=1+2"});
    table.setCell(2, Enable, GridTable::Unchecked);
    table.setCell(3, Mnemonic, "'tick, \"quoted\"");
    // The header lists the attribute names in table column order. A leading "=" gets an apostrophe
    // in front, and a value that already starts with an apostrophe gets a second one, so "'tick"
    // is exported as "''tick". Row 2 has Enable unchecked and writes "N" with empty fields. Row 3
    // keeps the default Enable "Y" and has only its Mnemonic set.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Enable,IP_Address,Version,Community_String,OID,Type,Mode,On_Change,On_Command,On_Timer,"
        "Time,Position,Number_Bytes,ConvertFrom,Mnemonic\r\n"
        "Y,10.0.0.1,2,Public,1.3.6,Int,Get,N,Y,N,,0,2,None,'=1+2\r\n"
        "N,,,,,,,,,,,,,,\r\n"
        "Y,,,,,,,,,,,,,,\"''tick, \"\"quoted\"\"\"\r\n";
    EXPECT_EQ(RuleCsv::write(table), expected);
    // Rows below the last one in use are left out; an empty table is its header alone.
    EXPECT_EQ(RuleCsv::write(openedTable()), expected.left(expected.indexOf("\r\n") + 2));
}

TEST(RuleCsv, ImportsASpreadsheetFileWithItsOwnSpellings)
{
    GridTable table = openedTable();
    const RuleCsv::Import import =
        RuleCsv::read(QStringLiteral(TARSIDO_FIXTURES "/csv/semicolon-bom-crlf.csv"), table, RuleCsv::Mode::Replace);
    ASSERT_FALSE(import.error.has_value()) << import.error->what.toStdString();
    RuleCsv::apply(import, table);
    const QStringList expected[] = {
        {"Y", "192.168.2.10", "2", "public", "1.3.6.1.2.1.1.5.0", "String", "Get", "Y", "N", "N", "", "0", "8", "None",
         "Pumpe 1"},
        {"N", "192.168.2.11", "1", "Private", "1.3.6.1.2.1.2.2.1.10.1", "Int", "Set", "N", "N", "Y", "500", "16", "4",
         "Float * 10", QStringLiteral("Füllstand; Tank \"Nord\"\r\nzweite Zeile")},
        {"Y", "192.168.2.12", "3", "Public", "1.3.6.1.4.1.2021.10.1.3.1", "Int", "Trap", "Y", "N", "N", "", "20", "2",
         "Float", "=SUMME(A1)"},
    };
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column < Count; ++column)
            EXPECT_EQ(table.cell(row, column), expected[row - 1][column - 1]) << "row " << row << " column " << column;
    }
    // Only rows 1 to 3 hold data, so the last row in use is 3.
    EXPECT_EQ(RuleCsv::lastRowInUse(table), 3);
}

TEST(RuleCsv, HeaderColumnsMayComeInAnyOrderAndCase)
{
    QStringList header = SnmpManagerDocument::attributeNames();
    // Reversing the names puts Mnemonic first. Replacing it with " mnemonic " shows that header
    // names are matched after trimming and regardless of case.
    std::reverse(header.begin(), header.end());
    header[0] = " mnemonic ";
    // The values are in reversed column order: "Tag" goes to Mnemonic and "n" goes to Enable.
    QStringList values = {"Tag",  "Float * 100", "",    "", "",  "y",       "", "true",
                          "trap", "int",         "1.3", "", "1", "9.9.9.9", "n"};
    GridTable table = openedTable();
    const RuleCsv::Import import =
        RuleCsv::parse((header.join(',') + "\n" + values.join(',') + "\n").toUtf8(), table, RuleCsv::Mode::Replace);
    ASSERT_FALSE(import.error.has_value()) << import.error->what.toStdString();
    RuleCsv::apply(import, table);
    // Traced through the import, "n" becomes "N", both "y" and "true" become "Y", "trap" becomes
    // "Trap" and "int" becomes "Int". Blanks stay blank, for example On_Command.
    const QStringList expected = {"N", "9.9.9.9", "1", "", "1.3", "Int",         "Trap", "Y",
                                  "",  "Y",       "",  "", "",    "Float * 100", "Tag"};
    for (int column = 1; column < Count; ++column)
        EXPECT_EQ(table.cell(1, column), expected[column - 1]) << "column " << column;
}

// The named attribute is renamed to `by`. If `by` is empty, removeAll drops that name, which makes
// a header with a column missing.
QString header(const QString &replaced = {}, const QString &by = {})
{
    QStringList names = SnmpManagerDocument::attributeNames();
    if (!replaced.isEmpty())
        names.replace(names.indexOf(replaced), by);
    names.removeAll(QString());
    return names.join(',') + "\r\n";
}

// fields below 15 cut columns from the end, so 14 loses Mnemonic. Fields above 15 append "extra"
// values.
QString row(const QString &mode = "Get", int fields = 15)
{
    QStringList cells = {"Y", "10.0.0.1", "2", "Public", "1.3.6", "Int",  mode, "N",
                         "N", "N",        "",  "0",      "2",     "None", "m"};
    while (cells.size() < fields)
        cells.append("extra");
    return cells.mid(0, fields).join(',') + "\r\n";
}

QString rows(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += row();
    return text;
}

// line and column locate the error, starting at 1. message is a Msg id and what is its default
// text.
struct BadFile
{
    const char *name;
    QByteArray bytes;
    int rowsInUse; // before an append; 0 replaces the table
    int line;
    int column;
    int message;
    const char *what;
};

class RuleCsvBadFile : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(RuleCsvBadFile, ChangesNothingAndSaysLineAndColumn)
{
    const BadFile &c = GetParam();
    GridTable table = openedTable();
    // The addresses are derived from r so that every row differs, for example r = 300 gives
    // 10.1.1.44.
    for (int r = 1; r <= c.rowsInUse; ++r)
        setRow(table, r, {"N", QStringLiteral("10.1.%1.%2").arg(r / 256).arg(r % 256)});
    // The copy taken before the parse is what the table must still equal after applying the failed
    // import.
    const GridTable before = table;
    const RuleCsv::Import import =
        RuleCsv::parse(c.bytes, table, c.rowsInUse > 0 ? RuleCsv::Mode::Append : RuleCsv::Mode::Replace);
    ASSERT_TRUE(import.error.has_value());
    EXPECT_EQ(import.error->line, c.line);
    EXPECT_EQ(import.error->column, c.column);
    EXPECT_EQ(import.error->message, c.message);
    EXPECT_EQ(import.error->what, QString::fromUtf8(c.what));
    EXPECT_TRUE(import.rows.isEmpty());
    RuleCsv::apply(import, table);
    expectSameCells(table, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleCsvBadFile,
    ::testing::Values(BadFile{"Empty", "", 0, 1, 1, Msg::CsvNoHeader, "the file has no header line"},
                      BadFile{"MarkOnly", "\xEF\xBB\xBF", 0, 1, 1, Msg::CsvNoHeader, "the file has no header line"},
                      BadFile{"UnknownHeader", header("Mode", "Modus").toUtf8() + row().toUtf8(), 0, 1, 7,
                              Msg::CsvUnknownColumn, "unknown column \"Modus\""},
                      BadFile{"MissingHeader", header("Mnemonic").toUtf8(), 0, 1, 15, Msg::CsvMissingColumn,
                              "the column \"Mnemonic\" is missing"},
                      BadFile{"RepeatedHeader", header("Time", "mode").toUtf8(), 0, 1, 11, Msg::CsvRepeatedColumn,
                              "the column \"Mode\" appears twice"},
                      BadFile{"TooFewValues", (header() + row() + row("Get", 14)).toUtf8(), 0, 3, 15,
                              Msg::CsvColumnCount, "14 values where the header has 15"},
                      BadFile{"TooManyValues", (header() + row("Get", 16)).toUtf8(), 0, 2, 16, Msg::CsvTooManyValues,
                              "more than 15 values in one row"},
                      BadFile{"HeaderTooLong", (header().chopped(2) + ",Remark\r\n").toUtf8(), 0, 1, 16,
                              Msg::CsvTooManyValues, "more than 15 values in one row"},
                      BadFile{"BlankLineBetweenRows", (header() + row() + "\r\n" + row()).toUtf8(), 0, 3, 2,
                              Msg::CsvColumnCount, "1 values where the header has 15"},
                      BadFile{"NotAChoice", (header() + row() + row() + row("Fetch")).toUtf8(), 0, 4, 7,
                              Msg::CellValueRefused, "\"Fetch\" is not a value of column Mode"},
                      BadFile{"ControlCharacter", (header() + row().replace(",m\r", ",m\x01\r")).toUtf8(), 0, 2, 15,
                              Msg::CellValueRefused, "\"m\x01\" is not a value of column Mnemonic"},
                      BadFile{"PositionBeyondTheBytes", (header() + row().replace(",0,2,", ",244,2,")).toUtf8(), 0, 2,
                              12, Msg::CellValueRefused, "\"244\" is not a value of column Position"},
                      BadFile{"UnclosedQuote", (header() + row() + "Y,\"10.0.0.1\n").toUtf8(), 0, 3, 2,
                              Msg::CsvUnclosedQuote, "a quoted value has no closing quote"},
                      BadFile{"Latin1NotUtf8", header().toUtf8() + row().toUtf8() + "Y,10.0.0.1,2,Gr\xFCn,1.3\r\n", 0,
                              3, 4, Msg::CsvNotUtf8, "the text is not UTF-8; save the file as CSV UTF-8"},
                      BadFile{"Rows513", (header() + rows(513)).toUtf8(), 0, 514, 1, Msg::CsvTooManyRows,
                              "more than 512 rows"},
                      BadFile{"AppendPastTheLastRow", (header() + rows(3)).toUtf8(), 510, 4, 1, Msg::CsvTooManyRows,
                              "more than 512 rows"}),
    [](const ::testing::TestParamInfo<BadFile> &info) { return std::string(info.param.name); });

// Blank lines after the last row, as editors leave them, count for nothing.
TEST(RuleCsv, TheLastRowsFitExactly)
{
    for (const int rowsInUse : {0, 510}) {
        GridTable table = openedTable();
        for (int r = 1; r <= rowsInUse; ++r)
            setRow(table, r, {"N", "10.1.1.1"});
        // The count fills the table exactly up to row RuleRows, after the rows already in use.
        const int count = RuleRows - rowsInUse;
        const RuleCsv::Mode mode = rowsInUse > 0 ? RuleCsv::Mode::Append : RuleCsv::Mode::Replace;
        // The trailing "\r\n\n" adds two blank lines that must neither count as rows nor raise a
        // column-count error.
        const RuleCsv::Import import = RuleCsv::parse((header() + rows(count) + "\r\n\n").toUtf8(), table, mode);
        ASSERT_FALSE(import.error.has_value()) << import.error->what.toStdString();
        RuleCsv::apply(import, table);
        // With no rows in use this checks row 0, which the import leaves blank. With 510 rows in
        // use it checks the last old row, which still reads "N".
        EXPECT_EQ(table.cell(rowsInUse, Enable), rowsInUse > 0 ? "N" : "");
        EXPECT_EQ(table.cell(rowsInUse + 1, Enable), "Y");
        EXPECT_EQ(table.cell(RuleRows, Mnemonic), "m");
    }
}

TEST(RuleCsv, AppendKeepsTheRowsInUseAndReplaceBlanksTheRest)
{
    // The file has one rule with Mode "Set". It is applied to a table whose rows 1 and 2 are in
    // use.
    const QByteArray csv = (header() + row("Set")).toUtf8();
    for (const RuleCsv::Mode mode : {RuleCsv::Mode::Append, RuleCsv::Mode::Replace}) {
        GridTable table = openedTable();
        setRow(table, 1, {"N", "10.1.1.1"});
        setRow(table, 2, {"N", "10.1.1.2"});
        const RuleCsv::Import import = RuleCsv::parse(csv, table, mode);
        ASSERT_FALSE(import.error.has_value());
        RuleCsv::apply(import, table);
        const bool append = mode == RuleCsv::Mode::Append;
        // Append puts the rule after the last row in use, at row 3, and keeps rows 1 and 2.
        // Replace puts it at row 1 and blanks row 2.
        EXPECT_EQ(table.cell(1, Mode), append ? "" : "Set");
        EXPECT_EQ(table.cell(2, IpAddress), append ? "10.1.1.2" : "");
        EXPECT_EQ(table.cell(3, Mode), append ? "Set" : "");
        // In both modes the Number column keeps its row number.
        EXPECT_EQ(table.cell(2, Number), "2");
    }
}

TEST(RuleCsv, ReadsOnlyRegularFilesAndSavesWhatItWrites)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath("rules.csv");
    // mkfifo makes a named pipe. The pipe and then the folder itself show that read throws
    // FileError for anything but a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const GridTable table = richTable();
    EXPECT_THROW(RuleCsv::read(fifo, table, RuleCsv::Mode::Replace), FileError);
    EXPECT_THROW(RuleCsv::read(folder.path(), table, RuleCsv::Mode::Replace), FileError);

    const QString saved = folder.filePath("saved.csv");
    // The saved file must hold exactly the bytes that write returns, mark and CR LF included.
    RuleCsv::save(table, saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), RuleCsv::write(table));
    EXPECT_THROW(RuleCsv::save(table, folder.filePath("missing/saved.csv")), FileError);
}

} // namespace
