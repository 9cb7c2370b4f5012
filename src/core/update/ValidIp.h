#pragma once

#include <QString>

// Splits a dotted address into its four parts and checks each lies in 0 to 255. Blanks around
// the whole and around each part are dropped; everything after the third "." is the fourth part.
// The parts are assigned as the split goes, also when the result is false.
bool splitIpAddress(const QString &IP, QString &ip1, QString &ip2, QString &ip3, QString &ip4);
