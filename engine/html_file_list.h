#pragma once

#include <string>

#include "platform/text_file.h"

namespace tumblot {

// The HTML page of the two HTML output methods: eight header lines, one entry line per
// emitted file, four footer lines. The characters & < > " of names and paths are written
// as character references; nothing else is converted.

void WriteHtmlHeader(TextWriter& page, const std::string& outputName);

// Method 3: the link target is the file's full path, separators unchanged.
void WriteAbsoluteEntry(TextWriter& page, const std::string& targetPrefix,
                        const std::string& relativePath, const std::string& fileNamePart);

// Method 4: the link target is relative to the destination folder, with "/" separators.
void WriteRelativeEntry(TextWriter& page, const std::string& targetPrefix,
                        const std::string& destinationPrefix, const std::string& relativePath,
                        const std::string& fileNamePart, const std::string& separator);

// The relative folder from the destination prefix to a file's folder (both ending in the
// separator): empty or ending in "/".
std::string RelativeFolder(const std::string& filesFolder, const std::string& destinationPrefix,
                           const std::string& separator);

void WriteHtmlFooter(TextWriter& page);

}  // namespace tumblot
