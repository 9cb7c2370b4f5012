/*
 * Tests DelimitedText, which splits CSV-style text into records using a chosen separator and
 * reports the line on which each record starts. Parsing stops at the first error, naming its line,
 * its field number and a catalog message, and keeps the records completed before it. It also stops
 * once a row or field limit is passed. The other tests cover formatRecord quoting,
 * format-then-parse round trips for three separators, detectSeparator on header lines, and error
 * texts built through a MessageCatalog.
 */
#include "core/common/DelimitedText.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"

#include <gtest/gtest.h>

namespace {

// firstLines holds, for each record, the source line on which it starts; a quoted line break moves
// the following records to later lines.
struct ReadCase
{
    const char *name;
    QString text;
    QChar separator;
    QVector<QStringList> records;
    QVector<int> firstLines;
};

class DelimitedTextRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(DelimitedTextRead, GivesTheRecordsAndTheirLines)
{
    const ReadCase &c = GetParam();
    // Every read case allows at most 10 records.
    const DelimitedText::Records read = DelimitedText::parse(c.text, c.separator, 10);
    // The streamed text is evaluated only when the assertion fails, which is when error holds a
    // value.
    ASSERT_FALSE(read.error.has_value()) << read.error->what.toStdString();
    EXPECT_EQ(read.records, c.records);
    EXPECT_EQ(read.firstLines, c.firstLines);
}

const QString Q = QStringLiteral("\"");

INSTANTIATE_TEST_SUITE_P(
    Cases, DelimitedTextRead,
    ::testing::Values(
        ReadCase{"Empty", QString(), u',', {}, {}},
        ReadCase{"CrLfWithFinalLineEnd", "a,b\r\nc,d\r\n", u',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"LfWithoutFinalLineEnd", "a,b\nc,d", u',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"LoneCr", "a\rb\r", u',', {{"a"}, {"b"}}, {1, 2}},
        ReadCase{"QuotedSeparatorAndQuotes", "\"x,y\",\"say \"\"hi\"\"\"\n", u',', {{"x,y", "say \"hi\""}}, {1}},
        ReadCase{"QuotedLineBreaksKeptAsWritten",
                 "\"l1\r\nl2\",\"m1\nm2\"\nc\n",
                 u',',
                 {{"l1\r\nl2", "m1\nm2"}, {"c"}},
                 {1, 4}},
        ReadCase{"SemicolonLeavesCommas", "a,1;b;c", u';', {{"a,1", "b", "c"}}, {1}},
        ReadCase{"CommaLeavesSemicolons", "a;b;c", u',', {{"a;b;c"}}, {1}},
        ReadCase{"TabFromAClipboardWithInchMark", "5\" pipe\tx\t\n", u'\t', {{"5\" pipe", "x", ""}}, {1}},
        ReadCase{"EmptyFields", "a,,\n,\n", u',', {{"a", "", ""}, {"", ""}}, {1, 2}},
        ReadCase{"EmptyLineInsideIsAnEmptyCell", "a\n\nb\n", u',', {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        ReadCase{"OnlyOneFinalLineEndIsDropped", "a\r\n\r\n", u',', {{"a"}, {""}}, {1, 2}},
        ReadCase{"QuotedEmptyAndQuoteOnly", "\"\",\"\"\"\"", u',', {{"", "\""}}, {1}},
        ReadCase{"NonAscii",
                 QStringLiteral("Füllstand;€ 5\n"),
                 u';',
                 {{QStringLiteral("Füllstand"), QStringLiteral("€ 5")}},
                 {1}}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// line and column give where parsing stopped, with column counting fields from 1 and not
// characters; message is a Msg identifier; recordsBefore counts the records completed before the
// error.
struct ErrorCase
{
    const char *name;
    QString text;
    int maxRecords;
    int line;
    int column;
    int message;
    int recordsBefore;
};

class DelimitedTextErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(DelimitedTextErrors, NameLineAndField)
{
    const ErrorCase &c = GetParam();
    // All error cases use a comma separator, so only the text and the record limit vary.
    const DelimitedText::Records read = DelimitedText::parse(c.text, u',', c.maxRecords);
    ASSERT_TRUE(read.error.has_value());
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_EQ(read.error->column, c.column);
    EXPECT_EQ(read.error->message, c.message);
    EXPECT_FALSE(read.error->what.isEmpty());
    EXPECT_EQ(read.records.size(), c.recordsBefore);
    EXPECT_EQ(read.firstLines.size(), c.recordsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelimitedTextErrors,
    ::testing::Values(ErrorCase{"UnclosedAtTheEnd", "a,b\nc,\"open\nmore", 10, 2, 2, Msg::CsvUnclosedQuote, 1},
                      ErrorCase{"LoneQuote", "\"", 10, 1, 1, Msg::CsvUnclosedQuote, 0},
                      ErrorCase{"UnclosedNamesTheLineItOpensOn", "x\n\"a\r\nb\r\nc", 10, 2, 1, Msg::CsvUnclosedQuote,
                                1},
                      ErrorCase{"TextAfterQuote", "a,\"b\"x,c", 10, 1, 2, Msg::CsvTextAfterQuote, 0},
                      ErrorCase{"TextAfterAQuoteSpanningLines", "\"a\nb\",\"c\"d", 10, 2, 2, Msg::CsvTextAfterQuote, 0},
                      ErrorCase{"BlankAfterQuote", "\"a\" ,b", 10, 1, 1, Msg::CsvTextAfterQuote, 0},
                      ErrorCase{"OneRecordTooMany", "h\n1\n2\n3\n", 3, 4, 1, Msg::CsvTooManyRows, 3},
                      ErrorCase{"TooManyCountsLinesInsideQuotes", "\"h\nh\"\n1\n2\n", 2, 4, 1, Msg::CsvTooManyRows, 2}),
    [](const ::testing::TestParamInfo<ErrorCase> &info) { return std::string(info.param.name); });

TEST(DelimitedText, ExactlyMaxRecordsIsNoError)
{
    const DelimitedText::Records read = DelimitedText::parse(u"h\n1\n2\n", u',', 3);
    EXPECT_FALSE(read.error.has_value());
    EXPECT_EQ(read.records.size(), 3);
}

TEST(DelimitedText, StopsAtTheFirstFieldPastTheLimit)
{
    const DelimitedText::Records fit = DelimitedText::parse(u"a,b,c\n,,\n", u',', 10, 3);
    EXPECT_FALSE(fit.error.has_value());
    EXPECT_EQ(fit.records, (QVector<QStringList>{{"a", "b", "c"}, {"", "", ""}}));

    const QString separators = QStringLiteral("a,b\n") + QString(100000, u',');
    const DelimitedText::Records read = DelimitedText::parse(separators, u',', 10, 3);
    ASSERT_TRUE(read.error.has_value());
    EXPECT_EQ(read.error->line, 2);
    EXPECT_EQ(read.error->column, 4);
    EXPECT_EQ(read.error->what, QStringLiteral("more than 3 values in one row"));
    EXPECT_EQ(read.records, (QVector<QStringList>{{"a", "b"}}));
}

// The stored text uses the default English; reason renders the same error again in the catalog it
// is given, here German.
TEST(DelimitedText, TooManyRecordsSaysTheLimitInTheCatalogsLanguage)
{
    const DelimitedText::Records read = DelimitedText::parse(u"1\n2\n3\n4\n5\n", u',', 3);
    ASSERT_TRUE(read.error.has_value());
    EXPECT_EQ(read.error->what, QStringLiteral("more than 3 rows"));

    MessageCatalog catalog;
    catalog.useDefaultTexts();
    catalog.readLanguageFile(QStringLiteral(TARSIDO_SHIPPED_LANGUAGES "/Deutsch.lng"));
    EXPECT_EQ(DelimitedText::reason(*read.error, catalog), QStringLiteral("mehr als 3 Zeilen"));
}

// A field is quoted only when it holds the separator in use, a quote, a CR or an LF, and quotes
// inside it are doubled. The other separator and an empty field stay as they are, and an empty
// list gives an empty string.
TEST(DelimitedText, FormatQuotesOnlyWhereNeeded)
{
    const QStringList fields = {"a", "b,c", "d\"e", "", "f;g", "h\ni", "j\rk"};
    EXPECT_EQ(DelimitedText::formatRecord(fields, u','), QStringLiteral("a,\"b,c\",\"d\"\"e\",,f;g,\"h\ni\",\"j\rk\""));
    EXPECT_EQ(DelimitedText::formatRecord(fields, u';'), QStringLiteral("a;b,c;\"d\"\"e\";;\"f;g\";\"h\ni\";\"j\rk\""));
    EXPECT_EQ(DelimitedText::formatRecord({}, u','), QString());
}

TEST(DelimitedText, FormattedRecordsReadBackUnchanged)
{
    // Edge fields: a lone empty field, two empty fields, bare CR and LF, quotes only, a leading
    // blank and non-ASCII text; each record ends in CRLF, and parse drops only the final one.
    const QVector<QStringList> records = {
        {"", "a,b", "a;b", "a\tb", "\"", "\"\"x", "x\r\ny", "\n", "\r", " lead", QStringLiteral("Ümlaut €")},
        {""},
        {"", ""},
        {"last"},
    };
    for (const QChar separator : {u',', u';', u'\t'}) {
        QString text;
        for (const QStringList &record : records)
            text += DelimitedText::formatRecord(record, separator) + QStringLiteral("\r\n");
        const DelimitedText::Records read = DelimitedText::parse(text, separator, records.size());
        ASSERT_FALSE(read.error.has_value()) << read.error->what.toStdString();
        EXPECT_EQ(read.records, records) << QString(separator).toStdString();
    }
}

// In these cases the separator counted most often outside quotes wins. "a,b;c;d" gives ';' with
// two against one, and a quoted field's own separators are ignored. A line with no separator, or
// an empty one, gives ','.
TEST(DelimitedText, DetectsTheSeparatorOfAHeaderLine)
{
    const struct
    {
        QString line;
        QChar separator;
    } cases[] = {
        {"Enable,IP_Address,Version", u','},
        {"Enable;IP_Address;Version", u';'},
        {"Enable\tIP_Address", u'\t'},
        {"\"a;b;c\",d", u','},
        {"\"a,b,c\";d;e", u';'},
        {"a,b;c;d", u';'},
        {"Enable", u','},
        {QString(), u','},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DelimitedText::detectSeparator(c.line), c.separator) << c.line.toStdString();
}

} // namespace

namespace {

TEST(DelimitedText, DescribeNamesSourceLineAndColumnAndKeepsPercentSignsOfArguments)
{
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    // The arguments fill %1 and %2 of the message once. A "%2" inside an argument, or a "%1"
    // inside the path passed to describe, stays literal instead of being filled again.
    const DelimitedText::Error refused = DelimitedText::error(7, 3, Msg::CellValueRefused, {"%2 x", "Mode"});
    EXPECT_EQ(refused.what, QStringLiteral("\"%2 x\" is not a value of column Mode"));
    EXPECT_EQ(DelimitedText::describe(refused, QStringLiteral("/tmp/a%1.csv"), catalog),
              QStringLiteral("/tmp/a%1.csv, line 7, column 3: \"%2 x\" is not a value of column Mode"));
    // fillIn replaces only the placeholders it has arguments for, so "%3" and the trailing "%" are
    // left as written.
    EXPECT_EQ(DelimitedText::fillIn(QStringLiteral("%1-%2-%3%"), {"a", "b"}), QStringLiteral("a-b-%3%"));
}

} // namespace
