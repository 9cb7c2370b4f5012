#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class MessageCatalog;
struct ByteMapResult;

// Where the enabled rules put their values in the two PROFIBUS data areas, as the commissioning
// report shows it: offsets and lengths for the PLC programmer, and the byte map's findings.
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

    // The rules the analysis placed (Get and Trap rules in the master's input, every other mode in
    // its output) and every finding, errors first, in the catalog's language.
    static ByteMap fromAnalysis(const ByteMapResult &analysis, const MessageCatalog &catalog);
};
