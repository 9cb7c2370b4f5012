#pragma once

#include <QByteArray>

// Small documents built to cost a reader without limits minutes and gigabytes; shared by the tests
// and the benchmark that measures what they cost now.
namespace HostileXml {

enum class Kind {
    EntityAmplification,  // one 4,000-character entity referenced a quarter of a million times
    DeepNesting,          // 100,000 nested elements
    ManyAttributes,       // one row with 100,000 attributes
    Oversized,            // a table just past the size read
    ManyElementsInOneRow, // 20,000 elements inside one row
    ManyRows,             // as many short rows as the size read allows
};

QByteArray document(Kind kind);

} // namespace HostileXml
