/*
 * Reads the two PROFIBUS byte counts from the parameter document and turns them into the Position
 * choices the editor offers.
 */
#include "core/snmp/SnmpByteCounts.h"

#include "core/common/DecimalText.h"
#include "core/params/ParGenDocument.h"

#include <algorithm>

SnmpByteCounts SnmpByteCounts::fromParGen(const ParGenDocument &document)
{
    const auto count = [&](const QString &elementName) {
        return decimalValueOr(document.text(elementName).value_or(QString()), Default);
    };
    SnmpByteCounts counts;
    // Crosswise: the slave's input count bounds the manager's output, and its output count bounds
    // the manager's input.
    counts.managerOutputBytes = count(QStringLiteral("PROFIBUS_Slave_NB_IN"));
    counts.managerInputBytes = count(QStringLiteral("PROFIBUS_Slave_NB_OUT"));
    return counts;
}

QStringList SnmpByteCounts::positionChoices() const
{
    // Counts of 32 and 100 give "0" to "99"; a count above 244 is clipped to 244.
    const int limit = std::min(std::max(managerInputBytes, managerOutputBytes), Default);
    QStringList choices;
    for (int position = 0; position < limit; ++position)
        choices.append(QString::number(position));
    return choices;
}
