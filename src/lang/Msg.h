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
constexpr int ReportCommand = 332; // "Commissioning Report"
constexpr int ReportHint = 333; // "Save a commissioning report of the open configuration as PDF or HTML"
constexpr int ReportFileFilter = 334; // "PDF document (*.pdf);;HTML document (*.html)"
constexpr int ReportDate = 335; // "Date"
constexpr int ReportParameters = 336; // "Communication Parameters"
constexpr int ReportRules = 337; // "SNMP Access Table"
constexpr int ReportOidName = 338; // "OID Name"
constexpr int ReportByteMap = 339; // "PROFIBUS Byte Map"
constexpr int ReportMasterInput = 340; // "input of the master (sent by the device)"
constexpr int ReportMasterOutput = 341; // "output of the master (received by the device)"
constexpr int ReportArea = 342; // "Area"
constexpr int ReportOffset = 343; // "Offset"
constexpr int ReportLength = 344; // "Length"
constexpr int ReportRule = 345; // "Rule"
constexpr int ReportFindings = 346; // "Findings"
constexpr int ReportNoFindings = 347; // "No findings"
constexpr int ReportOverlap = 348; // "Rules %1 and %2 share byte %3 of the %4"
constexpr int ReportBeyondArea = 349; // "Rule %1 reaches beyond the %2 bytes of the %3"
constexpr int ReportGsdModules = 350; // "GSD Modules"
constexpr int ReportImage = 351; // "Configuration Image"
constexpr int ReportImageSize = 352; // "Size in bytes"
constexpr int ReportChecksum = 353; // "Checksum"
constexpr int DuplicateConfiguration = 354; // "Duplicate"
constexpr int RenameConfiguration = 355; // "Rename"
constexpr int RemoveConfiguration = 356; // "Remove"
constexpr int NameOfCopy = 357; // "Name of the copy"
constexpr int NewNameOfConfiguration = 358; // "New name of the configuration"
constexpr int RemoveQuestion = 359; // "Move the configuration %1 to the folder PROJECTS/.trash?"
constexpr int Count = 301;
} // namespace Msg
