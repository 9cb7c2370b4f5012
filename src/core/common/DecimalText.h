#pragma once

#include <QStringView>
#include <optional>

// A text read as a decimal integer: an optional sign and the digits 0 to 9, nothing else, within
// the range of a 32-bit integer. Blanks, other bases and a text too long to fit are not numbers,
// so every reader of the documents and the editors' checks agree on what a number is.
std::optional<int> decimalValue(QStringView text);

// The value, or `notANumber` when the text is not one.
inline int decimalValueOr(QStringView text, int notANumber)
{
    return decimalValue(text).value_or(notANumber);
}
