// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "platform/app_identity.h"
#include "platform/file_operations.h"

namespace tumblot {

// Writes a text file whole or not at all: the lines go into a temporary beside it,
// "<file>.<this copy's instance id>.tmp", which is then renamed over the file, so a failure
// leaves the old file as it was and no temporary, and two copies writing at once each
// rename a whole file, the last rename winning. Throws PlatformError.
void WriteReplacing(FileOperations& files, AppIdentity& app, const std::string& path,
                    const std::function<void(TextWriter& writer)>& writeLines,
                    TextEncoding encoding = TextEncoding::CodePage);

}  // namespace tumblot
