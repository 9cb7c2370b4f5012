/*
 * Tests how ParGenDocument writes and reads the ParGen.xml parameter file, using golden fixture
 * bytes and a hand-edited fixture. Writing goes to a QIODevice and must reproduce
 * ParGen_defaults.xml exactly, changed only in the elements whose values differ. Each written
 * result is parsed again to show the value survives. Reading keeps the first direct child of the
 * root for each known name and returns an empty optional for a missing element, which
 * textOrDefault replaces with the default. A failed save must throw FileError, keep the previous
 * file and leave nothing else in the folder.
 */
#include "support/FailingDevice.h"
#include "support/TestFiles.h"

#include "core/common/Errors.h"
#include "core/common/SafeWrite.h"
#include "core/params/ParGenDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// All element values at their defaults, in elementNames() order, the order write takes its values
// in.
QStringList defaultValues()
{
    QStringList values;
    for (const QString &name : ParGenDocument::elementNames())
        values.append(ParGenDocument::defaultValue(name));
    return values;
}

// The position of a name in elementNames(), or -1 for an unknown name; the write test asserts
// against -1.
int elementIndex(const char *name)
{
    return ParGenDocument::elementNames().indexOf(QString::fromLatin1(name));
}

// A failed write is recorded as a test failure, but the bytes written so far are still returned.
QByteArray writeToBytes(const QStringList &values)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ParGenDocument::write(values, buffer));
    return buffer.data();
}

// Parses bytes held in memory, with no file on disk.
ParGenDocument parseBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ParGenDocument::parse(buffer, QStringLiteral("memory"));
}

// One element set away from its default, with the exact bytes it must be written as and the text
// it must read back as. The written bytes differ from the value where characters are escaped, and
// the read-back text differs where characters are dropped.
struct Override
{
    const char *element;
    QString value;
    QByteArray written; // the element as it must appear in the file
    QString readBack;   // its text when the file is read again
};

// A named set of overrides applied together to the default values.
struct WriteCase
{
    const char *name;
    std::vector<Override> overrides;
};

// gtest calls this to print a parameter, so a failure names the case instead of dumping its bytes.
void PrintTo(const WriteCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

// Runs WritesExactBytesAndReadsBack once for each WriteCase in ValueSets.
class ParGenWriteTest : public ::testing::TestWithParam<WriteCase>
{
};

} // namespace

TEST(ParGenDocumentWriteTest, DefaultsGiveTheGoldenFile)
{
    // With every value at its default, the writer must reproduce the fixture byte for byte.
    EXPECT_EQ(writeToBytes(defaultValues()), readFileBytes(fixturePath("params/ParGen_defaults.xml")));
}

// Each case changes some values of the defaults; the file must be the golden one with exactly
// those elements changed, and must read back to the value the user meant.
TEST_P(ParGenWriteTest, WritesExactBytesAndReadsBack)
{
    const WriteCase &testCase = GetParam();
    QStringList values = defaultValues();
    QByteArray expected = readFileBytes(fixturePath("params/ParGen_defaults.xml"));
    for (const Override &change : testCase.overrides) {
        const int index = elementIndex(change.element);
        ASSERT_GE(index, 0) << change.element;
        const QByteArray name(change.element);
        // The element as the golden file holds it at its default, for example
        // <SNMP_Manager_IP1>192</SNMP_Manager_IP1>.
        const QByteArray defaultElement =
            "<" + name + ">" + ParGenDocument::defaultValue(QString::fromLatin1(name)).toUtf8() + "</" + name + ">";
        // Exactly one occurrence means the replace below changes only this element.
        ASSERT_EQ(expected.count(defaultElement), 1);
        expected.replace(defaultElement, change.written);
        values[index] = change.value;
    }

    const QByteArray bytes = writeToBytes(values);
    EXPECT_EQ(bytes, expected);

    // Reading the written bytes back shows that escaped and dropped characters come back as
    // readBack.
    const ParGenDocument document = parseBytes(bytes);
    for (const Override &change : testCase.overrides)
        EXPECT_EQ(document.text(QString::fromLatin1(change.element)), change.readBack) << change.element;
}

