// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/path_style.h"
#include "platform/text_file.h"

namespace tumblot {

// The HTML page of the two HTML output methods: eight header lines, one entry line per
// emitted file, four footer lines. The characters & < > " of names and paths are written
// as character references. Link targets are percent-encoded where a browser would read a
// name as something else: % # ? always; "\", control characters and bytes that are not
// UTF-8 where names are bytes (POSIX); a blank at either end of a target; a colon before
// the first "/" of a relative target. So every link leads to the file it names. Visible
// texts are the names themselves.

void WriteHtmlHeader(TextWriter& page, const std::string& outputName);

// Method 3: the link target is the file's full path, separators unchanged.
void WriteAbsoluteEntry(TextWriter& page, const std::string& targetPrefix,
                        const std::string& relativePath, const std::string& fileNamePart,
                        const PathStyle& paths);

// Method 4: the link target is relative to the destination folder, with "/" separators.
void WriteRelativeEntry(TextWriter& page, const std::string& targetPrefix,
                        const std::string& destinationPrefix, const std::string& relativePath,
                        const std::string& fileNamePart, const PathStyle& paths);

// The relative folder from the destination prefix to a file's folder (both ending in the
// separator), the folders compared as the path style compares paths: empty or ending in
// "/". Names stand in it unencoded.
std::string RelativeFolder(const std::string& filesFolder, const std::string& destinationPrefix,
                           const PathStyle& paths);

void WriteHtmlFooter(TextWriter& page);

}  // namespace tumblot
