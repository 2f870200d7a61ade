// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "platform/file_operations.h"

namespace tumblot {

// Writes a text file whole or not at all: the lines go into the temporary beside it (a
// name of this copy of the program's own), which is then renamed over the file, so a
// failure leaves the old file as it was and no temporary. Throws PlatformError.
void WriteReplacing(FileOperations& files, const std::string& path, const std::string& temporary,
                    const std::function<void(TextWriter& writer)>& writeLines,
                    TextEncoding encoding = TextEncoding::CodePage);

}  // namespace tumblot
