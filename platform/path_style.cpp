// SPDX-License-Identifier: MIT
#include "platform/path_style.h"

#include <string_view>

#include "text/case_insensitive.h"

namespace tumblot {
namespace {

// The first count characters of a text, or the whole text when it is shorter.
std::string_view LeadingCharacters(std::string_view text, int count) {
    std::size_t end = 0;
    // count runs in characters while end is a byte offset, so each step advances by the byte
    // length reported for the character at end.
    for (; end < text.size() && count > 0; --count) end += FoldedCharacterAt(text, end).length;
    return text.substr(0, end);
}

// The path up to its last separator; a root (the result 2 characters long or shorter, as
// "C:" or "") keeps its separator.
std::string FolderBeforeLastSeparator(const std::string& filePath, char separator) {
    std::size_t last = filePath.rfind(separator);
    std::string folder = last == std::string::npos ? filePath : filePath.substr(0, last);
    // For "C:\x.txt" the cut leaves "C:", which gets its separator back as "C:\"; "C:\music\a.txt"
    // gives "C:\music" unchanged. A longer text without a separator comes back whole.
    if (folder.size() <= 2) folder += separator;
    return folder;
}

}  // namespace

std::string WindowsPathStyle::Separator() const { return "\\"; }

bool WindowsPathStyle::SameDrive(const std::string& folderA, const std::string& folderB) const {
    // Three characters span the letter, the colon and the separator, so "C:\a" and "c:\b" match,
    // while "C:" and "C:\" do not.
    return EqualsIgnoreCase(LeadingCharacters(folderA, 3), LeadingCharacters(folderB, 3));
}

std::string WindowsPathStyle::FolderOfFile(const std::string& filePath) const {
    return FolderBeforeLastSeparator(filePath, '\\');
}

std::optional<std::size_t> WindowsPathStyle::LeadingMatch(std::string_view path,
                                                          std::string_view prefix) const {
    return MatchLengthAt(path, 0, prefix);
}

bool WindowsPathStyle::NamesAreBytes() const { return false; }

std::string PosixPathStyle::Separator() const { return "/"; }

bool PosixPathStyle::SameDrive(const std::string& folderA, const std::string& folderB) const {
    bool bothAbsolute = folderA.starts_with('/') && folderB.starts_with('/');
    // When just one of the texts is absolute, the leading "/" already makes the two prefixes
    // differ, so the result is false.
    return bothAbsolute || LeadingCharacters(folderA, 3) == LeadingCharacters(folderB, 3);
}

std::string PosixPathStyle::FolderOfFile(const std::string& filePath) const {
    std::size_t last = filePath.rfind('/');
    // A separator at index 0 means the file lies directly in the root, where substr(0, 0) would
    // give an empty text. A path without a separator also yields "/".
    if (last == 0 || last == std::string::npos) return "/";
    return filePath.substr(0, last);
}

std::optional<std::size_t> PosixPathStyle::LeadingMatch(std::string_view path,
                                                        std::string_view prefix) const {
    if (!path.starts_with(prefix)) return std::nullopt;
    // The comparison is byte for byte, so the covered length equals the prefix length here, unlike
    // in the Windows style.
    return prefix.size();
}

bool PosixPathStyle::NamesAreBytes() const { return true; }

}  // namespace tumblot
