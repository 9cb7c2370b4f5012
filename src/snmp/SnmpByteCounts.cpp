/*
 * Reads two byte counts from a ParGen document into SnmpByteCounts and turns the larger one,
 * capped at Default, into the Position choices counted from zero.
 */
#include "snmp/SnmpByteCounts.h"

#include "common/DecimalText.h"
#include "params/ParGenDocument.h"

#include <algorithm>

SnmpByteCounts SnmpByteCounts::fromParGen(const ParGenDocument &document)
{
    const auto count = [&](const QString &elementName) {
        return decimalValueOr(document.text(elementName).value_or(QString()), Default);
    };
    SnmpByteCounts counts;
    counts.app_NB_OUT = count(QStringLiteral("PROFIBUS_Slave_NB_IN"));
    counts.app_NB_IN = count(QStringLiteral("PROFIBUS_Slave_NB_OUT"));
    return counts;
}

QStringList SnmpByteCounts::positionChoices() const
{
    // With counts 10 and 20 and a Default above 20, limit is 20 and the choices run from "0" to
    // "19".
    const int limit = std::min(std::max(app_NB_IN, app_NB_OUT), Default);
    QStringList choices;
    for (int position = 0; position < limit; ++position)
        choices.append(QString::number(position));
    return choices;
}
