#include "engine/folder_walk.h"

#include <utility>

#include "engine/limit_error.h"
#include "platform/attributes.h"

namespace tumblot {
namespace {

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

[[noreturn]] void ThrowTooDeep(const std::string& prefix) {
    throw LimitError("フォルダの階層が深すぎます。" + std::to_string(FolderWalk::kMaxDepth) +
                     " 階層より深いフォルダは検索できません。\n" + prefix);
}

// Counts one more candidate, refusing to go beyond what the draw can reach.
void CountCandidate(std::int64_t& count, const std::string& where) {
    if (++count > FolderWalk::kMaxCandidates)
        throw LimitError("対象のファイルが多すぎます。扱えるのは " +
                         std::to_string(FolderWalk::kMaxCandidates) + " 個までです。\n" + where);
}

}  // namespace

FolderWalk::FolderWalk(DirectoryListing& listing, FileOperations& files,
                       std::function<std::string()> filePattern, std::string separator)
    : listing_(listing),
      files_(files),
      filePattern_(std::move(filePattern)),
      separator_(std::move(separator)) {}

std::int32_t FolderWalk::CountTreeFiles(const std::string& rootPrefix) {
    std::int64_t count = 0;
    WalkTree(rootPrefix, [&](const std::string& prefix) {
        for (std::string name = listing_.FirstName(FilesPattern(prefix), kListCandidates);
             !name.empty(); name = listing_.NextName())
            CountCandidate(count, rootPrefix);
        return false;
    });
    return static_cast<std::int32_t>(count);
}

std::string FolderWalk::FindTreeFile(const std::string& rootPrefix, std::int32_t n) {
    std::int64_t position = 0;
    std::string result;
    WalkTree(rootPrefix, [&](const std::string& prefix) {
        for (std::string name = listing_.FirstName(FilesPattern(prefix), kListCandidates);
             !name.empty(); name = listing_.NextName()) {
            if (++position >= n) {
                result = prefix + name;
                return true;
            }
        }
        return false;
    });
    return result;
}

std::int32_t FolderWalk::CountFolderFiles(const std::string& pattern) {
    std::int64_t count = 0;
    for (std::string name = listing_.FirstName(pattern, kListCandidates); !name.empty();
         name = listing_.NextName())
        CountCandidate(count, pattern);
    return static_cast<std::int32_t>(count);
}

std::string FolderWalk::FindFolderFile(const std::string& pattern, std::int32_t n) {
    // The listing is read to its end even after the name is found, so that no listing is
    // left in progress.
    std::int64_t number = 0;
    std::string result;
    for (std::string name = listing_.FirstName(pattern, kListCandidates); !name.empty();
         name = listing_.NextName())
        if (++number == n) result = name;
    return result;
}

// The walk holds no open listing while it moves between folders: it remembers its place
// only as the countdown of subfolders per depth and finds the next subfolder by listing
// the folder again from its first entry.
void FolderWalk::WalkTree(const std::string& rootPrefix, const FilesStep& takeFiles) {
    std::string prefix = rootPrefix;
    int depth = 0;
    subCount_[0] = CountSubfolders(prefix);
    for (;;) {
        if (subCount_[depth] > 0) {
            if (depth == kMaxDepth) ThrowTooDeep(prefix);
            std::int32_t found = 0;
            std::string name = ChooseSubfolder(prefix, subCount_[depth], found);
            if (name.empty()) {
                // The folder has lost subfolders since they were counted: go on with the
                // ones that are still there.
                subCount_[depth] = found;
                continue;
            }
            prefix += name + separator_;
            ++depth;
            subCount_[depth] = CountSubfolders(prefix);
            continue;
        }
        if (takeFiles(prefix) || depth == 0) return;
        --depth;
        --subCount_[depth];
        prefix = ParentPrefix(prefix);
    }
}

std::int32_t FolderWalk::CountSubfolders(const std::string& prefix) {
    std::int32_t count = 0;
    for (std::string name = listing_.FirstName(prefix, kListSubfolders); !name.empty();
         name = listing_.NextName())
        if (!IsDotEntry(name) && IsSubfolderEntry(prefix, name)) ++count;
    return count;
}

// The k-th subfolder entry of prefix in listing order, or "" when the listing ends first;
// found tells how many subfolder entries were seen. Every entry examined has its
// attributes read before its name is tested, and nothing after the chosen one is read.
std::string FolderWalk::ChooseSubfolder(const std::string& prefix, std::int32_t k,
                                        std::int32_t& found) {
    found = 0;
    for (std::string name = listing_.FirstName(prefix, kListSubfolders); !name.empty();
         name = listing_.NextName()) {
        if (IsSubfolderEntry(prefix, name) && !IsDotEntry(name) && ++found == k) return name;
    }
    return "";
}

bool FolderWalk::IsSubfolderEntry(const std::string& prefix, const std::string& name) {
    entryPath_.assign(prefix).append(name);
    return (files_.Attributes(entryPath_) & kAttrDirectory) != 0;
}

std::string FolderWalk::ParentPrefix(const std::string& prefix) const {
    std::size_t last = prefix.rfind(separator_, prefix.size() - separator_.size() - 1);
    return prefix.substr(0, last + separator_.size());
}

std::string FolderWalk::FilesPattern(const std::string& prefix) const {
    return prefix + filePattern_();
}

}  // namespace tumblot
