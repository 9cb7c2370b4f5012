#pragma once

#include <QString>
#include <QtGlobal>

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

// Cuts a dotted IPv4 text into four bytes. True when the text is not a valid address: then each
// byte whose part was not a number 0..255 holds 0 and the others hold their part, except for the
// empty text, which leaves all four as they were.
bool parseIpAddress(const QString &text, quint8 &byte1, quint8 &byte2, quint8 &byte3, quint8 &byte4);
