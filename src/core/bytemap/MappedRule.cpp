/*
 * Converts SNMP access-table rows into MappedRule values, either from the editor's grid or from
 * rows read from SNMP_Manager.xml. Both paths hand the same 15 attribute texts to fromAttributes,
 * so the same texts give the same rule whichever source they come from. Rows are numbered from 1
 * in both.
 */
#include "core/bytemap/MappedRule.h"

#include "core/common/DecimalText.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"

namespace MappedRules {

MappedRule fromAttributes(int row, const std::array<std::optional<QString>, 15> &values)
{
    using namespace SnmpColumns;
    // SnmpColumns numbers columns from 1, hence the -1. An absent attribute reads as empty text,
    // which decimalValue turns into nothing for Position and Num Bytes.
    const auto value = [&](int column) { return values[std::size_t(column - 1)].value_or(QString()); };
    MappedRule rule;
    rule.row = row;
    rule.enabled = RuleRows::isEnabled(values[std::size_t(Enable - 1)]);
    rule.mode = value(Mode);
    // Crossed as the editor's position check crosses them: the mode compared untrimmed.
    const bool toMaster = rule.mode == QLatin1String("Get") || rule.mode == QLatin1String("Trap");
    rule.area = toMaster ? MappedRule::Area::ToMaster : MappedRule::Area::FromMaster;
    // The strict decimal reader is used, so " 12" or "0x10" gives nothing and the rule is not
    // placed on the map.
    rule.position = decimalValue(value(Position));
    rule.numberBytes = decimalValue(value(NumBytes));
    rule.ipAddress = value(IpAddress);
    rule.oid = value(Oid);
    rule.type = value(Type);
    rule.conversion = value(ConvertFrom);
    rule.mnemonic = value(Mnemonic);
    return rule;
}

QVector<MappedRule> fromTable(const GridTable &table)
{
    // Rows after the saved count are ignored, so the map shows what a save would write.
    const int last = SnmpManagerDocument::savedRowCount(table);
    QVector<MappedRule> rules;
    rules.reserve(last);
    // One array is reused for every row. Before each call, columns 1 through AttributeCount are
    // overwritten with that row's cells.
    std::array<std::optional<QString>, 15> values;
    for (int row = 1; row <= last; ++row) {
        for (int column = 1; column <= SnmpColumns::AttributeCount; ++column)
            values[std::size_t(column - 1)] = table.cell(row, column);
        rules.append(fromAttributes(row, values));
    }
    return rules;
}

QVector<MappedRule> fromDocumentRows(const QVector<SnmpManagerDocument::Row> &rows)
{
    QVector<MappedRule> rules;
    rules.reserve(rows.size());
    // The row number comes from the position in the vector, matching the 1-based table rows.
    for (int i = 0; i < rows.size(); ++i)
        rules.append(fromAttributes(i + 1, rows[i].values));
    return rules;
}

} // namespace MappedRules
