#pragma once

#include <QString>

class QXmlStreamWriter;

// XML 1.0 cannot carry most control characters, U+FFFE or U+FFFF, not even as references.
bool isXmlCharacter(char32_t c);
// True when every character of the text can be written into XML (surrogates only in pairs).
bool isXmlText(const QString &text);

// Writes text as an element's content so that a reader gets the same text back: a carriage return
// goes out as a reference, since a parser hands a literal one back as a line feed. A character
// XML cannot carry is left out (a lone surrogate arrives here as U+FFFD already).
void writeXmlText(QXmlStreamWriter &xml, const QString &text);
