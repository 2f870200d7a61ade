// SPDX-License-Identifier: MIT
#include "tests/support/walk_differential.h"

#include <algorithm>
#include <utility>

#include "engine/indexed_walk.h"
#include "engine/limit_error.h"
#include "platform/attributes.h"
#include "platform/platform_error.h"

namespace tumblot::test {
namespace {

// Draws a folder tree and changes to it from a byte stream and checks an indexed folder walk
// against a reference walk or a plain listing. Both walks read the same in-memory file system and
// the same pattern, so a difference comes from how they find the files. DrawTree fills the tree
// first; a caller then alternates DrawChange with one of the comparing methods, which return "" or
// a text naming the first mismatch. folders_ and files_ mirror the paths in the tree so that later
// draws can pick among them. Each draw takes its bytes in a fixed order, so the same stream gives
// the same tree and the same changes.
constexpr const char* kRoot = "C:\\t";
const char* const kStems[] = {"a", "B", "song ", "x", "Y", "q"};
const char* const kExtensions[] = {".jpg", ".JPG", ".txt", ""};
const char* const kPatterns[] = {"*.*", "*.jpg", "", "*1*", "?*.TXT", "x*"};

// The modulo lets any byte choose an item; 0, which a used-up stream gives, takes the first.
template <typename T, std::size_t N>
const T& Pick(const T (&items)[N], std::uint8_t byte) {
    return items[byte % N];
}

// The separator test keeps a sibling with a longer name out: "C:\t\a10" starts with "C:\t\a1" but
// is not below it. The folder itself does not count as below.
bool IsBelow(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '\\';
}

}  // namespace

// The lambdas read pattern at each call, so a drawn pattern reaches both walks without their being
// told. They hold this, and the walks are given fs, so the object must stay where it was built.
WalkDifferential::WalkDifferential(ByteSource next)
    : next_(std::move(next)),
      indexed_(
          fs, fs, [this] { return pattern; }, "\\", &fs, &fs),
      reference_(
          fs, fs, [this] { return pattern; }, "\\") {
    fs.AddFolder(kRoot);
    fs.AddFolder("C:\\other");
    // The root stays at index 0 and is never removed, so folders_ is never empty. C:\other is left
    // out, so AnyFolder never gives it.
    folders_.push_back(kRoot);
    indexed_.CheckTimesEvery(checks_);
}

void WalkDifferential::LetChecksCome() {
    // checks_ only times the passes. The clock that stamps folders is the one in fs, so this step
    // leaves folder times alone.
    checks_.Advance(IndexedWalk::kCheckInterval);
    indexed_.NoteEventPass();
}

std::string WalkDifferential::NewName() {
    std::uint8_t byte = Byte();
    // The counter makes each name new, even where case is ignored. With byte 13 as the first name:
    // 13 % 6 = 1 gives "B", 13 >> 3 = 1 gives ".JPG", so "B1.JPG".
    return Pick(kStems, byte) + std::to_string(++names_) + Pick(kExtensions, byte >> 3);
}

std::string WalkDifferential::AnyFolder() { return folders_[Byte() % folders_.size()]; }

void WalkDifferential::AddEntry() {
    std::string parent = AnyFolder();
    std::uint8_t kind = Byte();
    // The low three bits choose the kind of entry; the bits above them set its attributes, depth
    // or number of files.
    switch (kind % 8) {
        case 0:
        case 1:
        case 2: {
            std::string path = parent + "\\" + NewName();
            // & binds before ?:, so bit 4 alone decides hidden: kind 16 is a hidden file. Without
            // it, the read-only flag is set only if kind >> 5 contains it.
            fs.AddFile(path, 1, kind & 0x10 ? kAttrHidden : kAttrReadOnly & (kind >> 5));
            files_.push_back(path);
            break;
        }
        case 3:
        case 4: {
            std::string path = parent + "\\" + NewName();
            // Some folders are hidden or system, and never entered.
            int attributes = (kind >> 3) % 5 == 0   ? kAttrHidden
                             : (kind >> 3) % 7 == 0 ? kAttrSystem
                                                    : 0;
            fs.AddFolder(path, attributes);
            // Hidden and system folders are listed too, so later entries may land inside a folder
            // the walk must not enter. Kind 3 gives a hidden one (0 % 5 = 0), kind 59 a system one
            // (7 % 5 = 2, 7 % 7 = 0).
            folders_.push_back(path);
            break;
        }
        case 5: {
            std::string path = parent;
            // A chain of 2 to 7 folders, each inside the one before: kind 45 gives 2 + 5 % 6 = 7.
            // The parent may itself end a chain, so depths add up.
            for (int depth = 0; depth < 2 + (kind >> 3) % 6; ++depth) {
                path.append("\\").append(NewName());
                fs.AddFolder(path);
                folders_.push_back(path);
            }
            break;
        }
        default: {
            // Now and then a folder of more names than the index reads again at a lookup.
            int files = (kind >> 3) % 16 == 0 ? 130 : 1 + (kind >> 3) % 12;
            // Kind 6 gives 130 files (0 % 16 = 0), kind 14 gives 2 (1 + 1 % 12).
            for (int i = 0; i < files; ++i) {
                std::string path = parent + "\\" + NewName();
                fs.AddFile(path, 1);
                files_.push_back(path);
            }
            break;
        }
    }
}

void WalkDifferential::DrawTree(int maxEntries) {
    // Watches for every folder, for none (the folders' times alone vouch) or for some.
    static constexpr int kWatchLimits[] = {-1, 0, 2, -1};
    fs.SetWatchLimit(Pick(kWatchLimits, Byte()));
    // The small folders' names held within the budget: none, some (held at the count, the
    // others at their lookups), or all.
    static constexpr std::size_t kNameBudgets[] = {0, 40, 200, TreeIndex::kNameBudgetBytes};
    indexed_.SetNameBudget(Pick(kNameBudgets, Byte()));
    // Gives 1 to maxEntries rounds, so maxEntries must be above 0. One round can add many files or
    // a whole chain.
    for (int entries = 1 + Byte() % maxEntries; entries > 0; --entries) AddEntry();
}

// A limit error becomes text, so two walks that stop at the same limit agree, and one that stops
// alone is a mismatch. Tree mode passes the folder only; flat mode passes folder and pattern
// joined, such as "C:\t\*.jpg".
std::string WalkDifferential::Count(FolderWalk& walk) {
    try {
        return std::to_string(tree ? walk.CountTreeFiles(target)
                                   : walk.CountFolderFiles(target + pattern));
    } catch (const LimitError& error) {
        return std::string("limit: ") + error.what();
    }
}

std::string WalkDifferential::Lookup(FolderWalk& walk, std::int32_t n) {
    try {
        return tree ? walk.FindTreeFile(target, n) : walk.FindFolderFile(target + pattern, n);
    } catch (const LimitError& error) {
        return std::string("limit: ") + error.what();
    }
}

std::string WalkDifferential::CountAndCompare() {
    std::string indexed = Count(indexed_);
    std::string reference = Count(reference_);
    if (indexed == reference) return "";
    return "count " + indexed + " against " + reference;
}

// -1 when the reference walk stops at a limit.
std::int32_t WalkDifferential::ReferenceCount() {
    std::string count = Count(reference_);
    return count.starts_with("limit") ? -1 : std::stoi(count);
}

std::string WalkDifferential::CompareLookup(std::int32_t n) {
    std::string indexed = Lookup(indexed_, n);
    std::string reference = Lookup(reference_, n);
    if (indexed == reference) return "";
    return "number " + std::to_string(n) + ": " + indexed + " against " + reference;
}

std::string WalkDifferential::CompareLookups() {
    LetChecksCome();
    std::int32_t count = ReferenceCount();
    // After a limit, count is -1 and the loop still looks up -1 and 0, so the error texts are
    // compared.
    for (std::int32_t n = -1; n <= count + 1; ++n)
        if (std::string mismatch = CompareLookup(n); !mismatch.empty()) return mismatch;
    return "";
}

std::string WalkDifferential::CompareDrawnLookups(int drawn) {
    LetChecksCome();
    std::int32_t count = ReferenceCount();
    std::vector<std::int32_t> numbers = {0, 1, count, count + 1};
    // The count > 0 test avoids a modulo by zero or by the -1 of a limit. With count 10, byte 37
    // gives number 8.
    for (int i = 0; i < drawn && count > 0; ++i) numbers.push_back(1 + Byte() % count);
    for (std::int32_t n : numbers)
        if (std::string mismatch = CompareLookup(n); !mismatch.empty()) return mismatch;
    return "";
}

std::vector<std::string> WalkDifferential::ListedNames(const std::string& pattern, int admitted) {
    std::vector<std::string> names;
    // NextName takes no argument, so fs itself keeps the place in the listing. Collecting the
    // names first lets ListTree recurse without relying on that place.
    for (std::string name = fs.FirstName(pattern, admitted); !name.empty(); name = fs.NextName())
        names.push_back(name);
    return names;
}

// False below the walk's depth limit, where the walk throws instead.
bool WalkDifferential::ListTree(const std::string& prefix, int depth,
                                std::vector<std::string>& files) {
    std::vector<std::string> entries = ListedNames(prefix, kListSubfolders);
    // With subfolders listed as a1, B2 and a file x3.jpg, the order is B2's files, then a1's, then
    // x3.jpg.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (*entry == "." || *entry == ".." ||
            (fs.Attributes(prefix + *entry) & kAttrDirectory) == 0)
            continue;
        // A folder at the depth limit is still listed if it has no subfolder to enter. On false,
        // files is only partly filled and must not be used.
        if (depth == FolderWalk::kMaxDepth || !ListTree(prefix + *entry + "\\", depth + 1, files))
            return false;
    }
    for (const std::string& name : ListedNames(prefix + pattern, kListCandidates))
        files.push_back(prefix + name);
    return true;
}