// In these cases <, >, & and " are escaped while ' is kept, and the > of "]]>" is escaped as well.
// U+0001, U+001F and U+FFFE are dropped, while U+007F stays. A lone surrogate becomes U+FFFD. A
// carriage return is written as &#13;, because an XML reader turns a raw CR LF pair into a single
// LF.
INSTANTIATE_TEST_SUITE_P(
    ValueSets, ParGenWriteTest,
    ::testing::Values(
        WriteCase{"LeadingZerosKept",
                  {{"SNMP_Manager_IP1", "010", "<SNMP_Manager_IP1>010</SNMP_Manager_IP1>", "010"},
                   {"PROFIBUS_Slave_ID_Dev", "007", "<PROFIBUS_Slave_ID_Dev>007</PROFIBUS_Slave_ID_Dev>", "007"},
                   {"PROFIBUS_Slave_NB_IN", "0244", "<PROFIBUS_Slave_NB_IN>0244</PROFIBUS_Slave_NB_IN>", "0244"}}},
        WriteCase{"LettersInGatewayWhileOff",
                  {{"SNMP_Manager_GAT1", "abc", "<SNMP_Manager_GAT1>abc</SNMP_Manager_GAT1>", "abc"},
                   {"SNMP_Manager_GAT4", "x.y", "<SNMP_Manager_GAT4>x.y</SNMP_Manager_GAT4>", "x.y"},
                   {"SNMP_Manager_EN_GAT", "0", "<SNMP_Manager_EN_GAT>0</SNMP_Manager_EN_GAT>", "0"}}},
        WriteCase{"EmptyStationName",
                  {{"SNMP_Name_of_Station", "", "<SNMP_Name_of_Station></SNMP_Name_of_Station>", ""}}},
        WriteCase{"CharactersThatNeedEscaping",
                  {{"SNMP_Name_of_Station", "a<b>&\"' ]]>",
                    "<SNMP_Name_of_Station>a&lt;b&gt;&amp;&quot;' ]]&gt;</SNMP_Name_of_Station>", "a<b>&\"' ]]>"}}},
        WriteCase{
            "NonAsciiAsUtf8",
            {{"SNMP_Name_of_Station", QString::fromUtf8("Zürich€"),
              "<SNMP_Name_of_Station>Z\xC3\xBCrich\xE2\x82\xAC</SNMP_Name_of_Station>", QString::fromUtf8("Zürich€")}}},
        // XML 1.0 has no way to hold these control characters; they are left out rather than
        // leaving a file that no reader accepts.
        WriteCase{"ControlCharactersLeftOut",
                  {{"SNMP_Name_of_Station",
                    QStringLiteral("ab\x01\x1f"
                                   "c\x7f"),
                    "<SNMP_Name_of_Station>abc\x7f</SNMP_Name_of_Station>", QStringLiteral("abc\x7f")},
                   {"SNMP_Manager_IP1", QString(QChar(0xFFFE)) + QStringLiteral("1"),
                    "<SNMP_Manager_IP1>1</SNMP_Manager_IP1>", QStringLiteral("1")}}},
        WriteCase{"SurrogatePairKeptLoneSurrogateReplaced",
                  {{"SNMP_Name_of_Station", QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xD800) + QStringLiteral("x"),
                    "<SNMP_Name_of_Station>\xF0\x9F\x98\x80\xEF\xBF\xBDx</SNMP_Name_of_Station>",
                    QString::fromUtf8("\xF0\x9F\x98\x80\xEF\xBF\xBDx")}}},
        WriteCase{"WhitespaceKept",
                  {{"SNMP_Name_of_Station", QStringLiteral(" a\tb\r\nc "),
                    "<SNMP_Name_of_Station> a\tb&#13;\nc </SNMP_Name_of_Station>", QStringLiteral(" a\tb\r\nc ")}}}),
    [](const ::testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

TEST(ParGenDocumentWriteTest, SavingTwiceGivesTheSameFileAndDropsWhatTheOldOneHeld)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ParGen.xml");
    // Starts from the hand-edited fixture, which holds a declaration, a comment, an unknown
    // element and a duplicate.
    writeFileBytes(path, readFileBytes(fixturePath("params/ParGen_hand_edited.xml")));

    // What the editor does: read, keep every value, save.
    const ParGenDocument before = ParGenDocument::read(path);
    QStringList values;
    for (const QString &name : ParGenDocument::elementNames())
        values.append(before.textOrDefault(name));
    ParGenDocument::save(values, path);
    const QByteArray first = readFileBytes(path);
    // Only the known elements are carried over: the unknown element, the declaration and the
    // comment are gone.
    EXPECT_FALSE(first.contains("Extra_Setting"));
    EXPECT_FALSE(first.contains("<?xml"));
    EXPECT_FALSE(first.contains("tidied by hand"));
    // The saved file starts directly at the root and ends with a version comment after it.
    EXPECT_TRUE(first.startsWith("<Par_Gen><SNMP_Manager_IP1>10</SNMP_Manager_IP1>"));
    EXPECT_TRUE(first.endsWith("</Par_Gen><!--SW_VERSION = 1.000-->"));
    // The duplicate in the source is written only once.
    EXPECT_EQ(first.count("<SNMP_Manager_IP1>"), 1);

    // A second save over the first must give the same bytes.
    ParGenDocument::save(values, path);
    EXPECT_EQ(readFileBytes(path), first);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ParGen.xml"}) << "no temporary file left";
}

