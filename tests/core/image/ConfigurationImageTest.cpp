/*
 * Tests ConfigurationImage, which builds a fixed-size binary image from ParGen.xml and
 * SNMP_Manager.xml. The image holds 512 request records of 128 bytes, then a 2048-byte parameter
 * block whose last 4 bytes are a checksum. Field positions come from the visit functions, which
 * call one functor per field in layout order. The same walk drives ByteReader, ByteWriter and the
 * offset checks here. Bytes are compared as hex text against hand-written values, and the decoder
 * is checked against the same values.
 */
#include "support/ConfigurationDocuments.h"
#include "support/TestFiles.h"

#include "core/common/Errors.h"
#include "core/image/ByteCursor.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/ImageDecoder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Offset of the parameter block in the image; the tests below show it is 65536, right after the
// 512 records.
constexpr int Block = ImageLayout::ParameterBlockOffset;

QByteArray hex(const char *text)
{
    // Turns text such as "48 E8 01 00" into four bytes; the spaces are only there for reading.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Bytes as text, so a failing comparison shows them readably.
std::string hexText(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

// Bytes with `pieces` placed at their offsets and zeros everywhere else.
QByteArray bytesWith(int size, const QList<QPair<int, QByteArray>> &pieces)
{
    // Each piece overwrites its own length at its offset, so where pieces overlap the later one
    // wins.
    QByteArray bytes(size, '\0');
    for (const auto &[offset, piece] : pieces)
        bytes.replace(offset, piece.size(), piece);
    return bytes;
}

class ConfigurationImageTest : public ::testing::Test
{
protected:
    QString parGenPath() const { return m_folder.filePath(QStringLiteral("ParGen.xml")); }
    QString snmpPath() const { return m_folder.filePath(QStringLiteral("SNMP_Manager.xml")); }

    QByteArray build()
    {
        // The document paths need not exist; a test that writes neither document builds from
        // defaults alone.
        m_image->buildImage(parGenPath(), snmpPath());
        return m_image->bytes();
    }

    QTemporaryDir m_folder;
    // Each test gets a new image, so no state carries over between tests.
    std::unique_ptr<ConfigurationImage> m_image = std::make_unique<ConfigurationImage>();
};

TEST_F(ConfigurationImageTest, WithoutDocumentsHoldsOnlyTheFixedValuesAndDefaults)
{
    const QByteArray image = build();

    // 67584 is 512 × 128 + 2048.
    ASSERT_EQ(image.size(), 67584);
    EXPECT_EQ(image.left(65536), QByteArray(65536, '\0'));
    const QByteArray expectedBlock = bytesWith(2048, {
                                                         {0, hex("48 E8 01 00")},
                                                         {12, hex("80 25 00 00")},
                                                         {16, hex("08 00")},
                                                         {40, hex("C0 A8 02 CD")},
                                                         {44, hex("FF FF FF 00")},
                                                         {48, hex("FF FF FF FF")},
                                                         {52, hex("10 27")},
                                                         {54, hex("11 27 11 27")},
                                                         {60, hex("80 25 00 00")},
                                                         {64, hex("08 00")},
                                                         {368, hex("00 80 05 00")},
                                                         {2044, hex("E7 0C 00 00")},
                                                     });
    EXPECT_EQ(hexText(image.mid(Block)), hexText(expectedBlock));
    // The checksum is the sum of the block's first 2044 bytes. Here 305 + 165 + 8 + 567 + 765 +
    // 1020 + 55 + 112 + 165 + 8 + 133 = 3303, stored little-endian as E7 0C 00 00 at 2044.
    EXPECT_EQ(m_image->checksum(), 3303u);
}

TEST_F(ConfigurationImageTest, WorkedExampleWithBothDocuments)
{
    m_image->buildImage(fixturePath(QStringLiteral("image/worked-example/ParGen.xml")),
                        fixturePath(QStringLiteral("image/worked-example/SNMP_Manager.xml")));
    const QByteArray image = m_image->bytes();

    ASSERT_EQ(image.size(), 67584);
    // The last four bytes of the image are the checksum, at Block + 2044 = 67580.
    EXPECT_EQ(hexText(image.mid(67580)), "BF 0F 00 00");
    EXPECT_EQ(hexText(image.mid(Block + 40, 4)), "C0 A8 00 05");
    EXPECT_EQ(hexText(image.mid(Block + 48, 4)), "C0 A8 00 01");
    // The device name takes 16 bytes and is padded with NULs.
    EXPECT_EQ(image.mid(Block + 80, 16), QByteArray("devicename1").leftJustified(16, '\0'));
    EXPECT_EQ(hexText(image.mid(Block + 116, 8)), "F4 00 00 00 F4 00 00 00");
    EXPECT_EQ(hexText(image.mid(Block + 128, 4)), "00 0A 00 00");
    EXPECT_EQ(hexText(image.mid(Block + 364, 4)), "01 00 00 00");

    // Get, String, on timer every 1000 ms, 16 bytes from position 0, version 1, agent 192.168.1.20.
    const QByteArray expectedRecord = bytesWith(128, {
                                                         {4, hex("E8 03 00 00")},
                                                         {8, QByteArray("Public")},
                                                         {24, QByteArray("1.3.6.1.2.1.1.5.0")},
                                                         {120, hex("14 01 A8 C0")},
                                                         {124, hex("00 00 10 14")},
                                                     });
    EXPECT_EQ(hexText(image.left(128)), hexText(expectedRecord));
    // Only the first record is used; the rest of the request area stays zero.
    EXPECT_EQ(image.mid(128, 65536 - 128), QByteArray(65536 - 128, '\0'));
}

TEST_F(ConfigurationImageTest, ByteCountsAndSlaveAddressSitAtTheirOwnOffsets)
{
    writeParGenDocument(parGenPath(), editorParGen({{"PROFIBUS_Slave_NB_OUT", "1000"},
                                                    {"PROFIBUS_Slave_NB_IN", "-2"},
                                                    {"PROFIBUS_Slave_ID_Dev", "125"}}));
    const QByteArray image = build();

    // Values are stored without range checks. 1000 becomes E8 03, -2 becomes its two's complement
    // FE FF FF FF, and slave address 125 (0x7D) goes into the single byte at 129.
    EXPECT_EQ(hexText(image.mid(Block + 116, 4)), "E8 03 00 00") << "bytes out come first";
    EXPECT_EQ(hexText(image.mid(Block + 120, 4)), "FE FF FF FF");
    EXPECT_EQ(hexText(image.mid(Block + 128, 4)), "00 7D 00 00");
}

// Every field of the record set to all ones shows where the head ends, that the gap stays zero
// whatever the record holds, and where the tail and the checksum lie.
TEST_F(ConfigurationImageTest, ParameterBlockLayoutHeadGapTailChecksum)
{
    const QByteArray ones(2048, '\xFF');
    ByteReader reader(ones.constData(), ones.size(), 0);
    visitParameterHead(m_image->deviceParameters, reader);
    // Reading all-ones bytes fills every head field with ones and shows that the head takes 436
    // bytes.
    EXPECT_EQ(reader.position(), 436);
    visitParameterTail(m_image->deviceParameters, reader);
    // The tail takes 132 bytes: a 128-byte field and a 4-byte one.
    EXPECT_EQ(reader.position(), 436 + 128 + 4);

    // Each writer returns the position after what it wrote, so the second starts where the first
    // ended.
    EXPECT_EQ(m_image->writeSnmpRequests(0), 65536);
    EXPECT_EQ(m_image->writeParameterBlock(65536), 67584);
    const QByteArray block = m_image->buffer().mid(Block);

    // The gap from 436 to 1912 stays zero even though every field is all ones, and the checksum
    // covers the 436 + 132 = 568 set bytes.
    const QByteArray expected = QByteArray(436, '\xFF') + QByteArray(1476, '\0') + QByteArray(132, '\xFF') +
                                hex("C8 35 02 00"); // 568 bytes of 255: 144840
    EXPECT_EQ(hexText(block), hexText(expected));
}

// Where each field of the parameter block and of a request record starts, in the order of the layout.
TEST_F(ConfigurationImageTest, EveryFieldStartsAtItsBlockOffset)
{
    const QByteArray zeros(2048, '\0');
    std::vector<int> starts;
    ByteReader reader(zeros.constData(), zeros.size(), 0);
    // Records where each field starts and then reads it, so the next start shows this field's
    // size. reader is captured by reference, so reassigning it below moves the walk.
    const auto recordStart = [&](auto &field) {
        starts.push_back(reader.position());
        reader(field);
    };
    DeviceParameterBlock parameters;
    visitParameterHead(parameters, recordStart);
    // The tail is walked from 1912, its place in the block.
    reader = ByteReader(zeros.constData(), zeros.size(), 1912);
    visitParameterTail(parameters, recordStart);
    // The last entry, 2040, is a 4-byte field ending at 2044, where the checksum begins.
    EXPECT_EQ(starts, (std::vector<int>{0,   4,   12,  16,  18,  20,  40,  44,  48,  52,  54,   58,  60,  64,
                                        66,  68,  80,  96,  104, 108, 116, 120, 124, 128, 129,  130, 132, 256,
                                        260, 304, 316, 320, 324, 352, 364, 368, 372, 416, 1912, 2040}));

    starts.clear();
    reader = ByteReader(zeros.constData(), zeros.size(), 0);
    SnmpRequest request;
    visitRequestFields(request, recordStart);
    // A record has 2-byte fields at 0 (the position) and 2, 4 bytes at 4 (the time), a 16-byte
    // community string at 8, the OID from 24 to 119, a 4-byte agent address at 120 and four single
    // bytes at 124 to 127.
    EXPECT_EQ(starts, (std::vector<int>{0, 2, 4, 8, 24, 120, 124, 125, 126, 127}));
}

TEST_F(ConfigurationImageTest, RecordsFollowEachOtherWithoutPadding)
{
    const QByteArray ones(128, '\xFF');
    ByteReader reader(ones.constData(), ones.size(), 0);
    // Record 510 is read from 128 bytes of ones, and the reader ends at exactly 128, so a record
    // has no padding.
    visitRequestFields(m_image->snmpRequests[510], reader);
    EXPECT_EQ(reader.position(), 128);

    EXPECT_EQ(m_image->writeSnmpRequests(0), 65536);
    // Record 510 starts at 510 × 128 = 65280, and the records beside it stay zero.
    EXPECT_EQ(m_image->buffer().left(65536), QByteArray(510 * 128, '\0') + ones + QByteArray(128, '\0'));
}

TEST_F(ConfigurationImageTest, WritersStartWhereTheyAreTold)
{
    // Positions are the callers' to choose; the image itself always puts the table first.
    EXPECT_EQ(m_image->writeParameterBlock(0), 2048);
    // The block's first bytes appear at offset 0, so the block was written where the caller asked.
    EXPECT_EQ(hexText(m_image->buffer().left(4)), "48 E8 01 00");
    // 66000 + 2048 = 68048 is past 67584, so the writer throws std::out_of_range instead of
    // writing past the buffer.
    EXPECT_THROW(m_image->writeParameterBlock(66000), std::out_of_range) << "nothing is written past the image";
}

TEST_F(ConfigurationImageTest, EnabledRowsArePackedInDocumentOrder)
{
    // Rows 1, 3, 4 and 7 are taken; " y " shows that spaces and case do not matter, while "N", ""
    // and "YES" are skipped. The fourth row is built without editorRow and carries only the two
    // attributes given.
    writeSnmpManagerDocument(snmpPath(), {
                                             editorRow({{"OID", "1.1"}}),
                                             editorRow({{"OID", "9.1"}, {"Enable", "N"}}),
                                             editorRow({{"OID", "1.2"}, {"Enable", " y "}}),
                                             {{"IP_Address", "10.0.0.9"}, {"OID", "1.3"}},
                                             editorRow({{"OID", "9.3"}, {"Enable", ""}}),
                                             editorRow({{"OID", "9.4"}, {"Enable", "YES"}}),
                                             editorRow({{"OID", "1.4"}, {"Enable", "y"}}),
                                         });
    const QByteArray image = build();

    // A row without Enable counts, as the editor shows it ticked and checks it.
    EXPECT_EQ(m_image->deviceParameters.snmpRequestCount, 4u);
    EXPECT_EQ(hexText(image.mid(Block + 364, 4)), "04 00 00 00");
    // Taken rows fill records 0 to 3 in document order with no gap for skipped rows. Each OID sits
    // NUL-terminated at offset 24.
    EXPECT_EQ(image.mid(0 * 128 + 24, 4), QByteArray("1.1\0", 4));
    EXPECT_EQ(image.mid(1 * 128 + 24, 4), QByteArray("1.2\0", 4));
    EXPECT_EQ(image.mid(2 * 128 + 24, 4), QByteArray("1.3\0", 4));
    EXPECT_EQ(image.mid(3 * 128 + 24, 4), QByteArray("1.4\0", 4));
    // Everything after the fourth record is zero.
    EXPECT_EQ(image.mid(4 * 128, 65536 - 4 * 128), QByteArray(65536 - 4 * 128, '\0'));
}

// A hand-edited document may hold comments or instructions between the rows; they are not rules.
TEST_F(ConfigurationImageTest, OnlyElementsInsideTheRootAreRows)
{
    // The comment, the processing instruction and the stray text are not rows; only the two row
    // elements become records.
    writeFileBytes(snmpPath(), "<SNMP_Agent_Access><!--a note--><row Enable=\"Y\" OID=\"1.1\"/><?tool x?>"
                               "stray text<row Enable=\"Y\" OID=\"1.2\"/></SNMP_Agent_Access>");
    const QByteArray image = build();

    EXPECT_EQ(m_image->deviceParameters.snmpRequestCount, 2u);
    EXPECT_EQ(image.mid(24, 4), QByteArray("1.1\0", 4));
    EXPECT_EQ(image.mid(128 + 24, 4), QByteArray("1.2\0", 4));
}

TEST_F(ConfigurationImageTest, LeadingCommentBeforeTheRootIsPassedOver)
{
    writeFileBytes(snmpPath(), "<?xml version=\"1.0\"?><!--exported--><SNMP_Agent_Access><row Enable=\"Y\"/>"
                               "</SNMP_Agent_Access>");
    writeFileBytes(parGenPath(), "<!--exported--><Par_Gen><SNMP_Manager_IP4>77</SNMP_Manager_IP4></Par_Gen>");
    const QByteArray image = build();

    EXPECT_EQ(m_image->deviceParameters.snmpRequestCount, 1u);
    // SNMP_Manager_IP4 lands in byte 43, the last byte of the 4-byte field at 40, so the comment
    // before the root did not stop the document from being read.
    EXPECT_EQ(static_cast<quint8>(image[Block + 43]), 77);
}

TEST_F(ConfigurationImageTest, MoreEnabledRowsThanRecordsFillEveryRecordAndStop)
{
    QList<NamedTexts> rows;
    for (int i = 0; i < 600; ++i)
        rows.append(editorRow({{"OID", QStringLiteral("1.%1").arg(i)}}));
    writeSnmpManagerDocument(snmpPath(), rows);
    const QByteArray image = build();

    ASSERT_EQ(image.size(), 67584);
    // 600 taken rows fill all 512 records. The count stores 512 as 00 02 00 00, and rows 512 to
    // 599 are dropped.
    EXPECT_EQ(m_image->deviceParameters.snmpRequestCount, 512u);
    EXPECT_EQ(hexText(image.mid(Block + 364, 4)), "00 02 00 00");
    // The last record holds row 511, so rows were taken in order up to the limit.
    EXPECT_EQ(image.mid(511 * 128 + 24, 6), QByteArray("1.511\0", 6));
    // The value at 368 matches the no-document case, so overflowing rows do not change it.
    EXPECT_EQ(hexText(image.mid(Block + 368, 4)), "00 80 05 00");
}

TEST_F(ConfigurationImageTest, RequestsReachTheChecksumOnlyThroughTheirCount)
{
    writeParGenDocument(parGenPath(), editorParGen());
    const QList<NamedTexts> baseRows = {editorRow(), editorRow({{"Enable", "N"}, {"OID", "1.3.6.1.4"}})};
    writeSnmpManagerDocument(snmpPath(), baseRows);
    const QByteArray base = build();

    writeSnmpManagerDocument(snmpPath(), {editorRow({{"OID", "1.3.6.1.2.1.1.6.0"}}), baseRows[1]});
    const QByteArray otherOid = build();
    // A different OID changes the request area but leaves the block, checksum included, unchanged,
    // so the checksum covers only the block.
    EXPECT_NE(otherOid.left(65536), base.left(65536));
    EXPECT_EQ(otherOid.mid(Block), base.mid(Block));

    writeSnmpManagerDocument(snmpPath(), {baseRows[0], editorRow({{"OID", "1.3.6.1.4"}})});
    const QByteArray twoRows = build();
    QByteArray expectedBlock = base.mid(Block);
    // Taking the second row raises the count byte at 364 from 1 to 2, so the byte-sum checksum
    // rises by exactly 1.
    expectedBlock[364] = 2;
    quint32 baseChecksum = 0;
    // The base checksum is read from the image at 67580 and written back plus one at 2044 of the
    // expected block.
    ByteReader(base.constData(), base.size(), 67580)(baseChecksum);
    ByteWriter(expectedBlock.data(), expectedBlock.size(), 2044)(baseChecksum + 1);
    EXPECT_EQ(hexText(twoRows.mid(Block)), hexText(expectedBlock));
}

TEST_F(ConfigurationImageTest, EachBuildStartsAfresh)
{
    writeParGenDocument(parGenPath(), editorParGen({{"SNMP_Manager_EN_GAT", "1"}}));
    writeSnmpManagerDocument(snmpPath(), {editorRow(), editorRow(), editorRow()});
    const QByteArray full = build();
    // Two builds from the same documents give identical bytes.
    EXPECT_EQ(build(), full) << "unchanged documents give the same bytes";

    QFile::remove(parGenPath());
    writeSnmpManagerDocument(snmpPath(), {editorRow({{"OID", "1.2"}})});
    const QByteArray smaller = build();
    ConfigurationImage fresh;
    fresh.buildImage(parGenPath(), snmpPath());
    // The fresh object has never held the three rows or the gateway setting, so matching it shows
    // the second build kept none of the first.
    EXPECT_EQ(smaller, fresh.bytes()) << "nothing of the larger build remains";
}

TEST_F(ConfigurationImageTest, DocumentThatIsNotWellFormedEndsTheBuild)
{
    // A successful build runs first, so the test shows that a failure also clears an image that
    // already held bytes.
    build();
    const QString broken = fixturePath(QStringLiteral("image/not-well-formed/SNMP_Manager.xml"));
    try {
        m_image->buildImage(parGenPath(), broken);
        FAIL() << "no error";
    } catch (const XmlParseError &error) {
        EXPECT_EQ(error.filePath(), broken);
        EXPECT_EQ(error.line(), 1);
        EXPECT_FALSE(error.parserText().isEmpty());
    }
    // The failed build leaves bytes() empty.
    EXPECT_TRUE(m_image->bytes().isEmpty());

    const QString target = m_folder.filePath(QStringLiteral("bank.bin"));
    // The failed save creates no file at the target.
    EXPECT_THROW(m_image->saveImage(target), TarsidoError) << "a failed build is never saved";
    EXPECT_FALSE(QFile::exists(target));

    writeFileBytes(parGenPath(), "<Par_Gen><SNMP_Manager_IP1>1</SNMP_Manager_IP2></Par_Gen>");
    // A mismatched end tag in ParGen.xml also ends the build with XmlParseError.
    EXPECT_THROW(m_image->buildImage(parGenPath(), snmpPath()), XmlParseError);
}

TEST_F(ConfigurationImageTest, SaveWritesTheImageAndNamesTheFileWhenItCannot)
{
    const QByteArray image = build();
    const QString target = ConfigurationImage::filePath(m_folder.path());
    // filePath places the image at bin/bank.bin inside the given folder.
    EXPECT_EQ(target, m_folder.path() + QStringLiteral("/bin/bank.bin"));

    try {
        m_image->saveImage(target);
        FAIL() << "saved without a bin folder";
    } catch (const FileError &error) {
        // Without the bin folder, saving fails with a FileError that names the target.
        EXPECT_EQ(error.filePath(), target);
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(target)));
        EXPECT_FALSE(error.reason().isEmpty());
    }

    QDir(m_folder.path()).mkdir(QStringLiteral("bin"));
    writeFileBytes(target, "previous image, longer or shorter than the new one");
    m_image->saveImage(target);
    // The previous content, whatever its length, is replaced entirely by the image.
    EXPECT_EQ(readFileBytes(target), image);
}

} // namespace

