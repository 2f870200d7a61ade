// SPDX-License-Identifier: MIT
#include "engine/indexed_walk.h"

#include <algorithm>
#include <utility>

#include "engine/folder_walk.h"
#include "engine/limit_error.h"
#include "platform/paths.h"
#include "platform/platform_error.h"

namespace tumblot {

IndexedWalk::IndexedWalk(PlainWalk& walk, FolderReader& reader, ChangeWatch* watch)
    : walk_(walk), reader_(reader), watch_(watch) {}

IndexedWalk::~IndexedWalk() { Discard(); }

void IndexedWalk::Discard() {
    tree_.reset();
    checkedAt_.clear();
    flat_.reset();
    if (watch_ != nullptr) watch_->End();
    watching_ = false;
    reader_.Release();
}

// --- Tree pair ---

// Reads a folder once, for its subfolders and its files together. Where the reader
// fails, the listings decide what the folder gives (and report it; its files are listed
// when they are due, as the walk lists them). False in that case.
bool IndexedWalk::EnterFolder(TreeIndex& tree, std::int32_t folder, const std::string& prefix,
                              std::int64_t& count, bool& keep) {
    // The watch goes on before the reading, so no change after the reading escapes it.
    bool watched = watching_ && watch_->WatchFolder(prefix);
    tree.StartFolder(folder);
    const std::int64_t before = count;
    std::optional<FolderTime> time;
    try {
        time = reader_.ReadFolder(prefix, indexPattern_,
                                  [&](std::string_view name, FolderReader::Kind kind) {
                                      if (kind == FolderReader::Kind::Subfolder) {
                                          tree.AddFolder(folder, name);
                                      } else {
                                          FolderWalk::CountCandidate(count, tree.RootPrefix());
                                          tree.AddFile(folder, name);
                                      }
                                      walk_.IdleAfterName();
                                  });
    } catch (const PlatformError&) {
        count = before;
        tree.StartFolder(folder);
        walk_.ListSubfolders(prefix,
                             [&](const std::string& name) { tree.AddFolder(folder, name); });
        // A folder the listings pass over whole (one without read permission) is held as
        // the empty folder the walk takes it for; one they could read is not held at all.
        if (tree.ChildCount(folder) > 0) keep = false;
        tree.SetWatch(folder, std::nullopt, watched);
        return false;
    }
    tree.EndFiles(folder);
    tree.SetWatch(folder, time, watched);
    return true;
}

namespace {

// Whatever way a count ends, the reader stops reading ahead before it returns.
class TreeRead {
  public:
    TreeRead(FolderReader& reader, const std::string& rootPrefix) : reader_(reader) {
        reader_.BeginTree(rootPrefix);
    }
    ~TreeRead() { reader_.EndTree(); }
    TreeRead(const TreeRead&) = delete;
    TreeRead& operator=(const TreeRead&) = delete;

