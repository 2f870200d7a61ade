// SPDX-License-Identifier: MIT
#include "engine/folder_index.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tumblot {
namespace {

// Stores a folder tree and its file names compactly and turns a candidate number into a folder and
// a name. A folder is read in one go: StartFolder, then AddFolder and AddFile for its entries,
// then EndFiles. Another folder must not start in between, since the waiting names are shared and
// a folder's children need consecutive numbers. Finish then gives the folder its place in walk
// order, which Locate searches. ReplaceFiles later swaps one folder's names and shifts the numbers
// behind it.
constexpr std::size_t kFirstBlockBytes = 256;
constexpr std::size_t kBlockBytes = 64 * 1024;

std::uint32_t BlockOf(NameBlocks::Place place) { return static_cast<std::uint32_t>(place >> 32); }
std::uint32_t OffsetOf(NameBlocks::Place place) { return static_cast<std::uint32_t>(place); }
NameBlocks::Place PlaceOf(std::size_t block, std::size_t offset) {
    // The offset is cut to 32 bits first, so it cannot spill into the block number. Block 2,
    // offset 5 gives 0x200000005.
    return (static_cast<std::uint64_t>(block) << 32) | static_cast<std::uint32_t>(offset);
}

}  // namespace

NameBlocks::Place NameBlocks::Add(std::string_view name) {
    // Measured against the capacity, so the appends below never reallocate a block and views from
    // At stay valid while names are added.
    if (blocks_.empty() || blocks_.back().size() + name.size() + 1 > blocks_.back().capacity()) {
        // Blocks grow from small to kBlockBytes, so a few names (a small folder read
        // again) cost little more than their bytes.
        std::size_t bytes = blocks_.empty() ? kFirstBlockBytes
                                            : std::min(kBlockBytes, 2 * blocks_.back().capacity());
        blocks_.emplace_back();
        // A name too long for the planned size gets a block that just holds it.
        blocks_.back().reserve(std::max(bytes, name.size() + 1));
    }
    std::string& block = blocks_.back();
    Place place = PlaceOf(blocks_.size() - 1, block.size());
    block.append(name);
    block.push_back('\0');
    bytes_ += name.size() + 1;
    return place;
}

std::string_view NameBlocks::At(Place place) const {
    // Going through c_str() ends the view at the name's own NUL instead of the block's end.
    return blocks_[BlockOf(place)].c_str() + OffsetOf(place);
}

// name must be the text as stored, which for FlatIndex is the encoded entry, because its length
// gives the step. After the last name the result points to nothing yet, so it must not be passed
// to At.
NameBlocks::Place NameBlocks::After(Place place, std::string_view name) const {
    std::size_t block = BlockOf(place);
    std::size_t next = OffsetOf(place) + name.size() + 1;
    return next < blocks_[block].size() ? PlaceOf(block, next) : PlaceOf(block + 1, 0);
}

TreeIndex::TreeIndex(std::string rootPrefix, std::string separator, std::int32_t namesHeldFrom,
                     std::optional<std::size_t> nameBudget)
    : rootPrefix_(std::move(rootPrefix)),
      separator_(std::move(separator)),
      namesHeldFrom_(namesHeldFrom),
      nameBudget_(nameBudget),
      files_(std::make_unique<FlatIndex>()) {
    // The root is record 0. Its parent -1 ends the climb in StartFolder.
    AddRecord("", -1);
}

TreeIndex::~TreeIndex() = default;

void TreeIndex::AddRecord(std::string_view name, std::int32_t parent) {
    Folder& record = folders_.emplace_back();
    record.name = names_.Add(name);
    record.parent = parent;
}

std::int32_t TreeIndex::AddFolder(std::int32_t parent, std::string_view name) {
    AddRecord(name, parent);
    ++At(parent).children;
    return FolderCount() - 1;
}

void TreeIndex::AddFile(std::int32_t folder, std::string_view name) {
    Folder& record = At(folder);
    ++record.files;
    ++candidates_;
    if (record.named) {
        files_->Add(name);
        return;
    }
    pending_.emplace_back(name);
    // With a threshold of 128, the first 127 names wait, the 128th brings them all over, and later
    // ones go straight into files_.
    if (record.files < namesHeldFrom_) return;
    record.named = true;
    // Taken before the names go in: the number of names already in files_ is the zero-based
    // position of this folder's first one.
    record.firstFile = files_->Count();
    for (const std::string& held : pending_) files_->Add(held);
    pending_.clear();
}

void TreeIndex::EndFiles(std::int32_t folder) {
    Folder& record = At(folder);
    // Names over the budget stay in pending_ until the next StartFolder clears them; HoldsNames
    // then answers false for the folder.
    if (record.named || pending_.empty() || !MayHoldNames()) return;
    record.named = true;
    record.firstFile = files_->Count();
    std::size_t before = files_->Bytes();
    for (const std::string& held : pending_) files_->Add(held);
    // The compressed size is charged. The budget is tested before the names go in, so the last
    // folder let in may overrun it.
    smallNameBytes_ += files_->Bytes() - before;
    pending_.clear();
}

