#pragma once

#include "core/probe/ProbeTypes.h"

#include <QtGlobal>

// What an agent answered, reduced to what the checks of a rule need.
struct AgentValue
{
    QString snmpType; // "INTEGER", "OCTET STRING", "Counter32", ...
    bool isInteger = false;
    bool negative = false;
    quint64 magnitude = 0; // absolute value of an integer
    int byteLength = 0;    // length of a string in bytes
};

namespace ProbeFindings {

// The SNMP types a rule of Type "Int" takes; "String" takes OCTET STRING only.
bool integerType(const QString &snmpType);

// The bytes a two's-complement integer needs. Unsigned agent types count the same way: the rule
// does not say whether the PROFIBUS master reads its bytes signed, so a value fits only where
// both readings agree (Counter32 4000000000 needs 5 bytes, not 4).
int integerBytesNeeded(bool negative, quint64 magnitude);

// The findings of one answered rule: a type that does not go with the rule's Type, or a value
// wider than Num Bytes. A Num Bytes that is not a number fits nothing.
QVector<ProbeFinding> check(const QString &ruleType, const QString &numBytes, const AgentValue &value);

} // namespace ProbeFindings