// A tree lookup below 1 gives the first file, a flat one nothing.
std::string WalkDifferential::CompareWithListed(FolderWalk& walk,
                                                const std::vector<std::string>& files,
                                                std::int32_t n) {
    // With three files, number 3 expects files[2] and number 4 expects "". A limit error's text
    // equals no listed path, so it shows as a mismatch.
    std::string found = Lookup(walk, n);
    std::string listed;
    if (n >= 1 && n <= static_cast<std::int32_t>(files.size()))
        listed = files[static_cast<std::size_t>(n - 1)];
    else if (n < 1 && tree && !files.empty())
        listed = files.front();
    if (found == listed) return "";
    return std::string(&walk == &indexed_ ? "indexed" : "walk") + " number " + std::to_string(n) +
           ": " + found + " against listed " + listed;
}

std::string WalkDifferential::CompareWithListedFiles(int drawn, bool count) {
    LetChecksCome();
    std::vector<std::string> files;
    if (!tree) files = ListedNames(target + pattern, kListCandidates);
    // Beyond the depth limit there is no complete list, so the two walks are compared with each
    // other and the count check is left out.
    if (tree && !ListTree(target, 0, files)) return CompareDrawnLookups(drawn);
    auto size = static_cast<std::int32_t>(files.size());
    if (count) {
        std::string indexedCount = Count(indexed_);
        if (indexedCount != std::to_string(size))
            return "count " + indexedCount + " against listed " + std::to_string(size);
    }
    const std::int32_t edges[] = {1, size, -1, 0, size + 1};
    std::vector<std::int32_t> numbers = {Pick(edges, Byte())};
    for (int i = 0; i < drawn && size > 0; ++i) numbers.push_back(1 + Byte() % size);
    for (std::int32_t n : numbers)
        if (std::string mismatch = CompareWithListed(indexed_, files, n); !mismatch.empty())
            return mismatch;
    // The modulo covers -1 to size + 1: with 5 files, 0 to 7 becomes -1 to 6. An empty list still
    // gives -1 to 1.
    return CompareWithListed(reference_, files, static_cast<std::int32_t>(Byte() % (size + 3)) - 1);
}

