// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tumblot {

// The directory listing: one listing at a time, names without their folder part, in the
// platform's order, unsorted.
//
// A pattern is a folder prefix followed by a name pattern with the wildcards * and ?
// ("*.*" matches every name, matching ignores case); a pattern that ends in the separator
// lists every entry of that folder. A folder that does not exist yields "" at once.
// Folders other than a root also list "." and "..". Entries without special attributes
// (read-only ones included) are always returned; an entry with the hidden, system or
// directory attribute only when that attribute is in the admitted set.
class DirectoryListing {
  public:
    virtual ~DirectoryListing() = default;

    // Starts a listing, abandoning the one in progress; the first matching name or "".
    virtual std::string FirstName(const std::string& pattern, int admittedAttributes) = 0;

    // The next name of the listing in progress, or "" after the last one. Asking again
    // after "" (or with no listing started) throws PlatformError.
    virtual std::string NextName() = 0;

    // Ends the listing in progress, if any, releasing the folder it holds open. A caller
    // that leaves a listing unfinished calls this once it is done, so that no folder stays
    // open (and, say, a removable drive busy) while the program is idle. A listing that
    // holds nothing between calls has nothing to release.
    virtual void EndListing() {}

    // True when the platform tells at once, without reading the folder, that a listing of
    // folder (a prefix) with the admitted attributes returns the entry of exactly name;
    // false when only a listing can tell (a name that matches another case, say).
    virtual bool ListsExactName(const std::string& folder, const std::string& name,
                                int admittedAttributes) {
        static_cast<void>(folder);
        static_cast<void>(name);
        static_cast<void>(admittedAttributes);
        return false;
    }
};

// The existence test of a named file: whether a listing of path (a folder prefix followed by
// fileName) with the admitted attributes finds it. The listing reads * and ? as wildcards,
// and a POSIX file name may hold them: such a name exists only when the listing returns
// that very name, not any name it matches. The listing is ended at once, so no folder
// stays open. An entry of exactly that name the platform vouches for spares the listing,
// which a copy run into a large folder asks about at every refused draw.
bool NamedFileExists(DirectoryListing& listing, const std::string& path,
                     const std::string& fileName, int admittedAttributes);

}  // namespace tumblot
