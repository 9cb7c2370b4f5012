/*
 * Tests GsdText, which renders a GSD device description for a pair of byte counts, and
 * writeGsdText, which puts that text in a file. Whole outputs are compared byte for byte with
 * fixture files. Separate tests check rules the text keeps for any counts: ASCII lines ended by CR
 * LF, a comment box of fixed width, and modules whose identifier bytes add up to the counts. The
 * file tests check that a bad path or out-of-range counts leave existing files as they were.
 */
#include "support/FailingDevice.h"
#include "support/TestFiles.h"

#include "core/common/Errors.h"
#include "core/gsd/GsdText.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One fixture case: the counts to render and the fixture file name under gsd/.
struct ExpectedFile
{
    qint32 inputBytes;
    qint32 outputBytes;
    const char *fixture;
};

// Lets GoogleTest name a failing parameter by its fixture file instead of printing its raw bytes.
void PrintTo(const ExpectedFile &file, std::ostream *os)
{
    *os << file.fixture;
}

class GsdTextFileTest : public ::testing::TestWithParam<ExpectedFile>
{
};

TEST_P(GsdTextFileTest, IsTheExpectedFileByteForByte)
{
    const ExpectedFile &expected = GetParam();
    const QByteArray text = GsdText::bytes({expected.inputBytes, expected.outputBytes});
    const QByteArray fixture = readFileBytes(fixturePath(QStringLiteral("gsd/") + expected.fixture));
    ASSERT_FALSE(fixture.isEmpty());
    // Line by line first, so a difference names its line.
    const QList<QByteArray> actualLines = text.split('\n');
    // Splitting on '\n' leaves each '\r' in its line, so a wrong line ending also shows up as a
    // differing line.
    const QList<QByteArray> expectedLines = fixture.split('\n');
    // Only the lines both texts have are compared here. The size check after the loop catches
    // lines missing or added at the end.
    for (int i = 0; i < qMin(actualLines.size(), expectedLines.size()); ++i)
        ASSERT_EQ(actualLines[i].toStdString(), expectedLines[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(actualLines.size(), expectedLines.size());
    EXPECT_EQ(text, fixture);
}

// Input bytes are PROFIBUS_Slave_NB_OUT, output bytes PROFIBUS_Slave_NB_IN.
INSTANTIATE_TEST_SUITE_P(Counts, GsdTextFileTest,
                         ::testing::Values(ExpectedFile{100, 20, "example_out100_in20.gsd"},
                                           ExpectedFile{0, 0, "out0_in0.gsd"}, ExpectedFile{64, 0, "out64_in0.gsd"},
                                           ExpectedFile{65, 0, "out65_in0.gsd"},
                                           ExpectedFile{244, 244, "out244_in244.gsd"},
                                           ExpectedFile{0, 10, "out0_in10.gsd"}));

TEST(GsdTextTest, EveryLineIsAsciiEndedByCrLfAndTheBoxIsEightyFiveWide)
{
    // {1, 129} needs three output modules, since one module carries at most 64 bytes.
    for (const GsdByteCounts counts : {GsdByteCounts{0, 0}, GsdByteCounts{244, 244}, GsdByteCounts{1, 129}}) {
        const QByteArray text = GsdText::bytes(counts);
        // The text must begin with the three bytes ';', CR, LF, so no byte-order mark comes before
        // it.
        ASSERT_TRUE(text.startsWith(";\r\n")) << "no byte-order mark, the first line is a lone semicolon";
        // Four empty CR LF lines follow EndSlotDefinition.
        ASSERT_TRUE(text.endsWith("\r\nEndSlotDefinition\r\n\r\n\r\n\r\n\r\n"));
        QList<QByteArray> lines = text.split('\n');
        // The text ends with '\n', so the split leaves one empty piece; dropping it leaves only
        // real lines.
        ASSERT_TRUE(lines.takeLast().isEmpty());
        int boxLines = 0;
        for (const QByteArray &line : lines) {
            ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
            const QByteArray content = line.chopped(1);
            EXPECT_FALSE(content.contains('\r'));
            // Printable ASCII runs from 0x20 to 0x7E, so a tab or any byte from 0x7F up fails.
            for (const char c : content)
                EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "not printable ASCII in " << content.toStdString();
            // Box lines are those starting ";*". Each must be exactly BoxWidth characters long and
            // close with '*'.
            if (content.startsWith(";*")) {
                ++boxLines;
                EXPECT_EQ(content.size(), GsdText::BoxWidth) << content.toStdString();
                EXPECT_TRUE(content.endsWith('*')) << content.toStdString();
            }
        }
        // There are twenty box lines for every set of counts, so the box neither grows nor shrinks
        // with them.
        EXPECT_EQ(boxLines, 20);
    }
}

TEST(GsdTextTest, VendorContactLinesStandUnderTheMakersName)
{
    // lines returns the text without line endings, as the exact comparison with a string ending in
    // '*' below shows.
    const QStringList lines = GsdText::lines({0, 0});
    const int vendor = lines.indexOf(QRegularExpression(QStringLiteral("^;\\* Vendor:   Velmora +\\*$")));
    // The vendor line is the fifth line, at index 4.
    ASSERT_EQ(vendor, 4);
    // The next six lines start with ";*" and eleven spaces, and their character at index 13 is not
    // a space. That is the column where the maker's name begins after ";* Vendor:   ", so each
    // contact line lines up under the name.
    for (int i = vendor + 1; i <= vendor + 6; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral(";*           "))) << lines[i].toStdString();
        EXPECT_NE(lines[i].at(13), QLatin1Char(' ')) << lines[i].toStdString();
    }
    // A blank box line closes the block: ";*", 82 spaces and '*', 85 characters in all.
    EXPECT_EQ(lines[vendor + 7], QStringLiteral(";*") + QString(82, QLatin1Char(' ')) + QLatin1Char('*'));
}