void TreeIndex::StartFolder(std::int32_t folder) {
    Folder& record = At(folder);
    record.firstChild = FolderCount();
    record.children = 0;
    record.firstFile = files_->Count();
    record.files = 0;
    // No order is assigned to this folder yet, so whatever finishes between now and its own Finish
    // lies below it.
    record.firstOrder = OrderCount();
    pending_.clear();
    int depth = 0;
    // Climbs at most eight parents. The root has depth 0; a folder eight levels down is marked
    // named at once, so AddFile never lets its names wait.
    for (std::int32_t above = record.parent; above >= 0 && depth < kNamesHeldFromDepth;
         above = At(above).parent)
        ++depth;
    record.named = depth >= kNamesHeldFromDepth;
}

void TreeIndex::SetTime(std::int32_t folder, const std::optional<FolderTime>& time) {
    Folder& record = At(folder);
    // Where this comes out false, an older value may remain in times_, so a reader must test
    // vouches first, as VouchingTime does.
    record.vouches = !record.watched && time && !time->TooRecent();
    if (!record.vouches) return;
    // Grown only when a time has to be kept, to the number of folders known by then.
    if (times_.size() <= static_cast<std::size_t>(folder))
        times_.resize(static_cast<std::size_t>(FolderCount()));
    times_[static_cast<std::size_t>(folder)] = time->modified;
}

void TreeIndex::SetWatch(std::int32_t folder, const std::optional<FolderTime>& time, bool watched) {
    Folder& record = At(folder);
    // Records start as watched, so a folder is counted when it first loses its watch and not again
    // on a repeated call.
    if (record.watched && !watched) ++unwatched_;
    // Set before SetTime, which reads it.
    record.watched = watched;
    SetTime(folder, time);
}

void TreeIndex::Finish(std::int32_t folder) {
    Folder& record = At(folder);
    record.order = OrderCount();
    order_.push_back(folder);
    // Stores the total before this folder's own files are added. Folders with 3, 0 and 4 files
    // give 0, 3, 3.
    before_.push_back(count_);
    count_ += record.files;
}

std::int32_t TreeIndex::FolderCount() const { return static_cast<std::int32_t>(folders_.size()); }

std::string_view TreeIndex::Name(std::int32_t folder) const { return names_.At(At(folder).name); }

std::int32_t TreeIndex::FolderInOrder(std::int32_t order) const {
    return order_[static_cast<std::size_t>(order)];
}

std::int32_t TreeIndex::Parent(std::int32_t folder) const { return At(folder).parent; }

bool TreeIndex::Watched(std::int32_t folder) const { return At(folder).watched; }

std::optional<std::int64_t> TreeIndex::VouchingTime(std::int32_t folder) const {
    const Folder& record = At(folder);
    if (!record.vouches) return std::nullopt;
    return times_[static_cast<std::size_t>(folder)];
}

bool TreeIndex::Stale(std::int32_t folder) const { return At(folder).stale; }

void TreeIndex::MarkStale(std::int32_t folder) {
    Folder& record = At(folder);
    // Counted once however often the folder is marked, to match the single decrement in
    // ReplaceFiles.
    if (!record.stale) ++stale_;
    record.stale = true;
}

TreeIndex::Location TreeIndex::Locate(std::int32_t n) const {
    // The last folder in walk order with fewer candidates before it than n; folders
    // without candidates have as many before them as the next one, so they are passed.
    auto after = std::partition_point(before_.begin(), before_.end(),
                                      [n](std::int32_t before) { return before < n; });
    // With 0, 3, 3 in before_, candidate 3 passes one value and is the third in order 0; candidate
    // 4 passes all three and is the first in order 2. A number below 1 would give order -1.
    auto order = static_cast<std::int32_t>(after - before_.begin()) - 1;
    std::int32_t folder = FolderInOrder(order);
    return {order, folder, n - before_[static_cast<std::size_t>(order)]};
}

bool TreeIndex::HoldsNames(std::int32_t folder) const {
    const Folder& record = At(folder);
    return record.named || record.reread >= 0;
}

std::string TreeIndex::CandidateName(const Location& location) const {
    const Folder& record = At(location.folder);
    // A new reading takes precedence; the names from the count remain in files_ but are not used
    // for this folder again.
    if (record.reread >= 0)
        return reread_[static_cast<std::size_t>(record.reread)]->Name(location.place);
    // firstFile counts from 0 and place from 1, so the sum is the number from 1 that FlatIndex
    // expects.
    return files_->Name(record.firstFile + location.place);
}

bool TreeIndex::MayHoldNames() const {
    if (nameBudget_) return smallNameBytes_ < *nameBudget_;
    // The fixed 8 MiB applies up to 524288 candidates; beyond that, 16 bytes each is more.
    return smallNameBytes_ < std::max(kNameBudgetBytes, static_cast<std::size_t>(candidates_) *
                                                            kNameBytesPerCandidate);
}

