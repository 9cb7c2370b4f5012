#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One rule of the SNMP access table as a live test sees it.
struct ProbeRequest
{
    int row = 0; // table row, for the reader of the results
    QString address;
    QString version; // "1", "2" or "3", as the rule holds it
    QString community;
    QString oid;      // dotted decimal
    QString type;     // "Int" or "String"
    QString mode;     // "Get", "Set" or "Trap"
    QString numBytes; // as typed; a text that is not a number fits nothing
};

struct ProbeOptions
{
    int timeoutMs = 1000;
    int retries = 1;
    int port = 161;
};

// Why a rule has no value. The texts are the caller's, read from the catalog.
enum class ProbeStatus {
    Answered,
    NoAnswer,       // nothing within the timeout: agent down, port closed, or a wrong community
    NoSuchObject,   // the agent has no object of that name
    NoSuchInstance, // the object exists, that instance does not
    AuthorizationError,
    NotWritable, // a SET the agent refused
    WrongValue,  // a SET whose value the agent did not accept
    AgentError,  // any other error status of the agent; detail holds its name
    BadRequest,  // the rule itself cannot be sent: address or OID unreadable; detail says which
    NotTestable, // version 3: the rule carries no user or keys
    Cancelled,
};

enum class ProbeFinding {
    TypeMismatch,   // the agent's type does not go with the rule's Type
    StringTooLong,  // more bytes than Num Bytes
    IntegerTooWide, // needs more bytes than Num Bytes
};

struct ProbeResult
{
    int row = 0;
    ProbeStatus status = ProbeStatus::NoAnswer;
    QString detail;   // the agent's error name, or what of the rule cannot be sent
    QString value;    // printable text, or hex bytes for a binary string
    QString snmpType; // "INTEGER", "OCTET STRING", "Counter32", ...
    int roundTripMs = -1;
    QVector<ProbeFinding> findings;
};
