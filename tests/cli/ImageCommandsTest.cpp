/*
 * Tests the image and dump commands on a temporary Plant folder that has a bin subfolder, where
 * the image goes by default as bin/bank.bin. The byte layout these tests rely on is borne out by
 * their offsets. An image is 67584 bytes: 512 records of 128 bytes, then a 2048-byte parameter
 * block at 65536. In that block, the record count sits at offset 364 and the request table
 * constant at 368, and the block ends with a checksum at 67580 that sums the 2044 bytes before it.
 * The image runs use runImage, so a missing ParGen.xml and an invalid table still produce an
 * image. The dump runs read the result back, as text or as JSON with a flag per check, and exit 1
 * when any check fails.
 */
#include "support/CliRun.h"
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include "cli/DumpCommand.h"
#include "cli/ImageCommand.h"
#include "core/image/ByteCursor.h"
#include "core/image/ConfigurationImage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// These tests are about what the image holds, whatever the documents say: defaults stand in for a
// missing ParGen.xml, and a table the editors would refuse is written all the same.
CliRun runImage(QStringList arguments)
{
    // --allow-missing lets defaults stand in for ParGen.xml. --force writes even a table the
    // editors would reject, such as a 200-byte NB_OUT. The tests that call runCliCommand directly
    // pass neither option.
    arguments << QStringLiteral("--allow-missing") << QStringLiteral("--force");
    return runCliCommand(runImageCommand, arguments);
}

class ImageCommandsTest : public ::testing::Test
{
protected:
    // bin is made here because the image command does not create it; see
    // ImageWithoutBinFolderFailsNamingTheFile.
    void SetUp() override { ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Plant/bin"))); }

    QString folder() const { return m_root.filePath(QStringLiteral("Plant")); }
    QString parGenPath() const { return folder() + QStringLiteral("/ParGen.xml"); }
    QString snmpPath() const { return folder() + QStringLiteral("/SNMP_Manager.xml"); }
    QString bankPath() const { return folder() + QStringLiteral("/bin/bank.bin"); }

    QTemporaryDir m_root;
};

TEST_F(ImageCommandsTest, ImageWritesWhatUpdateDeviceBuilds)
{
    // IP4 and EN_GAT differ from the defaults, so the checksum 0x0FBF differs from the empty
    // default image's 0x0CE7.
    writeParGenDocument(parGenPath(), editorParGen({{"SNMP_Manager_IP4", "5"}, {"SNMP_Manager_EN_GAT", "1"}}));
    writeSnmpManagerDocument(snmpPath(), {editorRow()});

    const CliRun run = runImage({folder()});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("image: %1\nrecords: 1\nchecksum: 0x00000FBF (4031)\n")
                           .arg(QDir::toNativeSeparators(bankPath())));
    EXPECT_TRUE(run.err.isEmpty());
    ConfigurationImage image;
    // The file the command writes must equal what ConfigurationImage::buildImage produces from the
    // same two documents.
    image.buildImage(parGenPath(), snmpPath());
    EXPECT_EQ(readFileBytes(bankPath()), image.bytes());
}

TEST_F(ImageCommandsTest, ImageWritesToTheOutputFileInstead)
{
    const QString output = m_root.filePath(QStringLiteral("elsewhere.bin"));
    // --output may come before the folder. With no documents at all, the zero-record image has the
    // default checksum 0x0CE7 (3303) and is still the full 67584 bytes.
    const CliRun run = runImage({QStringLiteral("--output"), output, folder()});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("records: 0\nchecksum: 0x00000CE7 (3303)")));
    EXPECT_EQ(readFileBytes(output).size(), 67584);
    // --output replaces the default path; it does not add to it.
    EXPECT_FALSE(QFile::exists(bankPath()));
}

