// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "platform/directory_listing.h"
#include "platform/process_starter.h"
#include "platform/registry.h"

namespace tumblot {

// Where the system-information tool is looked up, in this order: the first value is
// the tool's command, the second a folder that should hold kSysInfoProgramName.
inline constexpr const char* kSysInfoCommandKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoCommandValue = "PATH";
inline constexpr const char* kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoFolderValue = "MSINFO";
inline constexpr const char* kSysInfoProgramName = "MSINFO32.EXE";

// Registry values are read into a buffer of this size; a longer one counts as unreadable.
inline constexpr std::size_t kRegistryValueBuffer = 1024;

// Reads one registry value. A string gives its text up to its terminating NUL, a 32-bit
// number its decimal digits; any other type leaves keyVal unchanged and still answers
// true. False, with keyVal emptied, when the key cannot be opened or the value not read.
bool GetKeyValue(Registry& registry, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& valueName, std::string& keyVal);

// Starts the system-information tool that the registry names, without waiting for it,
// or tells the user that it is unavailable (one message, whatever failed).
void StartSysInfo(Registry& registry, ProcessStarter& processes, DirectoryListing& listing,
                  Dialogs& dialogs);

}  // namespace tumblot
