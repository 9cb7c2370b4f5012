#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// checkOid results: 0 a valid OID, 1 to 6 the first rule the text breaks (the table editor shows
// the matching Msg::Oid... entry), EmptyOid for the empty text, which no rule covers.
namespace OidCheck {
constexpr int Valid = 0;
constexpr int TooLong = 1;
constexpr int NotDigitOrDot = 2;
constexpr int StartsWithDot = 3;
constexpr int EndsWithDot = 4;
constexpr int ConsecutiveDots = 5;
constexpr int ArcAbove65535 = 6;
constexpr int EmptyOid = 7;
constexpr int MaxLength = 64;
} // namespace OidCheck

int checkOid(const QString &text);

// The four bytes of a dotted IPv4 text, or nothing when any part is not a number 0..255. Nothing
// is trimmed, and each of the first three parts ends at the next dot: "1.2.3" is cut into 1, 2,
// an empty part and 3.
std::optional<std::array<quint8, 4>> parseIpAddress(const QString &text);

// The same cut for a reader that takes whatever it can: each part that is a number 0..255 gives
// its byte, every other part 0, and the empty text 0.0.0.0.
std::array<quint8, 4> ipAddressBytesOrZero(const QString &text);
