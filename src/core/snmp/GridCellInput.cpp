/*
 * Turns a raw text into the value a grid column stores, or refuses it, by the column's editor
 * kind. A text with a character XML cannot hold is refused before the kind is looked at. Check
 * boxes and drop-down lists compare the trimmed text, while text and editable drop-down columns
 * keep the text exactly as given.
 */
#include "core/snmp/GridCellInput.h"

#include "core/common/XmlText.h"
#include "core/snmp/GridTable.h"
#include "core/snmp/RuleRows.h"

#include <QStringList>

namespace GridCellInput {

namespace {

std::optional<QString> checkBoxValue(QStringView text)
{
    static const QStringList ticked = {QStringLiteral("Y"), QStringLiteral("1"), QStringLiteral("true")};
    static const QStringList unticked = {QStringLiteral("N"), QStringLiteral("0"), QStringLiteral("false")};
    // An empty text is accepted as empty rather than refused, so a blanked check box stays blank
    // instead of turning into N.
    if (text.isEmpty())
        return QString();
    if (ticked.contains(text, Qt::CaseInsensitive))
        return GridTable::Checked;
    if (unticked.contains(text, Qt::CaseInsensitive))
        return GridTable::Unchecked;
    return std::nullopt;
}

std::optional<QString> choiceValue(const QStringList &choices, QStringView text)
{
    if (text.isEmpty())
        return QString();
    // The value returned is the list's own spelling, found by a case-insensitive match.
    for (const QString &choice : choices) {
        if (text.compare(choice, Qt::CaseInsensitive) == 0)
            return choice;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> accept(const GridTable &table, int column, const QString &text)
{
    // A character the document cannot store would only fail the save later, far from its cause.
    if (column < 0 || column >= table.columnCount() || !isXmlText(text))
        return std::nullopt;
    switch (table.editor(column)) {
    case GridTable::Editor::Fixed:
        return std::nullopt;
    case GridTable::Editor::CheckBox:
        return checkBoxValue(RuleRows::trimmed(text));
    case GridTable::Editor::DropDownList:
        return choiceValue(table.choices(column), RuleRows::trimmed(text));
    case GridTable::Editor::Text:
    case GridTable::Editor::EditableDropDown:
        return text;
    }
    return std::nullopt;
}

} // namespace GridCellInput
