// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "platform/folder_reader.h"

namespace tumblot {

// The one-pass folder reader on Windows: FindFirstFileExW gives each entry's attributes
// with its name, so subfolders and files come from one listing of the folder. Where the
// name pattern does not match every name, the files come from a second listing of the
// pattern, so the system's own matching (short names included) decides, as in the
// directory listing. Folders are opened by their whole path: Win32 has no relative open.
class Win32FolderReader : public FolderReader {
  public:
    std::optional<FolderTime> ReadFolder(const std::string& prefix, const std::string& namePattern,
                                         const EntryStep& take) override;
    std::optional<FolderTime> TimeOfFolder(const std::string& prefix) override;
};

}  // namespace tumblot
