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
constexpr int ReportCommand = 273; // "Commissioning Report"
constexpr int ReportHint = 274; // "Save a commissioning report of the open configuration as PDF or HTML"
constexpr int ReportFileFilter = 275; // "PDF document (*.pdf);;HTML document (*.html)"
constexpr int ReportDate = 276; // "Date"
constexpr int ReportParameters = 277; // "Communication Parameters"
constexpr int ReportRules = 278; // "SNMP Access Table"
constexpr int ReportOidName = 279; // "OID Name"
constexpr int ReportByteMap = 280; // "PROFIBUS Byte Map"
constexpr int ReportMasterInput = 281; // "input of the master (sent by the device)"
constexpr int ReportMasterOutput = 282; // "output of the master (received by the device)"
constexpr int ReportArea = 283; // "Area"
constexpr int ReportOffset = 284; // "Offset"
constexpr int ReportLength = 285; // "Length"
constexpr int ReportRule = 286; // "Rule"
constexpr int ReportFindings = 287; // "Findings"
constexpr int ReportNoFindings = 288; // "No findings"
constexpr int ReportOverlap = 289; // "Rules %1 and %2 share byte %3 of the %4"
constexpr int ReportBeyondArea = 290; // "Rule %1 reaches beyond the %2 bytes of the %3"
constexpr int ReportGsdModules = 291; // "GSD Modules"
constexpr int ReportImage = 292; // "Configuration Image"
constexpr int ReportImageSize = 293; // "Size in bytes"
constexpr int ReportChecksum = 294; // "Checksum"
constexpr int DuplicateConfiguration = 295; // "Duplicate"
constexpr int RenameConfiguration = 296; // "Rename"
constexpr int RemoveConfiguration = 297; // "Remove"
constexpr int NameOfCopy = 298; // "Name of the copy"
constexpr int NewNameOfConfiguration = 299; // "New name of the configuration"
constexpr int RemoveQuestion = 300; // "Move the configuration %1 to the folder PROJECTS/.trash?"
constexpr int Count = 301;
} // namespace Msg
