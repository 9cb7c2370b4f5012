/*
 * Builds a configuration folder whose name, station name and mnemonic carry markup characters,
 * then reads it into a commissioning report. The report is checked three ways. The XHTML from
 * ReportHtml must parse and hold each key value as plain text. The byte map must place the SNMP
 * rules in the master's input or output and list its findings. The PDF written by the command-line
 * tool must hold the same values on a first page that is not blank, which is checked with the
 * external pdftotext and pdftoppm programs.
 */
#include "core/report/CommissioningReport.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "core/report/ByteMap.h"
#include "core/report/ReportHtml.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

class CommissioningReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder lives under the temporary root, so an invalid root leaves nowhere to write.
        ASSERT_TRUE(root.isValid());
        // Default texts keep the wording of the findings fixed for the prefix checks below.
        catalog.useDefaultTexts();
        ASSERT_TRUE(QDir().mkpath(folder));
        // The slave takes 8 bytes in and gives 20 out, and the station name holds each XML special
        // character.
        writeParGenDocument(folder + "/ParGen.xml", editorParGen({{"PROFIBUS_Slave_NB_IN", "8"},
                                                                  {"PROFIBUS_Slave_NB_OUT", "20"},
                                                                  {"SNMP_Name_of_Station", "Pump <&> \"7\""}}));
        // Row 1 has no mode and covers bytes 0..15, row 2 is a Set on bytes 2..5, and row 3 is
        // disabled and has no bytes.
        writeSnmpManagerDocument(folder + "/SNMP_Manager.xml",
                                 {editorRow({{"Position", "0"}, {"Number_Bytes", "16"}, {"Mnemonic", "<b>bold</b>"}}),
                                  editorRow({{"Mode", "Set"}, {"Position", "2"}, {"Number_Bytes", "4"}}),
                                  editorRow({{"Enable", "N"}, {"Position", "0"}, {"OID", "1.3.6.1.4.1.9"}})});
    }

    // The text of every element of an XHTML document, or a failure when it does not parse.
    QString textOfXhtml(const QString &html) const
    {
        QXmlStreamReader reader(html);
        QString text;
        while (!reader.atEnd()) {
            reader.readNext();
            // Each character token is followed by a bar, so a value that forms a whole text node
            // can be found as |value|, as the checksum check does.
            if (reader.isCharacters())
                text += reader.text().toString() + QLatin1Char('|');
        }
        // Reported through EXPECT, so the caller still gets the text gathered before the error.
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line " << reader.lineNumber();
        return text;
    }

    QTemporaryDir root;
    QString folder = root.path() + "/North <Plant>";
    MessageCatalog catalog;
    // A fixed time, so the date line of the report is known in advance.
    const QDateTime date{QDate(2026, 3, 4), QTime(5, 6)};
};

// The key values a PLC programmer looks for, as they stand in the report.
const char *const KeyValues[] = {
    "North <Plant>",
    "2026-03-04 05:06",
    "192.168.0.10",
    "Pump <&> \"7\"",
    "1.3.6.1.2.1.1.5.0",
    "<b>bold</b>",
    "GSD Modules",
    "67584",
    "0x",
};

TEST_F(CommissioningReportTest, HtmlParsesAndHoldsTheValuesAsPlainText)
{
    // The display name is passed separately from the folder, and both carry markup.
    const CommissioningReport report = CommissioningReport::read(folder, "North <Plant>", date, catalog);
    const QString html = ReportHtml::render(report);
    const QString text = textOfXhtml(html);
    for (const char *value : KeyValues)
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value;
    EXPECT_TRUE(text.contains("|" + report.imageChecksum + "|"));
    // The mnemonic's tags must be escaped, so the raw opening tag never reaches the markup.
    EXPECT_FALSE(html.contains("<b>bold"));
    // The disabled rule is listed too.
    EXPECT_TRUE(text.contains("1.3.6.1.4.1.9"));
}

TEST_F(CommissioningReportTest, ByteMapPlacesGetInTheMastersInputAndSetInItsOutput)
{
    const CommissioningReport report = CommissioningReport::read(folder, "x", date, catalog);
    const ByteMap &map = report.byteMap;
    // The master's input is the slave's output and the other way round, so 20 and 8 are swapped
    // from the ParGen values.
    EXPECT_EQ(map.masterInputBytes, 20);
    EXPECT_EQ(map.masterOutputBytes, 8);
    // Row 1, which has no mode given, lands in the master's input, 16 bytes long. Row 2, a Set,
    // lands in the master's output at offset 2. Rule numbers are the 1-based row numbers.
    ASSERT_EQ(map.entries.size(), 2); // the disabled rule has no bytes
    EXPECT_EQ(map.entries[0].area, ByteMap::Area::MasterInput);
    EXPECT_EQ(map.entries[0].length, 16);
    EXPECT_EQ(map.entries[1].area, ByteMap::Area::MasterOutput);
    EXPECT_EQ(map.entries[1].offset, 2);
    EXPECT_EQ(map.entries[1].rule, 2);
    // Only notes (bytes no rule uses): no error or warning.
    for (const QString &finding : map.findings)
        EXPECT_TRUE(finding.startsWith("Note")) << finding.toStdString();
}