// Within the timestamp granularity, after it, or long after it.
std::string WalkDifferential::PassTime() {
    static constexpr std::int64_t kSteps[] = {1'000'000, 10'000'000, 1'000'000'000};
    std::int64_t step = Pick(kSteps, Byte());
    fs.AdvanceClock(step);
    return "time passes: " + std::to_string(step) + " ns";
}

// A copy the run makes into a folder of the tree, or outside it, and tells the walk of.
std::string WalkDifferential::CopyOwnFile() {
    std::string folder = Byte() % 4 == 0 ? std::string("C:\\other") : AnyFolder();
    if (files_.empty() || !fs.IsFolder(folder)) return "nothing";
    std::string source = files_[Byte() % files_.size()];
    if (!fs.Exists(source)) return "nothing";
    std::string name = NewName();
    std::string copy = folder + "\\" + name;
    fs.CopyFile(source, copy);
    // Copies outside the tree stay out of files_, so no later change picks them.
    if (folder != "C:\\other") files_.push_back(copy);
    indexed_.NoteOwnOutput(folder + "\\", name);
    return "own copy into " + folder;
}

// A change made while the index compares the folders' times, at its first comparison: the
// lookup that made the pass may have seen the folder before it or after it, so its answer
// is not compared; the next pass must see the change.
std::string WalkDifferential::ChangeDuringAPass() {
    bool changed = false;
    std::string change = "nothing";
    fs.onCall = [&](Operation operation, const std::string&) {
        if (operation != Operation::ReadAttributes || changed) return;
        // Set before the change, because AddEntry and Remove work on fs themselves and could call
        // back in here.
        changed = true;
        if (files_.empty() || Byte() % 2 == 0) {
            AddEntry();
            change = "entry added during a pass";
            return;
        }
        std::size_t which = Byte() % files_.size();
        change = "removed during a pass " + files_[which];
        fs.Remove(files_[which]);
        files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(which));
    };
    fs.AdvanceClock(Byte() % 2 ? 1'000'000'000 : 1'000'000);
    LetChecksCome();
    Lookup(indexed_, 1);
    // The callback refers to locals of this method, so it must be gone before the return. Lookup
    // turns a limit error into text, so that error cannot skip this line.
    fs.onCall = nullptr;
    return change;
}

// Once the stream is used up, each change is kind 0 and adds a plain file in the root, such as
// C:\t\a7.jpg.
std::string WalkDifferential::DrawChange() {
    std::uint8_t kind = Byte();
    switch (kind % 13) {
        case 0:
            AddEntry();
            return "entry added";
        case 1:
        case 2: {
            if (files_.empty()) return "nothing";
            std::size_t which = Byte() % files_.size();
            std::string path = files_[which];
            if (kind % 13 == 1) {
                fs.RemoveFile(path);
                files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(which));
                return "removed " + path;
            }
            // A renamed file moves to the end of its folder's listing.
            std::string renamed = path.substr(0, path.rfind('\\') + 1) + NewName();
            if (fs.Exists(path)) fs.ReplaceFile(path, renamed);
            files_[which] = renamed;
            return "renamed " + path;
        }
        case 3: {
            if (folders_.size() < 2) return "nothing";
            // Adding 1 skips the root: with three folders the index is 1 or 2. The size check
            // above keeps the modulo from being zero.
            std::string folder = folders_[1 + Byte() % (folders_.size() - 1)];
            fs.Remove(folder);
            auto gone = [&](const std::string& p) { return p == folder || IsBelow(p, folder); };
            // Paths below the folder leave both lists too, so no later draw picks one. target is
            // not touched and may go on naming a removed folder.
            std::erase_if(folders_, gone);
            std::erase_if(files_, gone);
            return "removed folder " + folder;
        }
        case 4:
            pattern = Pick(kPatterns, Byte());
            return "pattern " + pattern;
        case 5:
            tree = !tree;
            return tree ? "tree mode" : "flat mode";
        case 6: {
            std::uint8_t byte = Byte();
            // One value in three aims at a folder that is never created; otherwise a second byte
            // picks a folder of the tree.
            target = byte % 3 == 0 ? std::string("C:\\missing\\") : AnyFolder() + "\\";
            return "target " + target;
        }
        case 7: {
            std::string folder = AnyFolder();
            if (fs.Exists(folder)) fs.SetAttributes(folder, Byte() % 2 ? kAttrHidden : 0);
            return "attributes of " + folder;
        }
        case 8:
            fs.AddFile("C:\\other\\" + NewName(), 1);
            return "file added outside";
        case 9:
            return PassTime();
        case 10:
            return CopyOwnFile();
        case 11:
            return ChangeDuringAPass();
        default:
            return "no change";
    }
}

}  // namespace tumblot::test