  private:
    FolderReader& reader_;
};

}  // namespace

// A count of the tree in progress: the index it builds, the path of folders entered from
// the root, the prefix of the last of them and the candidates counted.
struct IndexedWalk::TreeCount {
    struct Frame {
        std::int32_t folder;
        std::int32_t toEnter;  // the subfolders not yet entered, from the first on
        bool read;             // by the reader, its files held
    };
    std::unique_ptr<TreeIndex> tree;
    std::vector<Frame> path;
    std::string prefix;
    std::int64_t count = 0;
    bool keep = true;  // whether the index describes the folders at the count's end
};

// The walk's numbering: subfolders entered from the last to the first, a folder's files
// after everything below it.
std::int32_t IndexedWalk::CountTree(const std::string& rootPrefix) {
    TreeRead treeRead(reader_, rootPrefix);
    try {
        TreeCount counting{
            std::make_unique<TreeIndex>(rootPrefix, walk_.Separator(),
                                        holdAllNames_ ? 1 : TreeIndex::kNamesHeldFrom, nameBudget_),
            {},
            rootPrefix};
        watching_ = watch_ != nullptr && watch_->Begin(rootPrefix, true);
        indexPattern_ = walk_.FilePattern();
        EnterOnCount(counting, TreeIndex::kRoot);
        while (!counting.path.empty()) {
            TreeCount::Frame& top = counting.path.back();
            if (top.toEnter > 0) {
                std::int32_t child = counting.tree->FirstChild(top.folder) + --top.toEnter;
                counting.prefix.append(counting.tree->Name(child)).append(walk_.Separator());
                EnterOnCount(counting, child);
            } else {
                LeaveOnCount(counting);
            }
        }
        if (counting.keep && !(watching_ && watch_->Changed())) {
            tree_ = std::move(counting.tree);
            StartTimePasses();
        } else {
            Discard();
        }
        return static_cast<std::int32_t>(counting.count);
    } catch (...) {
        Discard();
        throw;
    }
}

void IndexedWalk::EnterOnCount(TreeCount& counting, std::int32_t folder) {
    bool read = EnterFolder(*counting.tree, folder, counting.prefix, counting.count, counting.keep);
    std::int32_t subfolders = counting.tree->ChildCount(folder);
    if (subfolders > 0 && counting.path.size() == FolderWalk::kMaxDepth)
        FolderWalk::ThrowTooDeep(counting.prefix);
    counting.path.push_back({folder, subfolders, read});
}

// Leaves the last folder of the path once everything below it is counted: its files come
// now, from the reading or, where the reader failed, from the walk's listing.
void IndexedWalk::LeaveOnCount(TreeCount& counting) {
    const TreeCount::Frame& top = counting.path.back();
    // The pattern is read again where the walk reads it, before a folder's files; edited
    // during the count, it leaves an index no pattern describes, and the folders after the
    // edit count by the new one, as the walk counts them.
    std::string pattern = walk_.FilePattern();
    if (pattern != indexPattern_) counting.keep = false;
    if (pattern != indexPattern_ || !top.read) {
        counting.count -= counting.tree->Files(top.folder);
        if (walk_.CountFiles(counting.prefix + pattern, counting.prefix, counting.count,
                             counting.tree->RootPrefix()) > 0)
            counting.keep = false;
    }
    counting.tree->Finish(top.folder);
    counting.path.pop_back();
    if (!counting.path.empty())
        counting.prefix.resize(ParentPrefixLength(counting.prefix, walk_.Separator()));
    walk_.Idle();
}

bool IndexedWalk::TreeServes(const std::string& rootPrefix) {
    if (tree_ && rootPrefix == tree_->RootPrefix() && walk_.FilePattern() == indexPattern_ &&
        !WatchSawChange())
        return true;
    Discard();
    return false;
}

bool IndexedWalk::FindTreeFile(const std::string& rootPrefix, std::int32_t n, std::string& path) {
    if (!TreeServes(rootPrefix)) return false;
    try {
        if (!CheckTreeFor(n)) {
            Discard();
            return false;
        }
    } catch (const PlatformError&) {
        Discard();
        return false;
    }
    if (n > tree_->Count() || tree_->Count() == 0) {
        path.clear();
        return true;
    }
    TreeIndex::Location location = tree_->Locate(std::max(n, std::int32_t{1}));
    std::string prefix = tree_->PrefixOf(location.folder);
    std::string name;
    try {
        name = tree_->HoldsNames(location.folder) ? tree_->CandidateName(location)
                                                  : ReadCandidate(prefix, location);
    } catch (const PlatformError&) {
        name.clear();
    }
    if (name.empty()) {
        Discard();
        return false;
    }
    path = prefix + name;
    return true;
}

bool IndexedWalk::ForEachTreeFile(const std::string& rootPrefix, const NumberedPath& take) {
    if (!TreeServes(rootPrefix) || tree_->Count() == 0) return false;
    try {
        if (!CheckTreeFor(tree_->Count())) {
            Discard();
            return false;
        }
    } catch (const PlatformError&) {
        Discard();
        return false;
    }
    // Numbered as the index counts them: a folder read with fewer names than counted
    // leaves its missing numbers out rather than moving the later ones.
    std::int32_t before = 0;
    for (std::int32_t order = 0; order < tree_->OrderCount(); ++order) {
        const std::int32_t folder = tree_->FolderInOrder(order);
        const std::int32_t files = tree_->Files(folder);
        if (files == 0) continue;
        const std::string prefix = tree_->PrefixOf(folder);
        if (tree_->HoldsNames(folder)) {
            for (std::int32_t place = 1; place <= files; ++place)
                take(before + place, prefix + tree_->CandidateName({order, folder, place}));
        } else {
            std::int32_t place = 0;
            reader_.ReadFolder(prefix, indexPattern_,
                               [&](std::string_view entry, FolderReader::Kind kind) {
                                   if (kind != FolderReader::Kind::File || place >= files) return;
                                   take(before + ++place, prefix + std::string(entry));
                               });
        }
        before += files;
        walk_.Idle();
    }
    return true;
}

// The candidate at a location whose folder's names are not held (beyond the budget), from
// a new reading; "" when the folder has fewer.
std::string IndexedWalk::ReadCandidate(const std::string& prefix,
                                       const TreeIndex::Location& location) {
    std::string name;
    std::int32_t files = 0;
    reader_.ReadFolder(prefix, indexPattern_, [&](std::string_view entry, FolderReader::Kind kind) {
        if (kind == FolderReader::Kind::File && ++files == location.place) name = entry;
    });
    return name;
}

void IndexedWalk::CheckTimesEvery(Clock& clock) { clock_ = &clock; }

void IndexedWalk::SetNameBudget(std::size_t bytes) { nameBudget_ = bytes; }

void IndexedWalk::NoteEventPass() {
    watchReadAtPasses_ = true;
    watchDue_ = true;
}

// Whether the watch has seen a change: read at the first lookup after each event pass once
// the run tells of its passes, else at every lookup. Whatever changed before a pass is then
// seen before the lookups after it, and no lookup pays for a read that finds nothing.
bool IndexedWalk::WatchSawChange() {
    if (!watching_) return false;
    if (watchReadAtPasses_ && !watchDue_) return false;
    watchDue_ = false;
    return watch_->Changed();
}

// Whether the folders checked by their times are due for a pass: at every lookup, or with
// a clock at most every kCheckInterval, or kPassLengthsBetweenPasses times the last pass's
// length where that is longer (the count counts as a pass).
bool IndexedWalk::TimePassDue() {
    if (clock_ == nullptr) return true;
    return clock_->Now() - lastTimePass_ >=
           std::max<std::chrono::steady_clock::duration>(
               kCheckInterval, kPassLengthsBetweenPasses * lastPassLength_);
}

void IndexedWalk::StartTimePasses() {
    if (clock_ != nullptr) lastTimePass_ = clock_->Now();
}

// Before a lookup of n: when a pass is due, every folder no watch covers is compared with
// its time, so the lookups until the next pass take the tree as this pass saw it; and the
// folders the run put its own output into that the lookup of n depends on are read again.
// False when the index no longer describes the folders.
bool IndexedWalk::CheckTreeFor(std::int32_t n) {
    if (!tree_->NeedsChecks()) return true;
    if (tree_->Unwatched() > 0 && TimePassDue()) {
        const auto start = clock_ != nullptr ? clock_->Now() : lastTimePass_;
        bool described = CheckFolders(tree_->OrderCount() - 1, true);
        StartTimePasses();
        lastPassLength_ = lastTimePass_ - start;
        if (!described) return false;
    }
    if (tree_->StaleCount() == 0) return true;
    bool beyond = n > tree_->Count() || tree_->Count() == 0;
    return CheckFolders(
        beyond ? tree_->OrderCount() - 1 : tree_->Locate(std::max(n, std::int32_t{1})).order,
        false);
}

// Checks the folders whose subtree starts at or before the given walk order: the folders
// up to it, and the folders above it. They are taken from the root down, so the reader
// keeps the folders above each one open and stamps each through its parent. A folder read
// again may renumber the candidates, so the check starts over, each folder checked once.
bool IndexedWalk::CheckFolders(std::int32_t last, bool times) {
    if (checkedAt_.empty()) checkedAt_.assign(static_cast<std::size_t>(tree_->FolderCount()), 0);
    ++lookup_;
    for (;;) {
        std::string prefix = tree_->RootPrefix();
        std::vector<std::pair<std::int32_t, std::size_t>> due = {{TreeIndex::kRoot, prefix.size()}};
        bool renumbered = false;
        while (!due.empty() && !renumbered) {
            auto [folder, parentLength] = due.back();
            due.pop_back();
            prefix.resize(parentLength);
            if (folder != TreeIndex::kRoot)
                prefix.append(tree_->Name(folder)).append(tree_->Separator());
            Check result = CheckFolder(folder, prefix, times);
            if (result == Check::Gone) return false;
            // A pass over a slow share's folders keeps the window live as a count does.
            walk_.IdleAfterName();
            renumbered = result == Check::ReadAgain;
            std::int32_t first = tree_->FirstChild(folder);
            for (std::int32_t child = first; child < first + tree_->ChildCount(folder); ++child)
                if (tree_->Order(child) >= 0 && tree_->FirstOrder(child) <= last)
                    due.emplace_back(child, prefix.size());
        }
        if (!renumbered) return true;
    }
}

IndexedWalk::Check IndexedWalk::CheckFolder(std::int32_t folder, const std::string& prefix,
                                            bool times) {
    std::uint32_t& checked = checkedAt_[static_cast<std::size_t>(folder)];
    if (checked == lookup_) return Check::Clean;
    checked = lookup_;
    if (!tree_->Stale(folder) &&
        (tree_->Watched(folder) || !times || !NeedsReading(tree_->VouchingTime(folder), prefix)))
        return Check::Clean;
    return ReadAgain(folder, prefix) ? Check::ReadAgain : Check::Gone;
}

// Whether a folder's time as read with it no longer vouches for it.
bool IndexedWalk::NeedsReading(std::optional<std::int64_t> vouching, const std::string& prefix) {
    if (!vouching) return true;
    std::optional<FolderTime> now = reader_.TimeOfFolder(prefix);
    return !now || now->modified != *vouching;
}

// A new reading of a folder whose subfolders must be those counted; its files may differ.
bool IndexedWalk::ReadAgain(std::int32_t folder, const std::string& prefix) {
    auto files = std::make_unique<FlatIndex>();
    std::vector<std::string> subfolders;
    std::optional<FolderTime> time = reader_.ReadFolder(
        prefix, indexPattern_, [&](std::string_view name, FolderReader::Kind kind) {
            if (kind == FolderReader::Kind::Subfolder)
                subfolders.emplace_back(name);
            else
                files->Add(name);
            walk_.IdleAfterName();
        });
    std::vector<std::string_view> counted = tree_->Subfolders(folder);
    if (!std::equal(subfolders.begin(), subfolders.end(), counted.begin(), counted.end()))
        return false;
    // Beyond the cap, the walk stops with its message.
    if (std::int64_t{tree_->Count()} - tree_->Files(folder) + files->Count() >
        FolderWalk::kMaxCandidates)
        return false;
    tree_->ReplaceFiles(folder, std::move(files), time);
    return true;
}

void IndexedWalk::NoteOwnOutput(const std::string& folderPrefix, const std::string& name) {
    if (tree_) {
        std::optional<std::int32_t> folder = tree_->FolderAt(folderPrefix);
        // A folder outside the walk changes nothing the index holds; one the walk enters
        // under another spelling shows as a change in the watch.
        if (!folder) return;
        if (tree_->Watched(*folder) && !watch_->Absorb(folderPrefix, name)) {
            Discard();
            return;
        }
        tree_->MarkStale(*folder);
    }
    if (flat_ && folderPrefix == flatFolder_) {
        if (flatWatched_ && !watch_->Absorb(folderPrefix, name)) {
            Discard();
            return;
        }
        flatStale_ = true;
    }
}

// --- Flat pair ---

// The candidates of the flat pattern through the reader; false when it failed.
bool IndexedWalk::ReadFlat(const std::string& pattern, std::int64_t& count) {
    auto flat = std::make_unique<FlatIndex>();
    try {
        flatTime_ = reader_.ReadFolder(flatFolder_, pattern.substr(flatFolder_.size()),
                                       [&](std::string_view name, FolderReader::Kind kind) {
                                           if (kind != FolderReader::Kind::File) return;
                                           FolderWalk::CountCandidate(count, pattern);
                                           flat->Add(name);
                                           walk_.IdleAfterName();
                                       });
    } catch (const PlatformError&) {
        return false;
    }
    flat_ = std::move(flat);
    flatStale_ = false;
    StartTimePasses();
    return true;
}

std::int32_t IndexedWalk::CountFolder(const std::string& pattern) {
    flatFolder_ = FolderPart(pattern, walk_.Separator());
    std::int64_t count = 0;
    try {
        watching_ = watch_ != nullptr && !flatFolder_.empty() && watch_->Begin(flatFolder_, false);
        flatWatched_ = watching_ && watch_->WatchFolder(flatFolder_);
        if (flatFolder_.empty() || !ReadFlat(pattern, count)) {
            Discard();
            count = 0;
            walk_.CountFiles(pattern, flatFolder_, count, pattern);
            return static_cast<std::int32_t>(count);
        }
    } catch (...) {
        Discard();
        throw;
    }
    indexPattern_ = pattern;
    if (flatWatched_ && watch_->Changed()) Discard();
    return static_cast<std::int32_t>(count);
}

// An unwatched folder is compared with its time in the passes of the tree's folders: at most
// once a check interval, the lookups between taking it as the last pass saw it.
bool IndexedWalk::FlatNeedsReading() {
    if (!TimePassDue()) return false;
    StartTimePasses();
    std::optional<std::int64_t> vouching;
    if (flatTime_ && !flatTime_->TooRecent()) vouching = flatTime_->modified;
    return NeedsReading(vouching, flatFolder_);
}

bool IndexedWalk::FindFolderFile(const std::string& pattern, std::int32_t n, std::string& name) {
    if (!flat_ || pattern != indexPattern_ || (flatWatched_ && WatchSawChange())) {
        Discard();
        return false;
    }
    if (flatStale_ || (!flatWatched_ && FlatNeedsReading())) {
        std::int64_t count = 0;
        try {
            if (!ReadFlat(pattern, count)) {
                Discard();
                return false;
            }
        } catch (const LimitError&) {
            Discard();
            return false;
        }
    }
    name = n < 1 || n > flat_->Count() ? "" : flat_->Name(n);
    return true;
}

}  // namespace tumblot