// The report's findings are the byte map's own, in the catalog's language, errors first.
TEST_F(CommissioningReportTest, FindingsAreThoseOfTheByteMap)
{
    // Row 1 holds input bytes 0..3 and row 2, a Trap, holds bytes 3..4, so both use byte 3. Row 3,
    // a Set, needs output bytes 6..9, but the master sends only 8, which leaves bytes 8..9 out of
    // range.
    writeSnmpManagerDocument(folder + "/SNMP_Manager.xml",
                             {editorRow({{"Position", "0"}, {"Number_Bytes", "4"}}),
                              editorRow({{"Mode", "Trap"}, {"Position", "3"}, {"Number_Bytes", "2"}}),
                              editorRow({{"Mode", "Set"}, {"Position", "6"}, {"Number_Bytes", "4"}})});
    const ByteMap map = CommissioningReport::read(folder, "x", date, catalog).byteMap;
    ASSERT_GE(map.findings.size(), 2) << map.findings.join('\n').toStdString();
    // The out-of-range error is listed before the overlap.
    EXPECT_TRUE(map.findings[0].startsWith("Error - rows 3; bytes 8..9 from the master"))
        << map.findings[0].toStdString();
    EXPECT_TRUE(map.findings[1].startsWith("Error - rows 1, 2; bytes 3 to the master"))
        << map.findings[1].toStdString();
    EXPECT_EQ(map.rulesAt(ByteMap::Area::MasterInput, 3), (QVector<int>{1, 2}));
}

TEST(ReportEscapingTest, NothingFromAFileBecomesMarkup)
{
    // The ampersand of an existing entity is escaped again, so the entity text shows literally.
    EXPECT_EQ(ReportHtml::escaped("<a href=\"x\">&amp;</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt;");
    // A control character is written as a visible escape, and the non-character U+FFFE is replaced
    // by U+FFFD, since XML allows neither character.
    EXPECT_EQ(ReportHtml::escaped(QString("a\x01") + QChar(0xFFFE)), QString("a\\x01") + QChar(0xFFFD));
}

TEST_F(CommissioningReportTest, PdfFromTheCommandLineHoldsTheKeyValuesOnANonBlankPage)
{
    const QString pdf = root.path() + "/report.pdf";
    QProcess cli;
    // Runs the command-line tool that TARSIDO_CLI names, writing the PDF under the temporary root.
    cli.start(TARSIDO_CLI, {"report", folder, "--output", pdf});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    QProcess toText;
    toText.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(toText.waitForFinished(60000));
    // Line breaks inside table cells may split a long value; blanks are not part of any value.
    const QString text = QString::fromUtf8(toText.readAllStandardOutput()).remove(QRegularExpression("\\s"));
    for (const char *value : KeyValues) {
        // The command line reports today, not the test's date.
        if (QString(value) != "2026-03-04 05:06") {
            // The value's own blanks are dropped to match the stripped text.
            EXPECT_TRUE(text.contains(QString::fromUtf8(value).remove(' '))) << value;
        }
    }

    QProcess toPicture;
    // Renders only page 1, at 20 dots per inch in grey, as a PGM written to standard output.
    toPicture.start("pdftoppm", {"-r", "20", "-gray", "-f", "1", "-l", "1", pdf});
    ASSERT_TRUE(toPicture.waitForFinished(60000));
    const QByteArray pgm = toPicture.readAllStandardOutput();
    // A binary PGM: "P5", width, height, maximum, then one byte per pixel.
    const QList<QByteArray> header = pgm.left(40).simplified().split(' ');
    ASSERT_GE(header.size(), 4);
    ASSERT_EQ(header[0], "P5");
    const int pixels = header[1].toInt() * header[2].toInt();
    ASSERT_GT(pixels, 0);
    // The pixel bytes are the last width-times-height bytes of the output.
    const QByteArray body = pgm.right(pixels);
    const qsizetype dark = std::count_if(body.begin(), body.end(), [](char c) { return quint8(c) < 128; });
    // More than one pixel in 200 must be darker than mid-grey. For example, 4000 pixels need more
    // than 20 dark ones.
    EXPECT_GT(dark, pixels / 200) << "the page is blank";
}

} // namespace
