// SPDX-License-Identifier: MIT
#include "platform/replaced_file.h"

#include <memory>

#include "platform/platform_error.h"

namespace tumblot {

// The lines go through a writer into a temporary in the target's folder, and only a closed
// temporary replaces the target; a PlatformError on the way removes it and is passed on.
void WriteReplacing(FileOperations& files, AppIdentity& app, const std::string& path,
                    const std::function<void(TextWriter& writer)>& writeLines,
                    TextEncoding encoding) {
    const std::string temporary = path + "." + app.InstanceId() + ".tmp";
    try {
        {
            std::unique_ptr<TextWriter> writer = CreateEncodedTextFile(files, temporary, encoding);
            writeLines(*writer);
            // The destructor would drop buffered lines silently; closing here turns a failed write
            // into an exception before the rename.
            writer->Close();
        }
        files.ReplaceFile(temporary, path);
    } catch (const PlatformError&) {
        try {
            files.RemoveFile(temporary);
        } catch (const PlatformError&) {
            // The error that stopped the writing is the one worth reporting.
        }
        throw;
    }
}

}  // namespace tumblot
