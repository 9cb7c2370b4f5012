/*
 * Tests the XML rule document. write saves rows up to the first row without an IP address, with
 * attributes in table order and a trailing comment. parse and read return Rows whose attributes
 * may be absent, and loadInto fills a GridTable, giving each absent attribute its default. save
 * writes a file and throws FileError on failure, leaving any previous file in place.
 * firstUnwritableCell and firstDroppedRow report, before a save, a cell XML cannot hold and data a
 * save would drop.
 */
#include "core/snmp/SnmpManagerDocument.h"
#include "core/common/Errors.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "support/FailingDevice.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using namespace SnmpColumns;
using Doc = SnmpManagerDocument;

GridTable freshTable()
{
    GridTable table = createTable();
    resetRows(table);
    return table;
}

void setRow(GridTable &table, int row, const QStringList &values)
{
    // Unlike the CSV test's helper, only the given columns are written, and later columns keep the
    // values resetRows gave them.
    for (int i = 0; i < values.size(); ++i)
        table.setCell(row, i + 1, values[i]);
}

QByteArray written(const GridTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(Doc::write(table, buffer));
    return buffer.data();
}

QVector<Doc::Row> parsed(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Doc::parse(buffer, QStringLiteral("SNMP_Manager.xml"));
}

// A default QString is compared with an optional attribute, which tells an attribute that is
// present but empty from one that is absent.
const QString Empty;

TEST(SnmpManagerDocumentTest, WritesAttributesInTableOrderEscapedAndStopsAtTheFirstRowWithoutAnIpAddress)
{
    GridTable table = freshTable();
    setRow(table, 1,
           {"Y", "192.168.1.10", "2", "A&B <\"x\">", "1.3.6.1.2.1.1.5.0", "String", "Get", "N", "", "Y", "1000", "0",
            "16", "Float * 10", QString::fromUtf8("Température °C")});
    // Disabled rows are saved as typed, blanks and bad values included.
    setRow(table, 2, {"N", "10.0.0.1 ", "", "", "bad..oid", "", "", "", "Y", "", "", "", "", "", " Pumpe & Ventil "});
    // An address of blanks alone counts as no address. The saved run ends after row 2, and row 4
    // is not written.
    table.setCell(3, IpAddress, QStringLiteral("   "));
    setRow(table, 4, {"Y", "10.0.0.4", "1", "Public", "1.3", "Int", "Set"});

    EXPECT_EQ(written(table), readFileBytes(fixturePath(QStringLiteral("snmp/two_rules.xml"))));
    EXPECT_EQ(Doc::savedRowCount(table), 2);
}

TEST(SnmpManagerDocumentTest, AnEmptyTableIsTheRootAloneFollowedByTheComment)
{
    const QByteArray expected = "<SNMP_Agent_Access/><!--SW_VERSION = 1.000-->";
    GridTable table = freshTable();
    EXPECT_EQ(written(table), expected);
    // A first row without an IP address hides everything below it.
    setRow(table, 2, {"Y", "10.0.0.2"});
    EXPECT_EQ(written(table), expected);
    EXPECT_TRUE(parsed(expected).isEmpty());
}

TEST(SnmpManagerDocumentTest, WhatIsWrittenReadsBackUnchanged)
{
    GridTable table = freshTable();
    const QStringList tricky = {
        "Y",   "1.2.3.4", "3", "<&\">'", "1.3",
        "Int", "Trap",    "",  "N",      "",
        "7",   "12",      "4", "None",   QString::fromUtf8("tab\there\nnew line \xF0\x9F\x98\x80 ünïcødé")};
    setRow(table, 1, tricky);
    // Every row gets a distinct address, so all RuleRows rows are saved; for example row 300
    // becomes 10.0.1.44.
    for (int row = 2; row <= RuleRows; ++row)
        setRow(table, row, {"N", QStringLiteral("10.0.%1.%2").arg(row / 256).arg(row % 256)});

    const QVector<Doc::Row> rows = parsed(written(table));
    ASSERT_EQ(rows.size(), RuleRows);
    GridTable reread = freshTable();
    Doc::loadInto(rows, reread);
    for (int row = 1; row <= RuleRows; ++row) {
        for (int column = 1; column < Count; ++column)
            ASSERT_EQ(reread.cell(row, column), table.cell(row, column)) << "row " << row << " column " << column;
    }
}

