#pragma once

// Catalog indexes read by name. Texts read in one place only may use the plain index with the
// English text beside it instead.
namespace Msg {
constexpr int Begin = 0;
constexpr int Step1 = 1;
constexpr int NoConfigurationOpen = 9;  // "None Configuration Opened "
constexpr int UseStep1ToOpen = 10;      // "Use Step1 to open or create new configuration"
constexpr int OpenedConfiguration = 11; // "Opened Configuration of the Converter : "
constexpr int ProjectNotValid = 18;     // "Error! Project not Valid"
constexpr int NewVersionAvailable = 19; // "New Version Available. Click Here for more Details"
constexpr int GsdFileExists = 267;      // "File already exists! Do you want to overwrite the file?"
constexpr int GsdNeedsParameters =
    268; // "Error! Please set the Set Communication Parameter before to create the GSD file"

// Testing rules against their agents, and OID names.
constexpr int ProbeCommand = 297;         // "Test Rows"
constexpr int ProbeCommandHint = 298;     // "Ask the agents of the selected rows for their values now (F5)"
constexpr int ProbeWindowTitle = 299;     // "Test of the SNMP rules"
constexpr int ProbeColumnRow = 300;       // "Row"
constexpr int ProbeColumnAgent = 301;     // "Agent"
constexpr int ProbeColumnOid = 302;       // "OID"
constexpr int ProbeColumnSnmpType = 303;  // "SNMP type"
constexpr int ProbeColumnValue = 304;     // "Value"
constexpr int ProbeColumnTime = 305;      // "Time (ms)"
constexpr int ProbeColumnResult = 306;    // "Result"
constexpr int ProbeColumnFindings = 307;  // "Findings"
constexpr int ProbeCancelRun = 308;       // "Cancel"
constexpr int ProbeClose = 309;           // "Close"
constexpr int ProbeSetValue = 310;        // "Set Value"
constexpr int ProbeProgress = 311;        // "%1 of %2 rules tested"
constexpr int ProbeSetQuestion = 312;     // "Send a SET to agent %1 for OID %2 with the value %3?"
constexpr int ProbeSetNeedsSetRule = 313; // "Only a Set rule can write a value: select one row of Mode Set"
constexpr int ProbeAnswered = 314;        // "OK"
constexpr int ProbeNoAnswer = 315;        // "No answer within the timeout: agent down, port closed or wrong community"
constexpr int ProbeNoSuchObject = 316;    // "The agent has no such object"
constexpr int ProbeNoSuchInstance = 317;  // "The agent has the object, but not this instance"
constexpr int ProbeAuthorizationError = 318; // "The agent refused the community (authorization error)"
constexpr int ProbeNotWritable = 319;        // "The agent does not let this object be written"
constexpr int ProbeWrongValue = 320;         // "The agent did not accept the value"
constexpr int ProbeAgentError = 321;         // "The agent answered with an error: "
constexpr int ProbeBadRequest = 322;         // "The rule cannot be sent, check its "
constexpr int ProbeNotTestable = 323;        // "Version 3: not testable from here"
constexpr int ProbeCancelled = 324;          // "Not tested: cancelled"
constexpr int ProbeTypeMismatch = 325;       // "The agent's type does not match the rule's Type"
constexpr int ProbeStringTooLong = 326;      // "The text is longer than Num Bytes"
constexpr int ProbeIntegerTooWide = 327;     // "The number needs more bytes than Num Bytes"
constexpr int MibNotRead = 328;              // "MIB file not read: "
constexpr int ProbeNoRowsSelected = 329;     // "Select the rows to test, each with an IP Address"

constexpr int Count = 306;
} // namespace Msg
