#pragma once

#include <QString>
#include <QtGlobal>

// The two PROFIBUS byte counts of a configuration, named as the GSD file sees them from the
// master: its input is what the device sends (PROFIBUS_Slave_NB_OUT), its output what the device
// receives (PROFIBUS_Slave_NB_IN).
struct GsdByteCounts
{
    // The most a PROFIBUS DP slave carries in either direction, and the range ParGen.xml allows.
    static constexpr qint32 MaxBytes = 244;

    qint32 inputBytes = 0;
    qint32 outputBytes = 0;

    // Reads the counts afresh from a ParGen.xml that exists. A count that is missing, empty or not
    // a decimal integer is 0. Throws XmlParseError or FileError when the file cannot be read.
    static GsdByteCounts read(const QString &parGenPath);

    bool inRange() const;

    // A value a hand-edited file may hold but no master accepts: a negative count would give
    // negative lengths, a large one more slots than the slot byte can number. Empty when both are
    // within 0..MaxBytes, otherwise the text to show, naming the element and `parGenPath`.
    QString rangeProblem(const QString &parGenPath) const;
};
