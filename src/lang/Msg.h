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
constexpr int ExitWithoutSaving = 181;  // "Do you want to exit without saving changes?"
constexpr int GsdFileExists = 267;      // "File already exists! Do you want to overwrite the file?"
constexpr int GsdNeedsParameters =
    268;                           // "Error! Please set the Set Communication Parameter before to create the GSD file"
constexpr int ByteMapButton = 273; // "Byte Map"
constexpr int ByteMapButtonHint = 274;      // "Show the PROFIBUS bytes each rule uses and the mapping faults (F9)"
constexpr int ByteMapTitle = 275;           // "PROFIBUS byte map"
constexpr int ByteMapAreaToMaster = 276;    // "Data to the PROFIBUS master (Get, Trap): %1 bytes"
constexpr int ByteMapAreaFromMaster = 277;  // "Data from the PROFIBUS master (Set): %1 bytes"
constexpr int ByteMapError = 278;           // "Error"
constexpr int ByteMapWarning = 279;         // "Warning"
constexpr int ByteMapNote = 280;            // "Note"
constexpr int ByteMapPastTheEnd = 281;      // "the rule reaches past the last byte of its data area"
constexpr int ByteMapOverlap = 282;         // "rules that send data to the master write the same bytes"
constexpr int ByteMapSharedSource = 283;    // "rules that take data from the master read the same bytes"
constexpr int ByteMapEmptyRule = 284;       // "the rule has no data bytes (Num Bytes 0)"
constexpr int ByteMapDuplicate = 285;       // "rules with the same agent address, OID and mode"
constexpr int ByteMapTypeAndSize = 286;     // "an Int rule of more than 4 bytes, wider than an SNMP integer"
constexpr int ByteMapUnusedBytes = 287;     // "no rule uses these bytes"
constexpr int ByteMapRows = 288;            // "rows %1"
constexpr int ByteMapBytesToMaster = 289;   // "bytes %1 to the master"
constexpr int ByteMapBytesFromMaster = 290; // "bytes %1 from the master"
constexpr int ByteMapCounts = 291;          // "Byte map: %1 errors, %2 warnings"
constexpr int ByteMapByte = 292;            // "Byte %1"
constexpr int ByteMapRuleHint = 293;        // "Row %1: %2, agent %3, OID %4"
constexpr int ByteMapUpdateErrors = 294;    // "The SNMP table has mapping errors the device would run with:"
constexpr int ByteMapUpdateQuestion = 295;  // "Do you want to build the image anyway?"
constexpr int ByteMapParGenWarning = 296;   // "With these byte counts some SNMP rules reach past the end of their data
                                            // area; correct them in the SNMP Manager table:"
constexpr int Count = 297;
} // namespace Msg
