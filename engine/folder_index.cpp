// SPDX-License-Identifier: MIT
#include "engine/folder_index.h"

#include <algorithm>
#include <utility>

namespace tumblot {
namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

std::uint32_t BlockOf(NameBlocks::Place place) { return static_cast<std::uint32_t>(place >> 32); }
std::uint32_t OffsetOf(NameBlocks::Place place) { return static_cast<std::uint32_t>(place); }
NameBlocks::Place PlaceOf(std::size_t block, std::size_t offset) {
    return (static_cast<std::uint64_t>(block) << 32) | static_cast<std::uint32_t>(offset);
}

}  // namespace

NameBlocks::Place NameBlocks::Add(std::string_view name) {
    if (blocks_.empty() || blocks_.back().size() + name.size() + 1 > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockBytes, name.size() + 1));
    }
    std::string& block = blocks_.back();
    Place place = PlaceOf(blocks_.size() - 1, block.size());
    block.append(name);
    block.push_back('\0');
    return place;
}

std::string_view NameBlocks::At(Place place) const {
    return blocks_[BlockOf(place)].c_str() + OffsetOf(place);
}

NameBlocks::Place NameBlocks::After(Place place) const {
    std::size_t block = BlockOf(place);
    std::size_t next = OffsetOf(place) + At(place).size() + 1;
    return next < blocks_[block].size() ? PlaceOf(block, next) : PlaceOf(block + 1, 0);
}

TreeIndex::TreeIndex(std::string rootPrefix, std::string separator)
    : rootPrefix_(std::move(rootPrefix)), separator_(std::move(separator)) {
    folders_.push_back({names_.Add(""), -1});
}

std::int32_t TreeIndex::AddFolder(std::int32_t parent, std::string_view name) {
    folders_.push_back({names_.Add(name), parent});
    return FolderCount() - 1;
}

std::int32_t TreeIndex::FolderCount() const { return static_cast<std::int32_t>(folders_.size()); }

std::string_view TreeIndex::Name(std::int32_t folder) const {
    return names_.At(folders_[static_cast<std::size_t>(folder)].name);
}

void TreeIndex::AddFiles(std::int32_t folder, std::int32_t files) {
    if (files <= 0) return;
    holders_.push_back({folder, count_});
    count_ += files;
}

TreeIndex::Location TreeIndex::Locate(std::int32_t n) const {
    // The last holder with fewer candidates before it than n.
    auto holder = std::partition_point(holders_.begin(), holders_.end(),
                                       [n](const Holder& h) { return h.before < n; });
    --holder;
    return {PrefixOf(holder->folder), n - holder->before};
}

std::string TreeIndex::PrefixOf(std::int32_t folder) const {
    std::vector<std::string_view> names;
    for (; folder != kRoot; folder = folders_[static_cast<std::size_t>(folder)].parent)
        names.push_back(Name(folder));
    std::string prefix = rootPrefix_;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        prefix.append(*name).append(separator_);
    return prefix;
}

void FlatIndex::Add(std::string_view name) {
    bool marked = count_ % kMarkEvery == 0;
    std::size_t shared = 0;
    if (!marked) {
        std::size_t limit = std::min({name.size(), last_.size(), kMaxShared});
        while (shared < limit && name[shared] == last_[shared]) ++shared;
    }
    entry_.assign(1, static_cast<char>(shared + 1)).append(name.substr(shared));
    NameBlocks::Place place = names_.Add(entry_);
    if (marked) marks_.push_back(place);
    last_.assign(name);
    ++count_;
}

std::string FlatIndex::Name(std::int32_t n) const {
    std::int32_t index = n - 1;
    NameBlocks::Place place = marks_[static_cast<std::size_t>(index / kMarkEvery)];
    std::string name;
    for (std::int32_t step = 0;; ++step) {
        std::string_view entry = names_.At(place);
        name.resize(static_cast<unsigned char>(entry[0]) - 1u);
        name.append(entry.substr(1));
        if (step == index % kMarkEvery) return name;
        place = names_.After(place);
    }
}

}  // namespace tumblot
