// SPDX-License-Identifier: MIT
#include "platform/directory_listing.h"

#include "text/case_insensitive.h"

namespace tumblot {

// Walks the matches until one counts as the named file, never asking for another name after an
// empty one.
bool NamedFileExists(DirectoryListing& listing, const std::string& path,
                     const std::string& fileName, int admittedAttributes) {
    const bool literal = fileName.find_first_of("*?") == std::string::npos;
    bool found = false;
    for (std::string listed = listing.FirstName(path, admittedAttributes); !listed.empty();
         listed = listing.NextName()) {
        // A file named a?b also lists axb, so names holding wildcards need this comparison.
        if (literal || EqualsIgnoreCase(listed, fileName)) {
            found = true;
            break;
        }
    }
    listing.EndListing();
    return found;
}

}  // namespace tumblot
