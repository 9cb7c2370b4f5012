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
constexpr int ProbeCommand = 273;         // "Test Rows"
constexpr int ProbeCommandHint = 274;     // "Ask the agents of the selected rows for their values now (F5)"
constexpr int ProbeWindowTitle = 275;     // "Test of the SNMP rules"
constexpr int ProbeColumnRow = 276;       // "Row"
constexpr int ProbeColumnAgent = 277;     // "Agent"
constexpr int ProbeColumnOid = 278;       // "OID"
constexpr int ProbeColumnSnmpType = 279;  // "SNMP type"
constexpr int ProbeColumnValue = 280;     // "Value"
constexpr int ProbeColumnTime = 281;      // "Time (ms)"
constexpr int ProbeColumnResult = 282;    // "Result"
constexpr int ProbeColumnFindings = 283;  // "Findings"
constexpr int ProbeCancelRun = 284;       // "Cancel"
constexpr int ProbeClose = 285;           // "Close"
constexpr int ProbeSetValue = 286;        // "Set Value"
constexpr int ProbeProgress = 287;        // "%1 of %2 rules tested"
constexpr int ProbeSetQuestion = 288;     // "Send a SET to agent %1 for OID %2 with the value %3?"
constexpr int ProbeSetNeedsSetRule = 289; // "Only a Set rule can write a value: select one row of Mode Set"
constexpr int ProbeAnswered = 290;        // "OK"
constexpr int ProbeNoAnswer = 291;        // "No answer within the timeout: agent down, port closed or wrong community"
constexpr int ProbeNoSuchObject = 292;    // "The agent has no such object"
constexpr int ProbeNoSuchInstance = 293;  // "The agent has the object, but not this instance"
constexpr int ProbeAuthorizationError = 294; // "The agent refused the community (authorization error)"
constexpr int ProbeNotWritable = 295;        // "The agent does not let this object be written"
constexpr int ProbeWrongValue = 296;         // "The agent did not accept the value"
constexpr int ProbeAgentError = 297;         // "The agent answered with an error: "
constexpr int ProbeBadRequest = 298;         // "The rule cannot be sent, check its "
constexpr int ProbeNotTestable = 299;        // "Version 3: not testable from here"
constexpr int ProbeCancelled = 300;          // "Not tested: cancelled"
constexpr int ProbeTypeMismatch = 301;       // "The agent's type does not match the rule's Type"
constexpr int ProbeStringTooLong = 302;      // "The text is longer than Num Bytes"
constexpr int ProbeIntegerTooWide = 303;     // "The number needs more bytes than Num Bytes"
constexpr int MibNotRead = 304;              // "MIB file not read: "
constexpr int ProbeNoRowsSelected = 305;     // "Select the rows to test, each with an IP Address"

constexpr int Count = 306;
} // namespace Msg