TEST(SnmpManagerDocumentTest, ReadingGivesEachAbsentAttributeItsDefaultAndTakesOnlyElementsAsRows)
{
    const QVector<Doc::Row> rows = Doc::read(fixturePath(QStringLiteral("snmp/hand_edited.xml")));
    ASSERT_EQ(rows.size(), 2);
    // An absent attribute reads as nullopt, while ConvertFrom="" in row 2 reads as an empty
    // string.
    EXPECT_EQ(rows[0].attribute(QStringLiteral("Enable")), std::nullopt);
    EXPECT_EQ(rows[0].attribute(QStringLiteral("Mnemonic")), QStringLiteral("a < b & \"c\""));
    EXPECT_EQ(rows[1].attribute(QStringLiteral("ConvertFrom")), Empty);

    GridTable table = freshTable();
    // Row 3 is not in the document, so loadInto must leave its cells alone.
    table.setCell(3, Mnemonic, QStringLiteral("kept"));
    Doc::loadInto(rows, table);
    const struct
    {
        int row;
        int column;
        const char *text;
    } expected[] = {
        {1, Enable, "Y"},    {1, IpAddress, "10.1.1.1"}, {1, Version, ""},         {1, OnChange, "N"},
        {1, OnCommand, "N"}, {1, OnTimer, "N"},          {1, ConvertFrom, "None"}, {1, Time, ""},
        {1, Mode, "Get"},    {2, Enable, "N"},           {2, OnTimer, "Y"},        {2, ConvertFrom, ""},
        {2, Time, "500"},    {2, Mnemonic, ""},          {3, Mnemonic, "kept"},    {3, Number, "3"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(table.cell(e.row, e.column), QString::fromUtf8(e.text)) << "row " << e.row << " column " << e.column;
}

TEST(SnmpManagerDocumentTest, ReadsAtMost512Rows)
{
    QByteArray bytes = "<SNMP_Agent_Access>";
    // There are 600 rows, but only the first 512 are read, so the last row read has Mnemonic
    // "512".
    for (int i = 1; i <= 600; ++i)
        bytes += QStringLiteral("<row IP_Address=\"10.0.0.1\" Mnemonic=\"%1\"/>").arg(i).toUtf8();
    bytes += "</SNMP_Agent_Access>";
    const QVector<Doc::Row> rows = parsed(bytes);
    ASSERT_EQ(rows.size(), 512);
    EXPECT_EQ(rows.last().attribute(QStringLiteral("Mnemonic")), QStringLiteral("512"));
}

TEST(SnmpManagerDocumentTest, AMissingFileHasNoRowsAndOneNotWellFormedNamesWhere)
{
    QTemporaryDir folder;
    EXPECT_TRUE(Doc::read(folder.filePath(QStringLiteral("SNMP_Manager.xml"))).isEmpty());

    const QString path = folder.filePath(QStringLiteral("SNMP_Manager.xml"));
    writeFileBytes(path, "<SNMP_Agent_Access>\n<row IP_Address=\"1\">\n</SNMP_Agent_Access>");
    try {
        Doc::read(path);
        FAIL() << "no error";
    } catch (const XmlParseError &error) {
        EXPECT_EQ(error.filePath(), path);
        EXPECT_EQ(error.line(), 3);
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(path)));
    }
}

