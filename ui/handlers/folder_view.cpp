// SPDX-License-Identifier: MIT
#include "ui/handlers/folder_view.h"

#include <algorithm>

#include "platform/attributes.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "text/case_insensitive.h"

namespace tumblot {
namespace {

bool IsWindowsStyle(const PathStyle& paths) { return paths.Separator() == "\\"; }

bool IsSeparator(char c, const PathStyle& paths) {
    return c == paths.Separator()[0] || (IsWindowsStyle(paths) && c == '/');
}

// The root of an absolute text ("C:\" or "/") and the length of the text it takes up, or
// nothing for a relative text.
std::optional<std::pair<std::string, std::size_t>> RootOf(const std::string& text,
                                                          const PathStyle& paths) {
    if (IsWindowsStyle(paths)) {
        if (!BeginsWithDriveLetter(text)) return std::nullopt;
        // "C:" alone names the drive's root, as the drive list's text does.
        return std::make_pair(text.substr(0, 2) + "\\", std::size_t{2});
    }
    if (text.empty() || text[0] != '/') return std::nullopt;
    return std::make_pair(std::string("/"), std::size_t{1});
}

// The folders from the root down to the one the text names, "." and ".." resolved.
std::optional<std::vector<std::string>> FolderChain(const std::string& text,
                                                    const PathStyle& paths) {
    auto root = RootOf(text, paths);
    if (!root) return std::nullopt;
    std::vector<std::string> names;
    std::string name;
    auto endName = [&] {
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        name.clear();
    };
    for (std::size_t i = root->second; i < text.size(); ++i) {
        if (IsSeparator(text[i], paths))
            endName();
        else
            name += text[i];
    }
    endName();

    std::vector<std::string> chain{root->first};
    for (const std::string& folderName : names) {
        chain.push_back(FolderPrefix(chain.back(), paths) + folderName);
    }
    return chain;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        FoldedCharacter x = FoldedCharacterAt(a, i), y = FoldedCharacterAt(b, j);
        if (x.value != y.value) return x.value < y.value;
        i += x.length;
        j += y.length;
    }
    if ((i < a.size()) != (j < b.size())) return j < b.size();
    return a < b;  // names equal but for case keep one order
}

std::vector<std::string> SubfolderNames(const std::string& folder, DirectoryListing& listing,
                                        FileOperations& files, const PathStyle& paths) {
    const std::string prefix = FolderPrefix(folder, paths);
    std::vector<std::string> names;
    for (std::string name = listing.FirstName(prefix, kListSubfolders); !name.empty();
         name = listing.NextName()) {
        if (name != "." && name != ".." && (files.Attributes(prefix + name) & kAttrDirectory))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

}  // namespace

std::optional<FolderView> ViewFolder(const std::string& text, DirectoryListing& listing,
                                     FileOperations& files, const PathStyle& paths) {
    std::optional<std::vector<std::string>> chain = FolderChain(text, paths);
    if (!chain) return std::nullopt;
    try {
        if (!(files.Attributes(chain->back()) & kAttrDirectory)) return std::nullopt;
        FolderView view{*chain, SubfolderNames(chain->back(), listing, files, paths)};
        return view;
    } catch (const PlatformError&) {
        listing.EndListing();
        return std::nullopt;  // missing, unreadable, or a drive without a medium
    }
}

}  // namespace tumblot
