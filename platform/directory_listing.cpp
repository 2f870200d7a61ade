// SPDX-License-Identifier: MIT
#include "platform/directory_listing.h"

#include "text/case_insensitive.h"

namespace tumblot {

bool NamedFileExists(DirectoryListing& listing, const std::string& path,
                     const std::string& fileName, int admittedAttributes) {
    // Cutting the name off the end leaves the folder prefix: "d/a.txt" with "a.txt" asks about
    // "d/".
    if (path.ends_with(fileName) &&
        listing.ListsExactName(path.substr(0, path.size() - fileName.size()), fileName,
                               admittedAttributes))
        return true;
    const bool literal = fileName.find_first_of("*?") == std::string::npos;
    bool found = false;
    for (std::string listed = listing.FirstName(path, admittedAttributes); !listed.empty();
         listed = listing.NextName()) {
        // A literal name accepts whatever the listing returns; for "a?.txt" a listed "ab.txt" is
        // passed over.
        if (literal || EqualsIgnoreCase(listed, fileName)) {
            found = true;
            break;
        }
    }
    // The break above can leave the listing unfinished.
    listing.EndListing();
    return found;
}

}  // namespace tumblot