TEST(SnmpManagerDocumentTest, AFailedWriteIsReportedWithTheFileAndTheReason)
{
    GridTable table = freshTable();
    setRow(table, 1, {"Y", "10.0.0.1"});
    FailingDevice disk(0);
    // write reports a failing device by returning false rather than by throwing.
    EXPECT_FALSE(Doc::write(table, disk));

    QTemporaryDir folder;
    // A folder that is a file cannot hold the document.
    writeFileBytes(folder.filePath(QStringLiteral("file")), "x");
    // The parent of this path is a regular file, so the file cannot be created.
    const QString impossible = folder.filePath(QStringLiteral("file/SNMP_Manager.xml"));
    try {
        Doc::save(table, impossible);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.filePath(), impossible);
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(impossible)));
        EXPECT_FALSE(error.reason().isEmpty());
    }
}

// The file-size limit makes the disk refuse the bytes halfway, as a full disk would, also for root.
TEST(SnmpManagerDocumentTest, ADiskThatRefusesHalfwayKeepsThePreviousFile)
{
    GridTable table = freshTable();
    for (int row = 1; row <= RuleRows; ++row)
        setRow(table, row, {"Y", "10.0.0.1", "2", "Public", "1.3.6.1.2.1.1.5.0"});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SNMP_Manager.xml"));
    writeFileBytes(path, "previous");

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // process.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // 4096 bytes is less than a full table of rules needs, so the save fails partway through.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool thrown = false;
    try {
        Doc::save(table, path);
    } catch (const FileError &error) {
        thrown = true;
        EXPECT_EQ(error.filePath(), path);
        EXPECT_FALSE(error.reason().isEmpty());
    }
    // The limit and the signal handler are restored before the checks below, so an early return
    // cannot leave them changed for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(thrown);
    EXPECT_EQ(readFileBytes(path), "previous");
    // After the failure, only SNMP_Manager.xml is in the folder, still holding "previous", and no
    // partial file is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("SNMP_Manager.xml")});
}

TEST(SnmpManagerDocumentTest, ACharacterXmlCannotHoldIsRefusedBeforeTheFileIsTouched)
{
    GridTable table = freshTable();
    setRow(table, 1, {"Y", "10.0.0.1"});
    setRow(table, 2, {"Y", "10.0.0.2"});
    // The BEL character cannot be held in XML, so it is reported by row and column name.
    table.setCell(2, Mnemonic, QStringLiteral("bell\x07"));
    EXPECT_EQ(Doc::firstUnwritableCell(table), QStringLiteral("row 2, column Mnemonic"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SNMP_Manager.xml"));
    writeFileBytes(path, "previous");
    EXPECT_THROW(Doc::save(table, path), FileError);
    EXPECT_EQ(readFileBytes(path), "previous");

    // Below the saved rows it does not matter.
    table.setCell(2, IpAddress, QString());
    EXPECT_NO_THROW(Doc::save(table, path));
    EXPECT_EQ(parsed(readFileBytes(path)).size(), 1);
}

TEST(SnmpManagerDocumentTest, FirstDroppedRowIsTheFirstRowWithDataAfterTheSavedRun)
{
    GridTable table = freshTable();
    setRow(table, 1, {"Y", "10.0.0.1"});
    // 0 means that no row holding data is dropped.
    EXPECT_EQ(Doc::firstDroppedRow(table), 0);
    // Ticked boxes alone are no data: every fresh row has Enable ticked.
    table.setCell(5, OnTimer, GridTable::Checked);
    EXPECT_EQ(Doc::firstDroppedRow(table), 0);
    // A value in a check-box column, even "x", does not count as data.
    table.setCell(6, OnCommand, QStringLiteral("x"));
    EXPECT_EQ(Doc::firstDroppedRow(table), 0);
    table.setCell(7, Mnemonic, QStringLiteral("pump"));
    // Row 7 holds a Mnemonic below the saved run that ends at row 1, so it is the first dropped
    // row.
    EXPECT_EQ(Doc::firstDroppedRow(table), 7);
    // The row without an address is lost as well when it holds something.
    table.setCell(2, Oid, QStringLiteral("1.3"));
    // Row 2 has no address, which ends the saved run, and its OID makes it the first dropped row.
    EXPECT_EQ(Doc::firstDroppedRow(table), 2);
}

} // namespace