TEST(ParGenDocumentReadTest, MissingFileReadsAsNoElementsAndIsNotCreated)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ParGen.xml");
    const ParGenDocument document = ParGenDocument::read(path);
    for (const QString &name : ParGenDocument::elementNames()) {
        EXPECT_FALSE(document.text(name).has_value()) << name.toStdString();
        EXPECT_EQ(document.textOrDefault(name), ParGenDocument::defaultValue(name));
    }
    // Reading never creates a file it could not find.
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(ParGenDocumentReadTest, DefaultsAreTheEditorsAddress)
{
    // Eighteen values, one per element, in elementNames() order.
    QStringList expected = {"192", "168", "0", "10", "255",         "255", "255", "0",   "192",
                            "168", "0",   "1", "0",  "devicename1", "10",  "0",   "244", "244"};
    EXPECT_EQ(defaultValues(), expected);
}

// A file tidied by hand: declaration, comment and processing instruction before the root,
// indentation, elements out of order, a duplicate, a name in the wrong case, an unknown element.
TEST(ParGenDocumentReadTest, HandEditedFile)
{
    const ParGenDocument document = ParGenDocument::read(fixturePath("params/ParGen_hand_edited.xml"));
    EXPECT_EQ(document.text("SNMP_Manager_IP1"), QString("10")) << "the first of two elements counts";
    EXPECT_EQ(document.text("PROFIBUS_Slave_NB_OUT"), QString("12")) << "order does not matter";
    EXPECT_FALSE(document.text("SNMP_Manager_IP2").has_value()) << "names are case-sensitive";
    EXPECT_EQ(document.textOrDefault("SNMP_Manager_IP2"), QString("168"));
    EXPECT_EQ(document.text("SNMP_Name_of_Station"), QString("")) << "an empty element is not a missing one";
    EXPECT_EQ(document.textOrDefault("SNMP_Name_of_Station"), QString(""));
    EXPECT_EQ(document.text("SNMP_Manager_EN_GAT"), QString("1"));
    // The fixture leaves this element out, so it reads as no value, not as its default.
    EXPECT_FALSE(document.text("PROFIBUS_Slave_NB_IN").has_value());
}

TEST(ParGenDocumentReadTest, RootNameIsNotChecked)
{
    // Children of any root element are read; the root's name is not compared with Par_Gen.
    const ParGenDocument document =
        parseBytes("<Something_Else><PROFIBUS_Slave_NB_IN>17</PROFIBUS_Slave_NB_IN></Something_Else>");
    EXPECT_EQ(document.text("PROFIBUS_Slave_NB_IN"), QString("17"));
}

TEST(ParGenDocumentReadTest, OnlyChildrenOfTheRootCount)
{
    // Only direct children of the root are looked up; the same name one level deeper is not found.
    const ParGenDocument document = parseBytes("<Par_Gen><Group><SNMP_Manager_IP1>1</SNMP_Manager_IP1></Group>"
                                               "<SNMP_Manager_IP3>7</SNMP_Manager_IP3></Par_Gen>");
    EXPECT_FALSE(document.text("SNMP_Manager_IP1").has_value());
    EXPECT_EQ(document.text("SNMP_Manager_IP3"), QString("7"));
}

