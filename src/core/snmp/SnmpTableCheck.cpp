/*
 * Validates the rule rows the editor would save, in a fixed order of steps: enabled, IP address,
 * OID, the Get and On_Timer rule with its Time, Num Bytes, Position against the byte count for the
 * rule's direction, and finally a conversion. checkRow stops at the first step that fails and
 * builds the message from the catalog. validate walks rows 1 to lastCheckedRow and returns the
 * first message it finds.
 */
#include "core/snmp/SnmpTableCheck.h"

#include "core/common/DecimalText.h"
#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"
#include "core/snmp/SnmpByteCounts.h"
#include "core/snmp/SnmpColumns.h"
#include "core/snmp/SnmpManagerDocument.h"
#include "core/snmp/ValueChecks.h"

namespace SnmpTableCheck {

namespace {

constexpr Msg::Id ErrorRow = Msg::ErrorRow;
constexpr Msg::Id BadIpAddress = Msg::BadIpAddress;
// The checkOid codes 1 to 6, in order.
constexpr Msg::Id OidFaults[6] = {Msg::OidTooLong,     Msg::OidBadCharacter, Msg::OidLeadingDot,
                                  Msg::OidTrailingDot, Msg::OidDoubleDot,    Msg::OidArcTooLarge};
constexpr Msg::Id BadTime = Msg::TimeOutOfRange;
constexpr Msg::Id BadNumberBytes = Msg::NumBytesOver244;
constexpr Msg::Id BadPosition = Msg::PositionOutOfRange;
constexpr Msg::Id NoConvertion = Msg::ConversionNotSelected;
constexpr Msg::Id GetWithoutTimer = Msg::GetNeedsOnTimer;

constexpr int MaxTime = 100000000;
constexpr int MaxNumberBytes = 244;

// A text that is not a decimal number becomes -1, below every lower bound used here, so
// inRange("abc", 0, 244) is false.
bool inRange(const QString &text, int low, int high)
{
    const int value = decimalValueOr(text, -1);
    return value >= low && value <= high;
}

} // namespace

int lastCheckedRow(const GridTable &table)
{
    return SnmpManagerDocument::savedRowCount(table);
}

std::optional<QString> checkRow(const GridTable &table, int row, const SnmpByteCounts &counts,
                                const MessageCatalog &catalog)
{
    using namespace SnmpColumns;
    const auto cell = [&](int column) -> const QString & { return table.cell(row, column); };
    const auto failure = [&](const QString &stepText) {
        return catalog.text(ErrorRow) + QString::number(row) + stepText;
    };

    // A disabled row passes whatever else it holds.
    if (!RuleRows::isEnabledText(cell(Enable)))
        return std::nullopt;

    if (!parseIpAddress(cell(IpAddress)))
        return failure(catalog.text(BadIpAddress));

    const int oidCode = checkOid(cell(Oid));
    if (oidCode == OidCheck::EmptyOid)
        return failure(catalog.text(Msg::OidEmpty));
    // OidFaults is indexed by code minus 1, so the checkOid codes other than Valid and EmptyOid
    // must be 1 to 6 in that array's order.
    if (oidCode != OidCheck::Valid)
        return failure(catalog.text(OidFaults[oidCode - 1]));

    // Mode and On_Timer are trimmed here, so " Get" counts as Get for this rule but not in the
    // direction test further down.
    const bool onTimer = RuleRows::trimmed(cell(OnTimer)) == GridTable::Checked;
    if (RuleRows::trimmed(cell(Mode)) == QLatin1String("Get") && !onTimer)
        return failure(catalog.text(GetWithoutTimer));
    // Time is checked only when On_Timer is set, and must then lie in 1..100000000.
    if (onTimer && !inRange(cell(Time), 1, MaxTime))
        return failure(catalog.text(BadTime));

    // Num Bytes is bounded by 244 alone, whatever the byte counts are.
    if (!inRange(cell(NumBytes), 0, MaxNumberBytes))
        return failure(catalog.text(BadNumberBytes));

    // Compared untrimmed, as the drop-down list only ever stores its own choices.
    const QString &mode = cell(Mode);
    const bool toMaster = mode == QLatin1String("Get") || mode == QLatin1String("Trap");
    const int bound = toMaster ? counts.managerInputBytes : counts.managerOutputBytes;
    // With managerInputBytes 32, a Get rule's Position must be 0..31 and the message ends in 31;
    // any Mode other than exactly Get or Trap uses the output count, and a count of 0 fails every
    // Position.
    if (!inRange(cell(Position), 0, bound - 1))
        return failure(catalog.text(BadPosition) + QString::number(bound - 1));

    // Only emptiness is tested, so any text passes as a conversion.
    if (RuleRows::trimmed(cell(ConvertFrom)).isEmpty())
        return failure(catalog.text(NoConvertion));
    return std::nullopt;
}

} // namespace SnmpTableCheck

std::optional<QString> validate(const GridTable &table, const SnmpByteCounts &counts, const MessageCatalog &catalog)
{
    // Rows from the first blank IP on are not checked, because a save drops them.
    const int last = SnmpTableCheck::lastCheckedRow(table);
    for (int row = 1; row <= last; ++row) {
        if (std::optional<QString> message = SnmpTableCheck::checkRow(table, row, counts, catalog))
            return message;
    }
    return std::nullopt;
}
