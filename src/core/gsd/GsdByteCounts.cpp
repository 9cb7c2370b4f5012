/*
 * Reads the two PROFIBUS byte counts from ParGen.xml and checks each against 0..MaxBytes. read()
 * crosses the names over: the GSD input count comes from PROFIBUS_Slave_NB_OUT and the output
 * count from PROFIBUS_Slave_NB_IN. inRange() and rangeProblem() both use countInRange(), so they
 * always agree on which counts are refused.
 */
#include "core/gsd/GsdByteCounts.h"

#include "core/common/DecimalText.h"
#include "core/params/ParGenDocument.h"

#include <QDir>

namespace {
const QString InputElement = QStringLiteral("PROFIBUS_Slave_NB_OUT");
const QString OutputElement = QStringLiteral("PROFIBUS_Slave_NB_IN");

qint32 countOf(const ParGenDocument &document, const QString &elementName)
{
    // A missing element becomes an empty text, and decimalValueOr is given 0 as its fallback.
    return decimalValueOr(document.text(elementName).value_or(QString()), 0);
}

bool countInRange(qint32 bytes)
{
    return bytes >= 0 && bytes <= GsdByteCounts::MaxBytes;
}
} // namespace

GsdByteCounts GsdByteCounts::read(const QString &parGenPath)
{
    const ParGenDocument document = ParGenDocument::read(parGenPath);
    return {countOf(document, InputElement), countOf(document, OutputElement)};
}

bool GsdByteCounts::inRange() const
{
    return countInRange(inputBytes) && countInRange(outputBytes);
}

QString GsdByteCounts::rangeProblem(const QString &parGenPath) const
{
    const auto problem = [&](const QString &elementName, qint32 bytes) {
        return QStringLiteral("The GSD file cannot be created: %1 in %2 is %3, but a PROFIBUS slave carries 0 to %4 "
                              "bytes in each direction.")
            .arg(elementName, QDir::toNativeSeparators(parGenPath))
            .arg(bytes)
            .arg(MaxBytes);
    };
    // Input is checked first, so when both counts are out of range the text names only the input
    // element.
    if (!countInRange(inputBytes))
        return problem(InputElement, inputBytes);
    if (!countInRange(outputBytes))
        return problem(OutputElement, outputBytes);
    return {};
}
