#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class MessageCatalog;

// Where the enabled rules put their values in the two PROFIBUS data areas, as the commissioning
// report shows it. The report reads only this struct, so a deeper analysis can fill it instead of
// fromRules().
struct ByteMap
{
    // Named from the master, as the PLC programmer sees them: its input is what the device sends
    // (PROFIBUS_Slave_NB_OUT), its output what the device receives (PROFIBUS_Slave_NB_IN).
    enum class Area { MasterInput, MasterOutput };

    struct Entry
    {
        int offset = 0;
        int length = 0;
        int rule = 0; // the rule's row number, from 1
        Area area = Area::MasterInput;
    };

    struct Rule
    {
        int row = 0;
        QString enable;
        QString mode;
        QString position;
        QString numberOfBytes;
    };

    int masterInputBytes = 0;
    int masterOutputBytes = 0;
    // By area, then offset, then rule.
    QVector<Entry> entries;
    // Texts for the reader, in the catalog's language.
    QStringList findings;

    // The byte count of an area.
    int areaBytes(Area area) const { return area == Area::MasterInput ? masterInputBytes : masterOutputBytes; }
    // The rules whose bytes cover `offset` of `area`, in rule order.
    QVector<int> rulesAt(Area area, int offset) const;

    // Every rule whose Enable is "Y": Get and Trap rules in the master's input, every other mode in
    // its output, from Position for Num Bytes bytes (texts that are no decimal number count as 0).
    // Findings: bytes two rules share, and rules that reach past the end of their area.
    static ByteMap fromRules(const QVector<Rule> &rules, int masterInputBytes, int masterOutputBytes,
                             const MessageCatalog &catalog);
};
