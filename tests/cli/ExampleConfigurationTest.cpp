/*
 * Checks the example configuration the README uses in two ways. First, its ParGen.xml and
 * SNMP_Manager.xml must come back byte for byte when read and written again through the document
 * classes. Second, the check, image, gsd and dump commands run on it must print the values the
 * README quotes. The second test runs the commands in order in one temporary folder, because gsd
 * and dump work on files written by the steps before them.
 */
#include "support/CliRun.h"
#include "support/TestFiles.h"

#include "cli/CheckCommand.h"
#include "cli/DumpCommand.h"
#include "cli/GsdCommand.h"
#include "cli/ImageCommand.h"
#include "core/params/ParGenDocument.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The configuration the README walks through, and the outputs it quotes.

namespace {

// TARSIDO_EXAMPLE_CONFIGURATION is a build macro naming the example folder; both tests read their
// documents from it.
const QString Example = QStringLiteral(TARSIDO_EXAMPLE_CONFIGURATION);

// Kept in version control, the documents must be what the editors write back unchanged, so that
// opening and confirming an editor shows no difference.
TEST(ExampleConfigurationTest, HoldsTheDocumentsAsTheEditorsWriteThem)
{
    const QString parGenPath = Example + QStringLiteral("/ParGen.xml");
    const ParGenDocument parameters = ParGenDocument::read(parGenPath);
    QStringList values;
    // Values are gathered in elementNames order, taking the default for any element the file
    // lacks, so the buffer written below holds every element the writer knows.
    for (const QString &name : ParGenDocument::elementNames())
        values.append(parameters.textOrDefault(name));
    QBuffer parGenBytes;
    parGenBytes.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ParGenDocument::write(values, parGenBytes));
    // Comparing whole byte arrays means a change in order, spacing, encoding or line endings fails
    // as surely as a changed value.
    EXPECT_EQ(parGenBytes.data(), readFileBytes(parGenPath));

    const QString snmpPath = Example + QStringLiteral("/SNMP_Manager.xml");
    GridTable table = SnmpColumns::createTable();
    // loadInto fills the freshly reset table, and write serialises that same table, so any field
    // the load drops or alters shows as a byte difference below.
    SnmpColumns::resetRows(table);
    SnmpManagerDocument::loadInto(SnmpManagerDocument::read(snmpPath), table);
    QBuffer snmpBytes;
    snmpBytes.open(QIODevice::WriteOnly);
    ASSERT_TRUE(SnmpManagerDocument::write(table, snmpBytes));
    EXPECT_EQ(snmpBytes.data(), readFileBytes(snmpPath));
}

TEST(ExampleConfigurationTest, GivesTheOutputsTheReadmeShows)
{
    const CliRun check = runCliCommand(runCheckCommand, {Example});
    // On failure both streams are printed, so the finding that made check fail is visible; a clean
    // example prints nothing at all.
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
    EXPECT_TRUE(check.out.isEmpty());

    QTemporaryDir out;
    const QString image = out.filePath(QStringLiteral("bank.bin"));
    const CliRun built = runCliCommand(runImageCommand, {Example, QStringLiteral("--output"), image});
    EXPECT_EQ(built.exitCode, 0) << built.err.toStdString();
    // The record count and checksum are the figures the README shows; the path is compared in
    // native separators because that is how the command prints it.
    EXPECT_EQ(
        built.out,
        QStringLiteral("image: %1\nrecords: 6\nchecksum: 0x00000D7C (3452)\n").arg(QDir::toNativeSeparators(image)));

    const QString gsd = out.filePath(QStringLiteral("PumpStation"));
    // The first run creates PumpStation.gsd, the extension being added to the name given; the
    // second run without --force must refuse with exit code 1.
    EXPECT_EQ(runCliCommand(runGsdCommand, {Example, gsd}).exitCode, 0);
    const CliRun again = runCliCommand(runGsdCommand, {Example, gsd});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err,
              QDir::toNativeSeparators(gsd) + QStringLiteral(".gsd already exists; add --force to replace it\n"));
    const QByteArray gsdText = readFileBytes(gsd + QStringLiteral(".gsd"));
    // GSD lines end in CRLF; Max_Input_Len 32 and Max_Output_Len 8 equal the dump's bytes out 32
    // and bytes in 8 below.
    EXPECT_TRUE(gsdText.contains("Max_Input_Len=32\r\nMax_Output_Len=8\r\n"));
    EXPECT_EQ(gsdText.size(), 6302);

    const CliRun dump = runCliCommand(runDumpCommand, {image});
    EXPECT_EQ(dump.exitCode, 0);
    // Each expected line is matched with its newline, so a line that only starts with this text
    // does not pass.
    for (const char *line :
         {"size: 67584 bytes, ok", "station name: PUMPSTATION1", "slave address: 12", "bytes in: 8", "bytes out: 32",
          "records: 6", "request table constant: 0x00058000, ok", "checksum: 0x00000D7C, ok"})
        EXPECT_TRUE(dump.out.contains(QLatin1String(line) + QLatin1Char('\n'))) << line;

    // With --config, dump also prints each record's row and mnemonic from the configuration;
    // records 0 and 5 come from rows 1 and 6.
    const CliRun named = runCliCommand(runDumpCommand, {image, QStringLiteral("--config"), Example});
    EXPECT_TRUE(named.out.contains(QStringLiteral("record 0: row 1, mnemonic \"UPS uptime\"\n")));
    EXPECT_TRUE(named.out.contains(QStringLiteral("record 5: row 6, mnemonic \"UPS self-test\"\n")));

    // A file of the wrong size is still reported on, but with exit code 1: the 6302-byte GSD is
    // not the 67584 bytes of an image.
    const CliRun notAnImage = runCliCommand(runDumpCommand, {gsd + QStringLiteral(".gsd")});
    EXPECT_EQ(notAnImage.exitCode, 1);
    EXPECT_TRUE(notAnImage.out.contains(QStringLiteral("size: 6302 bytes, WRONG, expected 67584\n")));
}

} // namespace
