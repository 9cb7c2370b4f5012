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
constexpr int UpdateToolMissing =
    360; // "The update tool TCP_40213_Update.exe is missing. It belongs in the program folder:"
constexpr int FirmwareMissing = 361; // "The device firmware sim40213.sim is missing. It belongs in the MASTER folder:"
constexpr int UpdateToolNeedsWine = 362; // "The update tool is a Windows program, and Wine runs it on this system. ..."
constexpr int Count = 276;
} // namespace Msg
