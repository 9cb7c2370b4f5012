/*
 * Tests GsdByteCounts::read, which takes the two PROFIBUS byte counts from a ParGen.xml document,
 * and rangeProblem and inRange, which judge those counts. parGenXml builds the document with a
 * prolog, a comment, an unrelated element and each count optional, so every case controls exactly
 * which elements exist.
 */
#include "support/TestFiles.h"

#include "core/common/Errors.h"
#include "core/gsd/GsdByteCounts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

QByteArray parGenXml(const std::optional<QByteArray> &nbOut, const std::optional<QByteArray> &nbIn)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<Par_Gen>\n"
                     "<PROFIBUS_Slave_ID_Dev>10</PROFIBUS_Slave_ID_Dev>\n";
    // NB_IN is written before NB_OUT, so reading cannot depend on element order.
    if (nbIn)
        xml += "<PROFIBUS_Slave_NB_IN>" + *nbIn + "</PROFIBUS_Slave_NB_IN>\n";
    if (nbOut)
        xml += "<PROFIBUS_Slave_NB_OUT>" + *nbOut + "</PROFIBUS_Slave_NB_OUT>\n";
    return xml + "</Par_Gen>\n";
}

TEST(GsdByteCountsTest, ReadsNbOutAsInputAndNbInAsOutputWithZeroForAnythingNotANumber)
{
    struct Case
    {
        std::optional<QByteArray> nbOut;
        std::optional<QByteArray> nbIn;
        qint32 inputBytes;
        qint32 outputBytes;
    };
    // Only plain decimal integers that fit in 32 bits are taken. Missing, empty, trailing letters,
    // a 0x prefix, a fraction or overflow all give 0. "064" reads as 64, not as octal, and
    // negative or over-large numbers pass through unchanged.
    const Case cases[] = {
        {"100", "20", 100, 20},
        {std::nullopt, "20", 0, 20},
        {"100", std::nullopt, 100, 0},
        {std::nullopt, std::nullopt, 0, 0},
        {"", "", 0, 0},
        {"abc", "12abc", 0, 0},
        {"0x10", "1.5", 0, 0},
        {"99999999999", "7", 0, 7}, // beyond 32 bits
        {"-5", "300", -5, 300},     // numbers, read as they are; the range is checked apart
        {"064", "244", 64, 244},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ParGen.xml"));
    for (const Case &c : cases) {
        writeFileBytes(path, parGenXml(c.nbOut, c.nbIn));
        const GsdByteCounts counts = GsdByteCounts::read(path);
        EXPECT_EQ(counts.inputBytes, c.inputBytes) << c.nbOut.value_or("(missing)").toStdString();
        EXPECT_EQ(counts.outputBytes, c.outputBytes) << c.nbIn.value_or("(missing)").toStdString();
    }
}

TEST(GsdByteCountsTest, ADocumentThatIsNotWellFormedThrowsWithItsPosition)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ParGen.xml"));
    writeFileBytes(path, "<Par_Gen>\n<PROFIBUS_Slave_NB_OUT>20</PROFIBUS_Slave_NB_IN>\n</Par_Gen>\n");
    try {
        GsdByteCounts::read(path);
        FAIL() << "no error";
    } catch (const XmlParseError &error) {
        EXPECT_EQ(error.filePath(), path);
        EXPECT_EQ(error.line(), 2);
    }
}

TEST(GsdByteCountsTest, ARangeProblemNamesTheElementTheValueAndTheFile)
{
    struct Case
    {
        GsdByteCounts counts;
        const char *element; // empty when the counts are fine
        const char *value;
    };
    // Counts from 0 to 244 inclusive are in range; one past either end, 245 or -1, is reported.
    // Input bytes are reported under PROFIBUS_Slave_NB_OUT and output bytes under
    // PROFIBUS_Slave_NB_IN, matching where read takes them from.
    const Case cases[] = {
        {{0, 0}, "", ""},
        {{244, 244}, "", ""},
        {{245, 0}, "PROFIBUS_Slave_NB_OUT", "245"},
        {{-1, 0}, "PROFIBUS_Slave_NB_OUT", "-1"},
        {{0, 245}, "PROFIBUS_Slave_NB_IN", "245"},
        {{10, -3}, "PROFIBUS_Slave_NB_IN", "-3"},
    };
    const QString path = QStringLiteral("/configs/Plant/ParGen.xml");
    for (const Case &c : cases) {
        const QString problem = c.counts.rangeProblem(path);
        // The problem text is empty exactly when inRange is true, so the two can never disagree.
        EXPECT_EQ(c.counts.inRange(), problem.isEmpty());
        // An empty element string marks a case that has no problem.
        if (*c.element == 0) {
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            continue;
        }
        EXPECT_TRUE(problem.contains(QLatin1String(c.element))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral(" is %1,").arg(QLatin1String(c.value)))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    }
}

} // namespace