namespace {

// Every field a row sets holds its own non-zero value, so two fields swapped in the writer or the
// decoder cannot go unnoticed. The bytes are written out here, not produced by the code.
TEST_F(ConfigurationImageTest, GoldenRecordGivesEveryFieldItsOwnPlace)
{
    writeSnmpManagerDocument(snmpPath(), {editorRow({{"IP_Address", "10.20.30.40"},
                                                     {"Version", "2"},
                                                     {"Community_String", "pub"},
                                                     {"OID", "1.3.6"},
                                                     {"Type", "INT"},
                                                     {"Mode", "Set"},
                                                     {"On_Change", "Y"},
                                                     {"On_Command", "N"},
                                                     {"On_Timer", "Y"},
                                                     {"Time", "329223"},
                                                     {"Position", "770"},
                                                     {"Number_Bytes", "9"},
                                                     {"ConvertFrom", "Float * 100"}})});
    const QByteArray image = build();

    const QByteArray expectedRecord = bytesWith(128, {
                                                         {0, hex("02 03")},
                                                         {4, hex("07 06 05 00")},
                                                         {8, QByteArray("pub")},
                                                         {24, QByteArray("1.3.6")},
                                                         {120, hex("28 1E 14 0A")},
                                                         // conversion, mode, byte count, flags
                                                         {124, hex("03 01 09 2D")},
                                                     });
    EXPECT_EQ(hexText(image.left(128)), hexText(expectedRecord));

    QByteArray handMade = image;
    // The record is replaced by the hand-written bytes before decoding, so the decoder is checked
    // against them and not against the writer's output.
    handMade.replace(0, 128, expectedRecord);
    const SnmpRequest decoded = decodeImage(handMade).requests[0];
    EXPECT_EQ(decoded.position, 0x0302);
    EXPECT_EQ(decoded.time, 329223);
    // Read as a little-endian word, 28 1E 14 0A gives 0x0A141E28, with the address's first part in
    // the high byte.
    EXPECT_EQ(decoded.agentAddress, 0x0A141E28u);
    EXPECT_EQ(decoded.convertFrom, 3);
    EXPECT_EQ(decoded.requestMode, 1);
    EXPECT_EQ(decoded.numberOfBytes, 9);
    EXPECT_EQ(decoded.flags, 0x2D);
}

} // namespace
