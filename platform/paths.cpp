// SPDX-License-Identifier: MIT
#include "platform/paths.h"

#include <cctype>
#include <optional>

namespace tumblot {
namespace {

// Replaces every non-overlapping occurrence of what, scanning left to right.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // An empty search text is found at every position without moving from forward, so the loop
    // below would never end.
    if (what.empty()) return std::string(text);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, from)) {
        result.append(text.substr(from, at - from)).append(with);
        // The scan goes on behind the match, so text just put in is not matched again: a run of
        // four separators shrinks to two in FolderWithSep, not to one.
        from = at + what.size();
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace

std::string FolderWithSep(std::string_view folder, std::string_view separator) {
    std::string withSeparator(folder);
    withSeparator.append(separator);
    std::string doubled(separator);
    doubled.append(separator);
    return ReplaceAll(withSeparator, doubled, separator);
}

// Unlike FolderWithSep this leaves doubled separators inside the folder alone. A root such as "/"
// stays as it is.
std::string FolderPrefix(const std::string& folder, const PathStyle& paths) {
    return folder.ends_with(paths.Separator()) ? folder : folder + paths.Separator();
}

std::string FolderPart(std::string_view path, std::string_view separator) {
    std::size_t last = path.rfind(separator);
    return last == std::string_view::npos ? std::string()
                                          : std::string(path.substr(0, last + separator.size()));
}

std::string FileNamePart(const std::string& relativePath, const std::string& separator) {
    std::size_t last = relativePath.rfind(separator);
    return last == std::string::npos ? relativePath : relativePath.substr(last + separator.size());
}

std::size_t ParentPrefixLength(std::string_view prefix, std::string_view separator) {
    // The search starts just before the closing separator, so prefix must end in one and be longer
    // than it. For "C:\a\b\" (7 bytes) it starts at index 5, finds the separator at 4 and gives 5,
    // the length of "C:\a\".
    std::size_t last = prefix.rfind(separator, prefix.size() - separator.size() - 1);
    return last + separator.size();
}

std::string WithoutLeading(std::string_view text, std::string_view prefix, const PathStyle& paths) {
    std::optional<std::size_t> covered = paths.LeadingMatch(text, prefix);
    // Cuts by the count LeadingMatch gives, not by prefix.size(), as the two can differ when
    // letter case is ignored.
    return std::string(covered ? text.substr(*covered) : text);
}

std::string WithSlashes(std::string_view path, std::string_view separator) {
    return ReplaceAll(path, separator, "/");
}

bool BeginsWithDriveLetter(std::string_view text) {
    // The cast matters: isalpha is undefined for the negative values a plain char can have in
    // UTF-8 text.
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

std::optional<std::size_t> DeviceNameLength(std::string_view name) {
    // Without a dot, find gives npos and substr takes the whole name.
    const std::string_view stem = name.substr(0, name.find('.'));
    std::string upper;
    for (char c : stem)
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    // The size test comes first so that upper[3] exists; it also lets "COM10" pass as an ordinary
    // name, and the digit range does the same for "COM0".
    const bool device =
        upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL" ||
        (upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '1' && upper[3] <= '9');
    if (!device) return std::nullopt;
    return stem.size();
}

}  // namespace tumblot