TEST_F(ImageCommandsTest, DocumentThatIsNotWellFormedWritesNothing)
{
    // A previous bank.bin must survive a failed build untouched.
    writeFileBytes(bankPath(), "previous");
    QFile::copy(fixturePath(QStringLiteral("image/not-well-formed/SNMP_Manager.xml")), snmpPath());
    const QString output = m_root.filePath(QStringLiteral("out.bin"));

    for (const QStringList &arguments : {QStringList{folder()}, QStringList{folder(), "--output", output}}) {
        const CliRun run = runImage(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(snmpPath()))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("line 1"))) << run.err.toStdString();
    }
    EXPECT_EQ(readFileBytes(bankPath()), QByteArray("previous"));
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(ImageCommandsTest, ImageWithoutBinFolderFailsNamingTheFile)
{
    // Removes the bin folder that SetUp made, so the default target path cannot be written.
    QDir(folder()).rmdir(QStringLiteral("bin"));
    const CliRun run = runImage({folder()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(bankPath()))) << run.err.toStdString();
    EXPECT_FALSE(QDir(folder()).exists(QStringLiteral("bin"))) << "the folder is not made up";
}

TEST_F(ImageCommandsTest, UsageErrors)
{
    const QString missing = m_root.filePath(QStringLiteral("missing"));
    // The cases are: nothing; --output with no value, alone or after the folder; an empty output;
    // two folders; an unknown option; --output given twice; a folder that does not exist; and a
    // path that is not a folder. Missing folders may report "not a configuration folder" instead
    // of printing usage.
    const QList<QStringList> cases = {
        {},
        {"--output"},
        {folder(), "--output"},
        {folder(), "--output", ""},
        {folder(), folder()},
        {"--bogus", folder()},
        {folder(), "--output", "a.bin", "--output", "b.bin"},
        {missing},
        {bankPath() + "x"},
    };
    for (const QStringList &arguments : cases) {
        const CliRun run = runCliCommand(runImageCommand, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: tarsido-cli image")) ||
                    run.err.startsWith(QStringLiteral("not a configuration folder: ")))
            << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(bankPath()));
    // dump needs exactly one existing file: none, two or a missing path all exit 2.
    EXPECT_EQ(runCliCommand(runDumpCommand, {}).exitCode, 2);
    EXPECT_EQ(runCliCommand(runDumpCommand, {"a", "b"}).exitCode, 2);
    EXPECT_EQ(runCliCommand(runDumpCommand, {missing}).exitCode, 2);
}