std::string TreeIndex::PrefixOf(std::int32_t folder) const {
    std::vector<std::string_view> names;
    // Collected from the folder upwards, hence the reversed loop below. The root's empty name is
    // left out because rootPrefix_ stands for it.
    for (; folder != kRoot; folder = At(folder).parent) names.push_back(Name(folder));
    std::string prefix = rootPrefix_;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        prefix.append(*name).append(separator_);
    return prefix;
}

std::optional<std::int32_t> TreeIndex::FolderAt(std::string_view prefix) const {
    if (!prefix.starts_with(rootPrefix_)) return std::nullopt;
    std::int32_t folder = kRoot;
    for (std::size_t at = rootPrefix_.size(); at < prefix.size();) {
        std::size_t end = prefix.find(separator_, at);
        // Each name must be closed by a separator, so a prefix without the last one finds nothing.
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view name = prefix.substr(at, end - at);
        const Folder& record = At(folder);
        std::optional<std::int32_t> child;
        for (std::int32_t c = record.firstChild; c < record.firstChild + record.children; ++c)
            if (Name(c) == name) child = c;
        // A folder recorded but never entered (the count stopped first) is not in the walk.
        if (!child || At(*child).order < 0) return std::nullopt;
        folder = *child;
        at = end + separator_.size();
    }
    return folder;
}

std::vector<std::string_view> TreeIndex::Subfolders(std::int32_t folder) const {
    const Folder& record = At(folder);
    std::vector<std::string_view> names;
    for (std::int32_t c = record.firstChild; c < record.firstChild + record.children; ++c)
        names.push_back(Name(c));
    return names;
}

void TreeIndex::ReplaceFiles(std::int32_t folder, std::unique_ptr<FlatIndex> files,
                             const std::optional<FolderTime>& time) {
    Folder& record = At(folder);
    // Worked out before record.files is overwritten and files is moved away.
    std::int32_t change = files->Count() - record.files;
    record.files = files->Count();
    SetTime(folder, time);
    if (record.stale) --stale_;
    record.stale = false;
    if (record.reread < 0) {
        record.reread = static_cast<std::int32_t>(reread_.size());
        reread_.push_back(std::move(files));
    } else {
        reread_[static_cast<std::size_t>(record.reread)] = std::move(files);
    }
    if (change == 0) return;
    // The folder must have been finished, as its order says where to begin. Its own first number
    // stays: with 0, 3, 3, growing order 0 from 3 to 5 files gives 0, 5, 5.
    for (auto later = before_.begin() + record.order + 1; later != before_.end(); ++later)
        *later += change;
    count_ += change;
}

void FlatIndex::Add(std::string_view name) {
    // A marked name shares nothing, so both lengths stay 0 and decoding can begin at it.
    bool marked = count_ % kMarkEvery == 0;
    std::size_t start = 0;
    std::size_t end = 0;
    if (!marked) {
        std::size_t limit = std::min({name.size(), last_.size(), kMaxShared});
        while (start < limit && name[start] == last_[start]) ++start;
        // The bytes already shared at the start are taken off, so the two parts cannot overlap in
        // the new name. They may in the old one: "aaaa" after "aaa" shares 3 and 1, with nothing
        // between.
        limit = std::min({name.size() - start, last_.size(), kMaxShared});
        while (end < limit && name[name.size() - 1 - end] == last_[last_.size() - 1 - end]) ++end;
    }
    entry_.assign(1, static_cast<char>(start + 1))
        .append(1, static_cast<char>(end + 1))
        .append(name.substr(start, name.size() - start - end));
    NameBlocks::Place place = names_.Add(entry_);
    if (marked) marks_.push_back(place);
    last_.assign(name);
    ++count_;
}

// Writes to decoded_ although it is const, so two calls on one index must not run at the same
// time. n is not checked.
std::string FlatIndex::Name(std::int32_t n) const {
    std::int32_t index = n - 1;
    // Candidate 40 has index 39: decoding starts at mark 1, the 33rd name, and goes on for 7 more
    // entries.
    NameBlocks::Place place = marks_[static_cast<std::size_t>(index / kMarkEvery)];
    // Decoded in a buffer that only grows, each step moving the shared end behind the new
    // middle and copying the middle in; the name is formed once, at the end.
    std::string& name = decoded_;
    std::size_t size = 0;
    for (std::int32_t step = 0;; ++step) {
        std::string_view entry = names_.At(place);
        std::size_t start = static_cast<unsigned char>(entry[0]) - 1u;
        std::size_t end = static_cast<unsigned char>(entry[1]) - 1u;
        std::string_view middle = entry.substr(2);
        std::size_t next = start + middle.size() + end;
        if (next > name.size()) name.resize(std::max(next, 2 * name.size()));
        // The shared end moves first, since copying the middle could overwrite it. Its old and new
        // ranges may overlap, hence memmove. size, not the buffer's length, tells where the
        // previous name ended.
        std::memmove(name.data() + start + middle.size(), name.data() + size - end, end);
        std::memcpy(name.data() + start, middle.data(), middle.size());
        size = next;
        if (step == index % kMarkEvery) return name.substr(0, size);
        place = names_.After(place, entry);
    }
}

}  // namespace tumblot
