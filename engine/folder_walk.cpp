// SPDX-License-Identifier: MIT
#include "engine/folder_walk.h"

#include <algorithm>
#include <utility>

#include "app/text_catalogue.h"
#include "engine/indexed_walk.h"
#include "engine/limit_error.h"
#include "platform/attributes.h"
#include "platform/paths.h"

namespace tumblot {
namespace {

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

}  // namespace

void FolderWalk::ThrowTooDeep(const std::string& prefix) {
    throw LimitError(Tr(texts::kTooDeep, {std::to_string(FolderWalk::kMaxDepth), prefix}));
}

// Counts one more candidate, refusing to go beyond what the draw can reach.
void FolderWalk::CountCandidate(std::int64_t& count, const std::string& where) {
    if (++count > FolderWalk::kMaxCandidates)
        throw LimitError(
            Tr(texts::kTooManyFiles, {std::to_string(FolderWalk::kMaxCandidates), where}));
}

FolderWalk::FolderWalk(DirectoryListing& listing, FileOperations& files,
                       std::function<std::string()> filePattern, std::string separator,
                       ChangeWatch* watch, FolderReader* reader)
    : listing_(listing),
      files_(files),
      filePattern_(std::move(filePattern)),
      separator_(std::move(separator)),
      finished_(kMaxDepth + 1) {
    if (reader != nullptr)
        indexed_ = std::make_unique<IndexedWalk>(static_cast<PlainWalk&>(*this), *reader, watch);
}

FolderWalk::~FolderWalk() = default;

void FolderWalk::SetPassedOverHandler(PassedOverHandler handler) {
    passedOver_ = std::move(handler);
}

void FolderWalk::SetIdleHandler(IdleHandler handler) { idle_ = std::move(handler); }

void FolderWalk::DropIndex() {
    if (indexed_) indexed_->Discard();
}

void FolderWalk::NoteOwnOutput(const std::string& folderPrefix, const std::string& name) {
    if (indexed_) indexed_->NoteOwnOutput(folderPrefix, name);
}

void FolderWalk::CheckTimesEvery(Clock& clock) {
    if (indexed_) indexed_->CheckTimesEvery(clock);
}

void FolderWalk::SetNameBudget(std::size_t bytes) {
    if (indexed_) indexed_->SetNameBudget(bytes);
}

void FolderWalk::NoteEventPass() {
    if (indexed_) indexed_->NoteEventPass();
}

void FolderWalk::StartCount() {
    DropIndex();
    reported_.clear();
}

// --- Tree pair ---

std::int32_t FolderWalk::CountTreeFiles(const std::string& rootPrefix) {
    StartCount();
    if (indexed_) return indexed_->CountTree(rootPrefix);
    return CountTreeByWalk(rootPrefix);
}

std::int32_t FolderWalk::CountTreeByWalk(const std::string& rootPrefix) {
    std::int64_t count = 0;
    WalkTree(rootPrefix, [&](const std::string& prefix) {
        CountFiles(prefix + filePattern_(), prefix, count, rootPrefix);
        return false;
    });
    return static_cast<std::int32_t>(count);
}

std::string FolderWalk::FindTreeFile(const std::string& rootPrefix, std::int32_t n) {
    std::string path;
    if (indexed_ && indexed_->FindTreeFile(rootPrefix, n, path)) return path;
    return FindTreeFileByWalk(rootPrefix, n);
}

std::string FolderWalk::FindTreeFileByWalk(const std::string& rootPrefix, std::int32_t n) {
    std::int64_t position = 0;
    std::string result;
    WalkTree(rootPrefix, [&](const std::string& prefix) {
        ListNames(prefix + filePattern_(), kListCandidates, prefix, [&](const std::string& name) {
            if (++position < n) return false;
            result = prefix + name;
            return true;
        });
        return !result.empty();
    });
    return result;
}

void FolderWalk::HoldAllNames() {
    if (indexed_) indexed_->HoldAllNames();
}

void FolderWalk::ForEachTreeFile(
    const std::string& rootPrefix,
    const std::function<void(std::int32_t n, const std::string& path)>& take) {
    if (indexed_ && indexed_->ForEachTreeFile(rootPrefix, take)) return;
    std::int32_t n = 0;
    WalkTree(rootPrefix, [&](const std::string& prefix) {
        ListNames(prefix + filePattern_(), kListCandidates, prefix, [&](const std::string& name) {
            take(++n, prefix + name);
            return false;
        });
        return false;
    });
}

// --- Flat pair ---

void FolderWalk::ForEachFolderFile(
    const std::string& pattern,
    const std::function<void(std::int32_t n, const std::string& name)>& take) {
    std::int32_t n = 0;
    ListNames(pattern, kListCandidates, FolderPart(pattern, separator_),
              [&](const std::string& name) {
                  take(++n, name);
                  return false;
              });
}

std::int32_t FolderWalk::CountFolderFiles(const std::string& pattern) {
    StartCount();
    if (indexed_) return indexed_->CountFolder(pattern);
    std::int64_t count = 0;
    CountFiles(pattern, FolderPart(pattern, separator_), count, pattern);
    return static_cast<std::int32_t>(count);
}

std::string FolderWalk::FindFolderFile(const std::string& pattern, std::int32_t n) {
    std::string name;
    if (indexed_ && indexed_->FindFolderFile(pattern, n, name)) return name;
    // The listing is read to its end even after the name is found, so that no listing is
    // left in progress.
    std::int64_t number = 0;
    std::string result;
    ListNames(pattern, kListCandidates, FolderPart(pattern, separator_),
              [&](const std::string& entry) {
                  if (++number == n) result = entry;
                  return false;
              });
    return result;
}

// --- The walk ---

// The walk holds no open listing while it moves between folders: it remembers its place
// only as the countdown of subfolders per depth (and the names finished there) and finds
// the next subfolder by listing the folder again from its first entry.
void FolderWalk::WalkTree(const std::string& rootPrefix, const FilesStep& takeFiles) {
    std::string prefix = rootPrefix;
    int depth = 0;
    EnterOnWalk(0, prefix);
    for (;;) {
        if (subCount_[depth] > 0) {
            if (depth == kMaxDepth) ThrowTooDeep(prefix);
            std::string name = ChooseSubfolder(prefix, depth);
            if (name.empty()) continue;
            prefix += name + separator_;
            ++depth;
            EnterOnWalk(depth, prefix);
            continue;
        }
        if (takeFiles(prefix) || depth == 0) return;
        --depth;
        --subCount_[depth];
        std::size_t parent = ParentPrefixLength(prefix, separator_);
        finished_[depth].insert(prefix.substr(parent, prefix.size() - separator_.size() - parent));
        prefix.resize(parent);
        Idle();
    }
}

void FolderWalk::EnterOnWalk(int depth, const std::string& prefix) {
    std::int32_t count = 0;
    ListSubfolders(prefix, [&count](const std::string&) { ++count; });
    subCount_[depth] = count;
    finished_[depth].clear();
}

// Takes the names of one listing in order until take answers true; a failure passes over
// the rest of folder.
void FolderWalk::ListNames(const std::string& pattern, int admitted, const std::string& folder,
                           const NameUntil& take) {
    try {
        for (std::string name = listing_.FirstName(pattern, admitted); !name.empty();
             name = listing_.NextName()) {
            if (take(name)) return;
            IdleAfterName();
        }
    } catch (const PlatformError& error) {
        PassOver(folder, error);
    }
}

// Takes each subfolder entry of prefix in listing order; a failure passes over the rest.
void FolderWalk::ListSubfolders(const std::string& prefix, const NameStep& take) {
    ListNames(prefix, kListSubfolders, prefix, [&](const std::string& name) {
        if (!IsDotEntry(name) && IsSubfolderEntry(prefix, name)) take(name);
        return false;
    });
}

// The subfolder to enter next at depth: the k-th subfolder entry in listing order, where
// k is the countdown. Every entry examined has its attributes read before its name is
// tested, and nothing after the chosen one is read. When the folder has changed so that
// the k-th is missing or already finished, the walk goes on with the last subfolder not
// yet finished, the countdown becoming its place; "" (countdown 0) when none is left.
std::string FolderWalk::ChooseSubfolder(const std::string& prefix, int depth) {
    const std::int32_t k = subCount_[depth];
    const std::unordered_set<std::string>& finished = finished_[depth];
    std::int32_t found = 0;
    std::int32_t lastOpen = 0;
    std::string lastOpenName;
    try {
        for (std::string name = listing_.FirstName(prefix, kListSubfolders); !name.empty();
             name = listing_.NextName()) {
            if (!IsSubfolderEntry(prefix, name) || IsDotEntry(name)) continue;
            bool done = finished.count(name) != 0;
            if (++found == k && !done) return name;
            if (!done) {
                lastOpen = found;
                lastOpenName = name;
            }
        }
    } catch (const PlatformError& error) {
        PassOver(prefix, error);
    }
    subCount_[depth] = lastOpen;
    return lastOpenName;
}

// Takes the names of one listing of a folder's files, counting each as a candidate; a
// failure passes over the rest of the folder. The number of names taken.
std::int32_t FolderWalk::CountFiles(const std::string& listingPattern, const std::string& folder,
                                    std::int64_t& count, const std::string& where) {
    std::int32_t names = 0;
    ListNames(listingPattern, kListCandidates, folder, [&](const std::string&) {
        CountCandidate(count, where);
        ++names;
        return false;
    });
    return names;
}

const std::string& FolderWalk::Separator() const { return separator_; }

std::string FolderWalk::FilePattern() const { return filePattern_(); }

bool FolderWalk::IsSubfolderEntry(const std::string& prefix, const std::string& name) {
    entryPath_.assign(prefix).append(name);
    return (files_.Attributes(entryPath_) & kAttrDirectory) != 0;
}

void FolderWalk::PassOver(const std::string& folder, const PlatformError& error) {
    if (!reported_.insert(folder).second) return;
    if (passedOver_) passedOver_(folder, error.reason());
}

void FolderWalk::Idle() {
    namesSinceIdle_ = 0;
    if (idle_) idle_();
}

void FolderWalk::IdleAfterName() {
    if (++namesSinceIdle_ >= kNamesPerIdleCall) Idle();
}

}  // namespace tumblot