// Reads the modules back as a master's engineering tool would: each module's configuration bytes
// must be one special identifier for input (0x42) or output (0x82) with two bytes of maker data,
// one length byte for 1..64 bytes of byte structure, then the maker data.
TEST(GsdTextTest, ModulesFollowTheSpecialIdentifierFormatAndAddUp)
{
    // Capture groups: 1 is DI or DO, 2 the port number, 3 the identifier byte, 4 the length byte,
    // 5 and 6 the two bytes of maker data.
    const QRegularExpression moduleLine(
        QStringLiteral("^Module=\"(DI|DO)  \\(PORT(\\d+)\\)    \" "
                       "0x([0-9A-F]{2}),0x([0-9A-F]{2}),0x([0-9A-F]{2}),0x([0-9A-F]{2})$"));
    const QRegularExpression slotLine(QStringLiteral("^Slot\\((\\d+)\\) = \"Slot (\\d+)\" (\\d+) (\\d+)$"));
    // Finds the single "key=" line and returns its integer. A missing or repeated key fails the
    // expectation, and a missing key reads as 0.
    const auto valueAfter = [](const QStringList &lines, const QString &key) {
        const QStringList found = lines.filter(QRegularExpression(QLatin1Char('^') + key + QLatin1Char('=')));
        EXPECT_EQ(found.size(), 1) << key.toStdString();
        return found.value(0).mid(key.size() + 1).toInt();
    };

    QList<GsdByteCounts> cases;
    // For each count from 0 to MaxBytes there are three cases: input and output summing to
    // MaxBytes, input alone and output alone. This covers every length in both directions,
    // including no modules at all.
    for (qint32 bytes = 0; bytes <= GsdByteCounts::MaxBytes; ++bytes) {
        cases.append({bytes, GsdByteCounts::MaxBytes - bytes});
        cases.append({bytes, 0});
        cases.append({0, bytes});
    }
    for (const GsdByteCounts &counts : cases) {
        SCOPED_TRACE(testing::Message() << "input " << counts.inputBytes << ", output " << counts.outputBytes);
        const QStringList lines = GsdText::lines(counts);
        int inputSum = 0;
        int outputSum = 0;
        int modules = 0;
        bool outputSeen = false;
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = moduleLine.match(lines[i]);
            if (!match.hasMatch()) {
                // Any line starting "Module" that does not match the full format fails, so a
                // malformed module cannot be skipped silently.
                ASSERT_FALSE(lines[i].startsWith(QStringLiteral("Module"))) << lines[i].toStdString();
                continue;
            }
            ++modules;
            const int slot = match.captured(2).toInt();
            const int identifier = match.captured(3).toInt(nullptr, 16);
            const int lengthByte = match.captured(4).toInt(nullptr, 16);
            ASSERT_EQ(slot, modules) << "slots are numbered from 1 without gaps";
            // 0x42 shifted right by 6 gives 1 and 0x82 gives 2, which is how the check below tells
            // input from output.
            const bool input = match.captured(1) == QLatin1String("DI");
            // Bits 7-6: direction; bits 5-4: 00 for the special format; bits 3-0: maker data length.
            ASSERT_EQ(identifier >> 6, input ? 1 : 2);
            ASSERT_EQ((identifier >> 4) & 3, 0);
            // A low nibble of 2 matches the two bytes of maker data on the line.
            ASSERT_EQ(identifier & 0x0f, 2);
            // Length byte: bit 7 consistency (none), bit 6 words (no, bytes), bits 5-0 length - 1.
            ASSERT_EQ(lengthByte & 0xc0, 0);
            // The six low bits hold the length minus one, so 0x3F gives 64 and 0x00 gives 1. This
            // means 65 bytes need at least two modules.
            const int length = (lengthByte & 0x3f) + 1;
            ASSERT_EQ(match.captured(5), QLatin1String("00"));
            // The second maker byte, read as hex, repeats the slot number, and the line after the
            // module repeats it in decimal.
            ASSERT_EQ(match.captured(6).toInt(nullptr, 16), slot);
            ASSERT_EQ(lines.value(i + 1), QString::number(slot));
            ASSERT_EQ(lines.value(i + 2), QLatin1String("EndModule"));
            if (input) {
                // Once an output module appears, no input module may follow.
                ASSERT_FALSE(outputSeen) << "input modules come first";
                inputSum += length;
            } else {
                outputSeen = true;
                outputSum += length;
            }
        }
        EXPECT_EQ(inputSum, valueAfter(lines, QStringLiteral("Max_Input_Len")));
        EXPECT_EQ(outputSum, valueAfter(lines, QStringLiteral("Max_Output_Len")));
        EXPECT_EQ(inputSum + outputSum, valueAfter(lines, QStringLiteral("Max_Data_Len")));
        EXPECT_EQ(inputSum, counts.inputBytes);
        EXPECT_EQ(outputSum, counts.outputBytes);
        // Max_Module is the module count. With both counts at 0 there are no modules and every sum
        // is 0.
        EXPECT_EQ(modules, valueAfter(lines, QStringLiteral("Max_Module")));

        const int slotDefinition = lines.indexOf(QStringLiteral("SlotDefinition"));
        const int slotDefinitionEnd = lines.indexOf(QStringLiteral("EndSlotDefinition"));
        // There is one Slot line per module between SlotDefinition and EndSlotDefinition. With no
        // modules the two lines are adjacent.
        ASSERT_EQ(slotDefinitionEnd - slotDefinition - 1, modules);
        for (int f = 1; f <= modules; ++f) {
            const QRegularExpressionMatch slot = slotLine.match(lines[slotDefinition + f]);
            ASSERT_TRUE(slot.hasMatch()) << lines[slotDefinition + f].toStdString();
            // In the line for slot f, the index, the number in its name and both trailing numbers
            // all equal f.
            for (int part = 1; part <= 4; ++part)
                EXPECT_EQ(slot.captured(part).toInt(), f);
        }
    }
}