TEST(ParGenDocumentReadTest, NotWellFormedNamesFileLineAndColumn)
{
    // The fixture's XML breaks on its second line.
    const QString path = fixturePath("params/ParGen_not_well_formed.xml");
    try {
        ParGenDocument::read(path);
        FAIL() << "no error";
    } catch (const XmlParseError &error) {
        EXPECT_EQ(error.filePath(), path);
        EXPECT_EQ(error.line(), 2);
        EXPECT_GT(error.column(), 0);
        EXPECT_FALSE(error.parserText().isEmpty());
        // The error text shows the path with native separators and includes the parser's own
        // message.
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(error.text().contains(error.parserText()));
    }
}

TEST(ParGenDocumentReadTest, EmptyFileIsNotWellFormed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ParGen.xml");
    // A file of zero bytes has no root element, so it is a parse error, unlike a missing file,
    // which reads as no elements.
    writeFileBytes(path, {});
    EXPECT_THROW(ParGenDocument::read(path), XmlParseError);
}

TEST(ParGenDocumentReadTest, UnreadablePathIsAFileError)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ParGen.xml");
    // A folder at the file's path cannot be read as a file, and the error must be a TarsidoError.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_THROW(ParGenDocument::read(path), TarsidoError);
}

TEST(ParGenDocumentWriteTest, FailingDeviceIsReported)
{
    // For each budget given to the device, zero included, write must report failure by returning
    // false.
    for (const qint64 budget : {qint64(0), qint64(10), qint64(500)}) {
        FailingDevice device(budget);
        EXPECT_FALSE(ParGenDocument::write(defaultValues(), device)) << "budget " << budget;
    }
}

// The document cut off part way on its way to the file: the previous document must stay as it was,
// with no temporary file beside it.
TEST(ParGenDocumentWriteTest, FailedSaveLeavesThePreviousFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ParGen.xml");
    const QByteArray previous = readFileBytes(fixturePath("params/ParGen_hand_edited.xml"));
    writeFileBytes(path, previous);

    try {
        // The callback writes through a FailingDevice layered over the file being written, so
        // write returns false and writeFileAtomically must throw.
        writeFileAtomically(path, [](QIODevice &file) {
            FailingDevice device(200, &file);
            return ParGenDocument::write(defaultValues(), device);
        });
        FAIL() << "no error";
    } catch (const FileError &error) {
        // The error names the target path, not any temporary file.
        EXPECT_EQ(error.filePath(), path);
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(path)));
    }
    EXPECT_EQ(readFileBytes(path), previous);
    // No temporary file remains beside the target.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ParGen.xml"});
}

TEST(ParGenDocumentWriteTest, FolderThatIsGoneIsAFileErrorNamingTheFile)
{
    QTemporaryDir folder;
    // The parent folder Removed was never created.
    const QString path = folder.filePath("Removed/ParGen.xml");
    try {
        ParGenDocument::save(defaultValues(), path);
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(path)));
        // The error must carry a non-empty reason as well as the path.
        EXPECT_FALSE(error.reason().isEmpty());
    }
    // Saving creates neither the folder nor the file.
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(ParGenDocumentWriteTest, ReadOnlyFolderKeepsThePreviousFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("ParGen.xml");
    const QByteArray previous = readFileBytes(fixturePath("params/ParGen_hand_edited.xml"));
    writeFileBytes(path, previous);
    // With only owner read and execute, the folder can be listed but no file can be created in it.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        // Some users, such as root on POSIX systems, can still write. The probe detects that case
        // and skips the test, restoring write permission first so the temporary folder can be
        // removed.
        QFile probe(folder.filePath("probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "this user may write into a read-only folder";
        }
    }

    // Saving cannot create anything in the folder, so it must throw FileError while the previous
    // file stays.
    EXPECT_THROW(ParGenDocument::save(defaultValues(), path), FileError);
    // Write permission comes back before the file is read again, which also lets QTemporaryDir
    // delete the folder at the end.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readFileBytes(path), previous);
}