// Every field the documents set, in rows that differ in each of them, comes back out of dump.
TEST_F(ImageCommandsTest, DumpRoundTripsEveryFieldTheDocumentsSet)
{
    writeParGenDocument(parGenPath(), editorParGen({{"SNMP_Manager_IP1", "10"},
                                                    {"SNMP_Manager_IP4", "77"},
                                                    {"SNMP_Manager_SM3", "0"},
                                                    {"SNMP_Manager_GAT4", "254"},
                                                    {"SNMP_Manager_EN_GAT", "1"},
                                                    {"SNMP_Name_of_Station", "line \"3\" <b>"},
                                                    {"PROFIBUS_Slave_ID_Dev", "125"},
                                                    {"PROFIBUS_Slave_NB_IN", "12"},
                                                    {"PROFIBUS_Slave_NB_OUT", "200"}}));
    // The four rows differ in every field. The second is disabled and writes no record, so the
    // image holds 3 records. Record 1 comes from row 3 and record 2 from row 4.
    const QList<NamedTexts> rows = {
        editorRow({{"IP_Address", "10.1.2.3"},
                   {"Version", "2"},
                   {"Community_String", "Private"},
                   {"OID", "1.3.6.1.4.1.9999.1"},
                   {"Type", "Int"},
                   {"Mode", "Set"},
                   {"On_Change", "Y"},
                   {"On_Command", "Y"},
                   {"On_Timer", "N"},
                   {"Time", "250"},
                   {"Position", "11"},
                   {"Number_Bytes", "4"},
                   {"ConvertFrom", "Float * 100"}}),
        editorRow({{"Enable", "N"}, {"OID", "9.9"}}),
        editorRow({{"IP_Address", "192.168.1.20"},
                   {"Version", "3"},
                   {"Community_String", "a&b"},
                   {"Mode", "Trap"},
                   {"Time", "100000000"},
                   {"Position", "243"},
                   {"Number_Bytes", "1"},
                   {"ConvertFrom", "Float"}}),
        editorRow({{"ConvertFrom", "Float * 10"}, {"On_Timer", "N"}}),
    };
    writeSnmpManagerDocument(snmpPath(), rows);
    // runImage adds --force, as NB_OUT 200 and the other values must be written whether or not the
    // editors would accept them.
    ASSERT_EQ(runImage({folder()}).exitCode, 0);

    const CliRun run = runCliCommand(runDumpCommand, {bankPath(), "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    QJsonParseError error;
    const QJsonObject dump = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();

    EXPECT_TRUE(dump["ok"].toBool());
    EXPECT_TRUE(dump["sizeOk"].toBool());
    EXPECT_TRUE(dump["constantOk"].toBool());
    EXPECT_TRUE(dump["checksumOk"].toBool());
    const QJsonObject parameters = dump["parameters"].toObject();
    // Each dumped parameter is expected as the octets and values traced from the ParGen values
    // above.
    EXPECT_EQ(parameters["ipAddress"].toString(), "10.168.0.77");
    EXPECT_EQ(parameters["subnetMask"].toString(), "255.255.0.0");
    EXPECT_EQ(parameters["gateway"].toString(), "192.168.0.254");
    EXPECT_EQ(parameters["stationName"].toString(), "line \"3\" <b>");
    EXPECT_EQ(parameters["slaveAddress"].toInt(), 125);
    EXPECT_EQ(parameters["bytesIn"].toInt(), 12);
    EXPECT_EQ(parameters["bytesOut"].toInt(), 200);
    EXPECT_EQ(dump["recordCount"].toInt(), 3);

    const QJsonArray records = dump["records"].toArray();
    ASSERT_EQ(records.size(), 3);
    struct Expected
    {
        const char *address, *version, *community, *oid, *type, *mode;
        bool onChange, onCommand, onTimer;
        int time, position, bytes;
        const char *conversion;
    };
    // Rows 3 and 4 set few fields, so their other expected values are editorRow's defaults. Those
    // include On_Timer on, time 1000, position 0, 16 bytes, version 1 and Public. Record 2 sets
    // On_Timer N and so has no trigger at all.
    const Expected expected[] = {
        {"10.1.2.3", "2", "Private", "1.3.6.1.4.1.9999.1", "Int", "Set", true, true, false, 250, 11, 4, "Float * 100"},
        {"192.168.1.20", "3", "a&b", "1.3.6.1.2.1.1.5.0", "String", "Trap", false, false, true, 100000000, 243, 1,
         "Float"},
        {"192.168.1.20", "1", "Public", "1.3.6.1.2.1.1.5.0", "String", "Get", false, false, false, 1000, 0, 16,
         "Float * 10"},
    };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject record = records[i].toObject();
        const Expected &e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(record["record"].toInt(), i);
        EXPECT_EQ(record["agentAddress"].toString(), e.address);
        EXPECT_EQ(record["version"].toString(), e.version);
        EXPECT_EQ(record["community"].toString(), e.community);
        EXPECT_EQ(record["oid"].toString(), e.oid);
        EXPECT_EQ(record["type"].toString(), e.type);
        EXPECT_EQ(record["mode"].toString(), e.mode);
        EXPECT_EQ(record["onChange"].toBool(), e.onChange);
        EXPECT_EQ(record["onCommand"].toBool(), e.onCommand);
        EXPECT_EQ(record["onTimer"].toBool(), e.onTimer);
        EXPECT_EQ(record["time"].toInt(), e.time);
        EXPECT_EQ(record["position"].toInt(), e.position);
        EXPECT_EQ(record["bytes"].toInt(), e.bytes);
        EXPECT_EQ(record["conversion"].toString(), e.conversion);
    }

    const CliRun text = runCliCommand(runDumpCommand, {bankPath()});
    EXPECT_EQ(text.exitCode, 0);
    // The text form shows the same fields. Record 0 has two triggers listed, and record 2's empty
    // set prints as "none".
    for (const char *line : {"ip address: 10.168.0.77\n", "gateway: 192.168.0.254\n", "records: 3\n",
                             "record 0\n  agent address: 10.1.2.3\n  version: 2\n  community: Private\n",
                             "  triggers: on change, on command\n", "  triggers: none\n",
                             "request table constant: 0x00058000, ok\n", "size: 67584 bytes, ok\n"})
        EXPECT_TRUE(text.out.contains(QLatin1String(line))) << line << "\n" << text.out.toStdString();
}

TEST_F(ImageCommandsTest, DumpOfTheEmptyImageShowsTheGatewayOff)
{
    // No documents are written, so every parameter is a default. The gateway is not enabled and is
    // shown as all ones with "(off)".
    ASSERT_EQ(runImage({folder()}).exitCode, 0);
    const CliRun run = runCliCommand(runDumpCommand, {bankPath()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("gateway: 255.255.255.255 (off)\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("records: 0\nrequest table constant")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("checksum: 0x00000CE7, ok\n")));
}

// Images that are not what the device expects; the checksum is made right again wherever only
// the other check should fail.
TEST_F(ImageCommandsTest, DumpFindsWhatIsWrongWithAnImage)
{
    writeSnmpManagerDocument(snmpPath(), {editorRow()});
    ASSERT_EQ(runImage({folder()}).exitCode, 0);
    // The one-row image used as the base; its stored checksum is 0x0CE8.
    const QByteArray good = readFileBytes(bankPath());
    // Summed here byte by byte, not by the code under test, so a checker that misses a byte fails.
    const auto withSum = [](QByteArray bytes) {
        quint32 sum = 0;
        // The block sum covers offsets 65536 to 67579, 2044 bytes, and goes into the 4 bytes at
        // 67580 that end the file.
        for (int i = 65536; i < 65536 + 2044; ++i)
            sum += quint8(bytes[i]);
        ByteWriter(bytes.data(), bytes.size(), 67580)(sum);
        return bytes;
    };
    // Copies the good image, overwrites bytes at offset, and if fixSum is set, writes the checksum
    // again so that only the intended check fails.
    const auto changed = [&](int offset, const QByteArray &piece, bool fixSum) {
        QByteArray bytes = good;
        bytes.replace(offset, piece.size(), piece);
        return fixSum ? withSum(bytes) : bytes;
    };
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *failedCheck;
        const char *textLine;
    };
    // The cases overwrite one field each. Byte 40 of the block is set to 0x0B, which changes the
    // block sum to 0x0C33 while 0x0CE8 stays stored. Setting the last summed byte, 2043, from 0 to
    // 1 gives 0x0CE9. The bytes 00 80 06 00 at block offset 368 read as the constant 0x00068000.
    // The bytes 01 02 00 00 at offset 364 give a count of 513, one over the 512-record limit.
    const Case cases[] = {
        {"truncated", good.left(1000), "sizeOk", "size: 1000 bytes, WRONG, expected 67584\ntoo short"},
        {"one byte more", good + QByteArray(1, '\0'), "sizeOk", "size: 67585 bytes, WRONG"},
        {"checksum", changed(65536 + 40, QByteArray(1, '\x0B'), false), "checksumOk",
         "checksum: 0x00000CE8, WRONG (the block sums to 0x00000C33)"},
        {"last summed byte", changed(65536 + 2043, QByteArray(1, '\x01'), false), "checksumOk",
         "checksum: 0x00000CE8, WRONG (the block sums to 0x00000CE9)"},
        {"constant", changed(65536 + 368, QByteArray::fromHex("00800600"), true), "constantOk",
         "request table constant: 0x00068000, WRONG"},
        {"count", changed(65536 + 364, QByteArray::fromHex("01020000"), true), "countOk",
         "records: 513, WRONG, at most 512"},
    };
    const QString path = m_root.filePath(QStringLiteral("faulty.bin"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFileBytes(path, c.bytes);
        // Each case must fail in both forms: the JSON names the failed check and clears ok, and
        // the text prints the expected line.
        const CliRun json = runCliCommand(runDumpCommand, {path, "--json"});
        EXPECT_EQ(json.exitCode, 1);
        const QJsonObject dump = QJsonDocument::fromJson(json.out.toUtf8()).object();
        EXPECT_FALSE(dump["ok"].toBool());
        EXPECT_FALSE(dump[QLatin1String(c.failedCheck)].toBool()) << json.out.toStdString();
        const CliRun text = runCliCommand(runDumpCommand, {path});
        EXPECT_EQ(text.exitCode, 1);
        EXPECT_TRUE(text.out.contains(QLatin1String(c.textLine))) << text.out.toStdString();
    }
}

// Images that keep size, constant, count and checksum right but hold what no build writes. Each
// fault is named on a line of its own and makes the dump fail, in text and in JSON.
TEST_F(ImageCommandsTest, DumpReportsImagesThatBreakTheFormat)
{
    writeSnmpManagerDocument(snmpPath(), {editorRow()});
    // No --force here, since one default row is a table the editors accept; runImage is not used.
    ASSERT_EQ(runCliCommand(runImageCommand, {folder(), QStringLiteral("--allow-missing")}).exitCode, 0);
    const QByteArray good = readFileBytes(bankPath());
    ASSERT_EQ(good.size(), 67584);
    const auto changed = [&](int offset, const QByteArray &piece) {
        QByteArray bytes = good;
        bytes.replace(offset, piece.size(), piece);
        // The checksum is recomputed with parameterBlockChecksum after every change, so checksum,
        // constant and count stay right and only a format problem remains.
        ByteWriter(bytes.data(), bytes.size(), 67580)(parameterBlockChecksum(bytes.constData() + 65536));
        return bytes;
    };
    // Byte 127 of record 0 holds flags. The low four bits are kept from the good image, and the
    // high bits are replaced by the given version bits.
    const auto flagsWith = [&](char versionAndHighBits) {
        return QByteArray(1, char((good[127] & 0x0F) | versionAndHighBits));
    };
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *problem;
    };
    // The cases are: two or no version bits, and the unknown 0x80 flag; fixed fields and zero gaps
    // in the parameter block; the tail below the checksum; data in record 1 and in the last byte
    // of record 511 when the count is 1; a community that fills bytes 8 to 23 with no zero; a
    // reserved field at offset 2; a mode byte at 125 and a conversion byte at 124 out of range.
    const Case cases[] = {
        {"two versions", changed(127, flagsWith(0x30)),
         "record 0: version flags 0x30, expected exactly one of 0x10, 0x20, 0x40"},
        {"no version", changed(127, flagsWith(0x00)),
         "record 0: version flags 0x00, expected exactly one of 0x10, 0x20, 0x40"},
        {"top flag", changed(127, QByteArray(1, char(good[127] | 0x80))), "record 0: unknown flags 0x80"},
        {"fixed u16", changed(65536 + 16, QByteArray(1, '\x09')),
         "fixed field changed at block offsets 16..16: 09, expected 08"},
        {"fixed u32", changed(65536 + 0, QByteArray::fromHex("49E9")),
         "fixed field changed at block offsets 0..1: 49 E9, expected 48 E8"},
        {"fixed between named fields", changed(65536 + 128, QByteArray(1, '\x01')),
         "fixed field changed at block offsets 128..128: 01, expected 00"},
        {"gap", changed(65536 + 1000, QByteArray::fromHex("0102")),
         "gap not zero at block offsets 1000..1001: 01 02, expected 00 00"},
        {"tail", changed(65536 + 2040, QByteArray(1, '\x07')),
         "fixed field changed at block offsets 2040..2040: 07, expected 00"},
        {"data past the count", changed(128 + 24, QByteArray("1.3")), "record 1: holds data past the record count 1"},
        {"last record", changed(65535, QByteArray(1, '\x10')), "record 511: holds data past the record count 1"},
        {"community of 16", changed(8, QByteArray("ABCDEFGHIJKLMNOP")),
         "record 0: community fills all 16 bytes without a terminating zero"},
        {"reserved", changed(2, QByteArray::fromHex("0100")), "record 0: reserved field 1, expected 0"},
        {"mode", changed(125, QByteArray(1, '\x07')), "record 0: unknown mode 7"},
        {"conversion", changed(124, QByteArray(1, '\x09')), "record 0: unknown conversion 9"},
    };
    const QString path = m_root.filePath(QStringLiteral("faulty.bin"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the case table: every case must stay full size and really differ from the good
        // image.
        ASSERT_EQ(c.bytes.size(), good.size());
        ASSERT_NE(c.bytes, good);
        writeFileBytes(path, c.bytes);
        const CliRun text = runCliCommand(runDumpCommand, {path});
        EXPECT_EQ(text.exitCode, 1);
        // Each case must give exactly one "format:" line, so one fault is never reported twice or
        // with another.
        EXPECT_TRUE(text.out.contains(QStringLiteral("\nformat: %1\n").arg(QLatin1String(c.problem))))
            << text.out.toStdString();
        EXPECT_EQ(text.out.count(QStringLiteral("\nformat: ")), 1) << text.out.toStdString();

        const CliRun json = runCliCommand(runDumpCommand, {path, "--json"});
        EXPECT_EQ(json.exitCode, 1);
        const QJsonObject dump = QJsonDocument::fromJson(json.out.toUtf8()).object();
        EXPECT_FALSE(dump["ok"].toBool()) << json.out.toStdString();
        EXPECT_FALSE(dump["formatOk"].toBool());
        // Only formatOk may fail; the other checks passing proves the recomputed checksum and
        // untouched fields held.
        EXPECT_TRUE(dump["checksumOk"].toBool() && dump["constantOk"].toBool() && dump["countOk"].toBool());
        EXPECT_EQ(dump["formatProblems"].toArray(), QJsonArray{QLatin1String(c.problem)});
    }

    // The image as built has nothing to report.
    writeFileBytes(path, good);
    const CliRun json = runCliCommand(runDumpCommand, {path, "--json"});
    EXPECT_EQ(json.exitCode, 0);
    const QJsonObject dump = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_TRUE(dump["ok"].toBool());
    EXPECT_TRUE(dump["formatOk"].toBool());
    EXPECT_EQ(dump["formatProblems"].toArray(), QJsonArray());
}

// The two commands through the program itself, as a user runs them.
TEST_F(ImageCommandsTest, CommandsAreRegisteredInTheProgram)
{
    QProcess image;
    // Runs the built program, so the "image" and "dump" subcommands are checked as registered, not
    // only their functions.
    image.start(QStringLiteral(TARSIDO_CLI), {QStringLiteral("image"), folder(), QStringLiteral("--allow-missing")});
    ASSERT_TRUE(image.waitForFinished(30000));
    EXPECT_EQ(image.exitCode(), 0) << image.readAllStandardError().toStdString();

    QProcess dump;
    dump.start(QStringLiteral(TARSIDO_CLI), {QStringLiteral("dump"), bankPath()});
    ASSERT_TRUE(dump.waitForFinished(30000));
    EXPECT_EQ(dump.exitCode(), 0);
    // With --allow-missing and no documents, the image is the empty default, whose checksum is
    // 0x0CE7.
    EXPECT_TRUE(dump.readAllStandardOutput().contains("checksum: 0x00000CE7, ok"));
}

} // namespace