TEST(GsdTextTest, WriteReportsADeviceThatRefusesData)
{
    FailingDevice failing(0);
    // write reports a device that takes no data by returning false, not by throwing.
    EXPECT_FALSE(GsdText::write({100, 20}, failing));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(GsdText::write({100, 20}, buffer));
    // Written to a buffer, the text is the same fixture file as for these counts.
    EXPECT_EQ(buffer.data(), readFileBytes(fixturePath(QStringLiteral("gsd/example_out100_in20.gsd"))));
}

TEST(WriteGsdTextTest, ReplacesAnExistingFileWithTheWholeText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Device.GSD"));
    writeFileBytes(path, QByteArray(20000, 'x'));
    // The old file is 20000 bytes, longer than the text, so any leftover tail would show in the
    // comparison.
    writeGsdText(path, {100, 20});
    EXPECT_EQ(readFileBytes(path), readFileBytes(fixturePath(QStringLiteral("gsd/example_out100_in20.gsd"))));
    // Hidden is included so that a hidden temporary file left behind would also be caught.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Device.GSD")});
}

TEST(WriteGsdTextTest, AFileThatCannotBeCreatedIsReportedWithItsPathAndReason)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/device.gsd"));
    try {
        writeGsdText(path, {100, 20});
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.filePath(), path);
        EXPECT_FALSE(error.reason().isEmpty());
        // The message shows the path with native separators.
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(path))) << error.text().toStdString();
    }
    // writeGsdText does not create the missing parent folder.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
}

TEST(WriteGsdTextTest, CountsNoMasterAcceptsLeaveTheFileAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("device.gsd"));
    writeFileBytes(path, "previous");
    for (const GsdByteCounts counts : {GsdByteCounts{-1, 0}, GsdByteCounts{0, 245}, GsdByteCounts{100000, 0}})
        EXPECT_THROW(writeGsdText(path, counts), TarsidoError);
    // None of the out-of-range counts (-1, 245, 100000) touched the old content.
    EXPECT_EQ(readFileBytes(path), QByteArray("previous"));
}

} // namespace
