#pragma once

#include "core/snmp/SnmpManagerDocument.h"

#include <QString>
#include <QStringView>
#include <optional>

// Which rules of an SNMP access table count, decided in one place for the table editor, its
// checks, `tarsido-cli check` and the device image, so a hand-edited document means the same
// to all of them.
//
// The rows of a document are its first SnmpManagerDocument::MaxRows elements under the root. A
// rule is enabled when its Enable text, trimmed, is "Y" in either case, or when it has no Enable
// attribute at all. Trimmed means blanks and control characters (up to U+0020) at either end;
// any other space, a no-break space among them, is part of the text.
namespace RuleRows {

QStringView trimmed(QStringView text);

// A keyword of the document ("Y", "GET", "INT"), compared without regard to ASCII case and
// untrimmed, as the device image reads the trigger flags, Type and Mode.
bool isKeyword(QStringView text, QLatin1String keyword);

// An Enable text, or a cell of the editor's Enable column.
bool isEnabledText(QStringView enable);
// An Enable attribute as read; absent counts as enabled.
bool isEnabled(const std::optional<QString> &enable);
bool isEnabled(const SnmpManagerDocument::Row &row);

// A trigger flag (markChanged, On_Command, On_Timer): "Y" in either case, untrimmed.
bool isFlagSet(QStringView flag);

} // namespace RuleRows
