#pragma once

#include <QStringList>

class ParGenDocument;

// The two PROFIBUS byte counts the SNMP rules' positions are bounded by, named from the rule's
// side: Get and Trap rules put their data into the bytes the device sends to the master
// (PROFIBUS_Slave_NB_OUT), Set rules take theirs from the bytes it receives (PROFIBUS_Slave_NB_IN).
struct SnmpByteCounts
{
    static constexpr int Default = 244;

    int managerInputBytes = Default;  // from PROFIBUS_Slave_NB_OUT; bounds Get and Trap positions
    int managerOutputBytes = Default; // from PROFIBUS_Slave_NB_IN; bounds Set positions

    // A missing element or a text that is not a number counts as 244.
    static SnmpByteCounts fromParGen(const ParGenDocument &document);

    // "0" up to L-1, L being the larger count but at most 244; empty when L is 0 or less.
    QStringList positionChoices() const;
};
