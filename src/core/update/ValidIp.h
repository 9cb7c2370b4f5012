#pragma once

#include <QString>

#include <array>
#include <optional>

// The four parts of a dotted address, each checked to lie in 0 to 255, as written (leading zeros
// kept); nothing when the text is not such an address. Blanks around the whole and around each
// part are dropped; everything after the third "." is the fourth part.
std::optional<std::array<QString, 4>> splitIpAddress(const QString &address);
