// SPDX-License-Identifier: MIT
#include "platform/posix/posix_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/attributes.h"
#include "platform/line_break_names.h"

namespace tumblot {
namespace {

// Turns a directory entry's name and type into attribute bits or kNotListed. ListedAttributes
// rejects names first, settles plain files and folders from the type alone, and uses fstatat with
// AttributesOfMode for links and unknown types; IsEnteredFolder then reads the result.
bool IsDotName(std::string_view name) { return name == "." || name == ".."; }

bool IsHiddenName(std::string_view name) { return name.starts_with('.') && !IsDotName(name); }

// The line-based files of the system cannot hold such a name.
bool HoldsLineBreak(std::string_view name) {
    if (LineBreakNamesAdmitted()) return false;
    for (char c : name)
        if (c == '\r' || c == '\n') return true;
    return false;
}

}  // namespace

// Only the owner's write bit decides read-only: a regular file ".a" of mode 0444 gives
// kAttrReadOnly | kAttrHidden, one of mode 0644 just kAttrHidden.
int AttributesOfMode(mode_t mode, std::string_view name) {
    int attributes = kAttrNormal;
    if (S_ISDIR(mode)) attributes |= kAttrDirectory;
    if ((mode & S_IWUSR) == 0) attributes |= kAttrReadOnly;
    if (IsHiddenName(name)) attributes |= kAttrHidden;
    return attributes;
}

int ListedAttributes(int folderFd, unsigned char type, const char* entryName) {
    std::string_view name(entryName);
    if (IsDotName(name) || HoldsLineBreak(name)) return kNotListed;
    int hidden = IsHiddenName(name) ? kAttrHidden : kAttrNormal;
    // No mode is read on this path, so the result carries no kAttrReadOnly.
    if (type == DT_DIR) return kAttrDirectory | hidden;
    if (type == DT_REG) return hidden;
    if (type != DT_LNK && type != DT_UNKNOWN) return kNotListed;

    // Not following links here keeps a link to a folder from passing as a folder.
    struct stat info;
    if (::fstatat(folderFd, entryName, &info, AT_SYMLINK_NOFOLLOW) != 0) return kNotListed;
    if (S_ISLNK(info.st_mode)) {
        // A link counts as a file when its target is one; links to folders and dangling
        // links are left out.
        if (::fstatat(folderFd, entryName, &info, 0) != 0 || !S_ISREG(info.st_mode))
            return kNotListed;
        // The mode is now the target's, while hiddenness still follows the link's own name.
        return AttributesOfMode(info.st_mode, name);
    }
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return kNotListed;
    return AttributesOfMode(info.st_mode, name);
}

bool IsEnteredFolder(int attributes) {
    // kNotListed is -1, all bits set, so it is no attribute mask.
    return attributes != kNotListed && (attributes & kAttrDirectory) != 0 &&
           (attributes & (kAttrHidden | kAttrSystem)) == 0;
}

}  // namespace tumblot
