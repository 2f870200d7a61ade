// SPDX-License-Identifier: MIT
#include "platform/memory/memory_file_system.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/attributes.h"
#include "platform/path_guard.h"
#include "platform/paths.h"
#include "platform/wildcard.h"
#include "text/case_insensitive.h"

namespace tumblot {

// Holds drives, folders and files as a tree of nodes in memory and answers listings, file
// operations, change watches and folder reads from it. A parent owns its children in creation
// order and indexes them by folded name, and the drive roots belong to the file system itself.
// Interface calls that run the hook do so before they look up a node, because the hook may change
// the tree; planted faults come next, then the lookup through Find or SlotFor. Changes to entries
// go through NoteChange, which stamps the folder and marks it for the watch, so it has to run
// while the nodes concerned are still attached.
struct MemoryFileSystem::Node {
    std::string name;
    int attributes = 0;
    std::int64_t modified = 0;
    std::string contents;
    // Kept apart from contents: a file planted by length alone reports that length while its
    // contents stay empty.
    std::int64_t length = 0;
    // Null for a drive root and for a detached node. Code that climbs or notes a change on the
    // parent relies on this to stop at the root.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    bool IsFolder() const { return (attributes & kAttrDirectory) != 0; }

    // The children by their case-folded names, so that following a path costs a look-up
    // per name rather than a comparison with every name of each folder on it.
    std::unordered_map<std::string, Node*> byFoldedName;

    // ASCII folds to itself, short names stay within the string's own buffer; any other
    // character is kept as a marked code point, apart from every ASCII byte.
    static std::string Folded(std::string_view text) {
        // The result is a key, not a name to show. A folded value of 0xE9 becomes the five bytes
        // FF 00 00 00 E9; the fixed width after the marker keeps two different names from running
        // together into the same key.
        std::string folded;
        for (std::size_t pos = 0; pos < text.size();) {
            FoldedCharacter character = FoldedCharacterAt(text, pos);
            if (character.value < 0x80) {
                folded.push_back(static_cast<char>(character.value));
            } else {
                folded.push_back('\xFF');
                for (int shift = 24; shift >= 0; shift -= 8)
                    folded.push_back(static_cast<char>((character.value >> shift) & 0xFF));
            }
            // The step is the character's length in the source text, which can differ from the
            // number of bytes just added to the key.
            pos += character.length;
        }
        return folded;
    }

    Node* Child(std::string_view childName) const {
        auto it = byFoldedName.find(Folded(childName));
        return it == byFoldedName.end() ? nullptr : it->second;
    }

    // The name must be final before this call, since the key is made from it. Callers first check
    // with Child that the name is free; a second node under one key would hide the first from
    // lookups. Nodes live on the heap, so references to them survive growth of the vector.
    Node& Adopt(std::unique_ptr<Node> child) {
        child->parent = this;
        byFoldedName[Folded(child->name)] = child.get();
        children.push_back(std::move(child));
        return *children.back();
    }

    Node& AddChild(const std::string& childName, int childAttributes) {
        auto child = std::make_unique<Node>();
        child->name = childName;
        child->attributes = childAttributes;
        return Adopt(std::move(child));
    }

    // The child must belong to this folder, as the search result is used unchecked. The key is
    // erased under the name the node was adopted with, so a rename has to wait until afterwards.
    // Ownership passes to the caller, and dropping the result deletes the node with everything
    // below it.
    std::unique_ptr<Node> Detach(const Node* child) {
        auto it = std::find_if(children.begin(), children.end(),
                               [child](const auto& c) { return c.get() == child; });
        std::unique_ptr<Node> detached = std::move(*it);
        children.erase(it);
        byFoldedName.erase(Folded(detached->name));
        detached->parent = nullptr;
        return detached;
    }

    void RemoveChildren() {
        children.clear();
        byFoldedName.clear();
    }
};

namespace {

constexpr char kSeparator = '\\';
constexpr const char* kFileNotFound = "The system cannot find the file specified.";
constexpr const char* kPathNotFound = "The system cannot find the path specified.";
constexpr const char* kAccessDenied = "Access is denied.";
constexpr const char* kBadName =
    "The filename, directory name, or volume label syntax is incorrect.";
constexpr const char* kDiskFull = "There is not enough space on the disk.";
// The attributes that keep an entry out of a listing unless the caller admits them. Others, such
// as read-only, never exclude an entry.
constexpr int kSpecialAttributes = kAttrHidden | kAttrSystem | kAttrDirectory;

// A path taken apart: "C:" and the names below the root, "." and ".." already applied.
struct ParsedPath {
    std::string drive;
    std::vector<std::string> names;
};

// Applies "." and ".." to the text alone, without asking whether the folders exist. For c:\a\..\\b
// the name a is pushed, ".." takes it off again, the empty name is skipped and b is pushed, giving
// drive "C:" and the single name b.
std::optional<ParsedPath> Parse(const std::string& path) {
    if (path.size() < 2 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':')
        return std::nullopt;
    if (path.size() > 2 && path[2] != kSeparator) return std::nullopt;
    ParsedPath parsed;
    // Raised to upper case so that drives can be compared with plain equality.
    parsed.drive = {static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))), ':'};
    std::size_t start = 3;
    while (start < path.size()) {
        std::size_t end = path.find(kSeparator, start);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(start, end - start);
        if (name == "..") {
            // At the root there is nothing to take off, so C:\..\a means the same as C:\a.
            if (!parsed.names.empty()) parsed.names.pop_back();
        } else if (!name.empty() && name != ".") {
            parsed.names.push_back(std::move(name));
        }
        start = end + 1;
    }
    return parsed;
}

bool IsValidName(const std::string& name) {
    return !name.empty() && name.find_first_of("*?\"<>|:") == std::string::npos &&
           !DeviceNameLength(name) && std::none_of(name.begin(), name.end(), [](char c) {
               // Without the cast, bytes of 0x80 and above would be negative where char is signed
               // and would be refused as control characters.
               return static_cast<unsigned char>(c) < 0x20;
           });
}

// The folder part of a listing pattern, up to and including its last separator.
std::string PatternFolder(const std::string& pattern) {
    std::size_t last = pattern.rfind(kSeparator);
    return last == std::string::npos ? std::string() : pattern.substr(0, last + 1);
}

// Leaves the special bits the entry has and the caller did not admit; one such bit is enough to
// refuse. A hidden folder is therefore refused when only directories are admitted.
bool Admitted(int entryAttributes, int admittedAttributes) {
    return (entryAttributes & kSpecialAttributes & ~admittedAttributes) == 0;
}

// Reads from its own copy of the contents, so later writes to the file, or its removal, do not
// alter what an open reader returns.
class MemoryReader : public TextReader {
  public:
    MemoryReader(std::string contents, std::function<void()> beforeRead)
        : contents_(std::move(contents)), beforeRead_(std::move(beforeRead)) {}

    std::optional<std::string> ReadLine() override {
        // Runs before the position moves: if it throws, the same line is still there for the next
        // call.
        beforeRead_();
        if (position_ >= contents_.size()) return std::nullopt;
        std::size_t end = contents_.find_first_of("\r\n", position_);
        if (end == std::string::npos) end = contents_.size();
        std::string line = contents_.substr(position_, end - position_);
        // A lone CR or LF ends a line too, and CR LF counts as one break. In "a\r\nb" the break is
        // at 1, the position moves to 3, and the last line leaves it at 5, one past the size,
        // which the check above takes as the end. A final break yields no extra empty line.
        bool crLf =
            end + 1 < contents_.size() && contents_[end] == '\r' && contents_[end + 1] == '\n';
        position_ = end + (crLf ? 2 : 1);
        return line;
    }

  private:
    std::string contents_;
    std::function<void()> beforeRead_;
    std::size_t position_ = 0;
};

}  // namespace

// Remembers the path rather than the node, so a file removed while it is being written is noticed
// at the next lookup. It refers to the file system, which must outlive it. Lines still buffered
// when it is destroyed without Flush or Close are not written.
class MemoryFileSystem::Writer : public TextWriter {
  public:
    Writer(MemoryFileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

    // Lines are kept until Flush or Close, as the native writers keep them. A fault
    // injected for a write refuses the line when it is given, as the Windows writer refuses
    // a line beyond the code page; a full disk is met when the lines are written.
    void WriteLine(const std::string& line) override {
        if (closed_) throw PlatformError(Operation::Write, path_, "The file is closed.");
        // Comes before the line is buffered, so a refused line is not written by a later Flush.
        fs_.AcceptLine(path_);
        buffered_.push_back(line);
    }

    void Flush() override {
        // The buffer is emptied before the first line is written. If the second of three lines
        // meets a full disk, the first stays in the file and the third is dropped, and a later
        // Flush repeats none of them.
        std::vector<std::string> lines = std::move(buffered_);
        buffered_.clear();
        for (const std::string& line : lines) fs_.AppendLine(path_, line);
    }

    void Close() override {
        if (closed_) return;
        // Set before Flush, so that a failure there still leaves the writer closed and a second
        // Close returns quietly. In that case CloseWriter is not reached and no Close call is
        // counted.
        closed_ = true;
        Flush();
        fs_.CloseWriter(path_);
    }

  private:
    MemoryFileSystem& fs_;
    std::string path_;
    std::vector<std::string> buffered_;
    bool closed_ = false;
};

// Both are defined here because the header only declares Node, and destroying the owning pointers
// needs the complete type.
MemoryFileSystem::MemoryFileSystem() = default;
MemoryFileSystem::~MemoryFileSystem() = default;

// --- Building trees ---

MemoryFileSystem::Node& MemoryFileSystem::MakeFolders(const std::string& path) {
    std::optional<ParsedPath> parsed = Parse(path);
    if (!parsed) throw std::invalid_argument("not a drive path: " + path);
    Node* node = nullptr;
    for (const auto& drive : drives_)
        if (drive->name == parsed->drive) node = drive.get();
    // An unknown drive is created on first use.
    if (node == nullptr) {
        drives_.push_back(std::make_unique<Node>());
        node = drives_.back().get();
        node->name = parsed->drive;
        node->attributes = kAttrDirectory;
    }
    for (const std::string& name : parsed->names) {
        Node* child = node->Child(name);
        if (child == nullptr) {
            child = &node->AddChild(name, kAttrDirectory);
            NoteChange(node);
        }
        // Once one name is missing, everything below it is new and empty, so a file in the way is
        // met before any folder has been created.
        if (!child->IsFolder()) throw std::invalid_argument("a file stands in the way: " + path);
        node = child;
    }
    return *node;
}

// The file node at a path, created empty (after its parent folders) when missing.
MemoryFileSystem::Node& MemoryFileSystem::PlaceFile(const std::string& path) {
    std::size_t last = path.rfind(kSeparator);
    if (last == std::string::npos || last + 1 == path.size())
        throw std::invalid_argument("not a file path: " + path);
    Node& folder = MakeFolders(path.substr(0, last + 1));
    std::string name = path.substr(last + 1);
    Node* file = folder.Child(name);
    if (file == nullptr) {
        // The attributes are provisional; both forms of AddFile set their own afterwards.
        file = &folder.AddChild(name, kAttrNormal);
        NoteChange(&folder);
    }
    if (file->IsFolder()) throw std::invalid_argument("a folder stands in the way: " + path);
    return *file;
}

void MemoryFileSystem::AddFolder(const std::string& path, int attributes) {
    Node& folder = MakeFolders(path);
    folder.attributes = attributes | kAttrDirectory;
    // A drive root has no parent, which NoteChange accepts.
    NoteChange(folder.parent);
}

void MemoryFileSystem::AddFile(const std::string& path, std::int64_t length, int attributes) {
    Node& file = PlaceFile(path);
    file.attributes = attributes & ~kAttrDirectory;
    file.contents.clear();
    file.length = length;
    NoteChange(file.parent);
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& contents,
                               int attributes) {
    Node& file = PlaceFile(path);
    file.attributes = attributes & ~kAttrDirectory;
    file.contents = contents;
    file.length = static_cast<std::int64_t>(contents.size());
    NoteChange(file.parent);
}

void MemoryFileSystem::Remove(const std::string& path) {
    Node* node = Find(path);
    if (node == nullptr) return;
    // The notes come before the tree is taken apart, while the children can still be walked and
    // the parent is still known.
    NoteRemoval(*node);
    NoteChange(node->parent);
    if (node->parent != nullptr) {
        node->parent->Detach(node);
    } else {
        // A drive root has no parent to detach it from: it is emptied and the drive itself
        // remains.
        node->RemoveChildren();
    }
}

void MemoryFileSystem::SetAttributes(const std::string& path, int attributes) {
    Node* node = Find(path);
    if (node == nullptr) throw std::out_of_range("no such path: " + path);
    // The directory bit is taken from the node and not from the argument, so a file cannot turn
    // into a folder or a folder into a file.
    node->attributes = (attributes & ~kAttrDirectory) | (node->attributes & kAttrDirectory);
    NoteChange(node->parent);
}

bool MemoryFileSystem::Exists(const std::string& path) const { return Find(path) != nullptr; }

bool MemoryFileSystem::IsFolder(const std::string& path) const {
    Node* node = Find(path);
    return node != nullptr && node->IsFolder();
}

std::string MemoryFileSystem::Contents(const std::string& path) const {
    Node* node = Find(path);
    if (node == nullptr || node->IsFolder()) throw std::out_of_range("no such file: " + path);
    return node->contents;
}

// Only CR LF separates lines here, so a lone LF stays inside its line, unlike in ReadLine. Both
// "a\r\nb\r\n" and "a\r\nb" give a and b.
std::vector<std::string> MemoryFileSystem::Lines(const std::string& path) const {
    std::string contents = Contents(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(contents.substr(start));
            break;
        }
        lines.push_back(contents.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> MemoryFileSystem::Names(const std::string& folder) const {
    std::vector<std::string> names;
    Node* node = Find(folder);
    if (node == nullptr || !node->IsFolder()) return names;
    for (const auto& child : node->children) names.push_back(child->name);
    return names;
}

// Gives null for an unknown drive, a missing name or a file used as a folder. A trailing separator
// is ignored, even after a file's name, so callers that need a folder check IsFolder on the
// result.
MemoryFileSystem::Node* MemoryFileSystem::Find(const std::string& path) const {
    // Most paths name no "." or "..": they are followed name by name without taking them
    // apart first, which the walk's many listings and attribute reads are glad of.
    if (path.size() >= 3 && path[1] == ':' && path[2] == kSeparator &&
        path.find("\\.") == std::string::npos) {
        Node* node = nullptr;
        for (const auto& drive : drives_)
            if (EqualsIgnoreCase(std::string_view(drive->name),
                                 std::string_view(path).substr(0, 2)))
                node = drive.get();
        // Empty names are skipped as in Parse. In C:\a\\b the steps start at 3, 5 and 6: a is
        // followed, the empty piece at 5 is passed over, and b is followed.
        for (std::size_t start = 3; node != nullptr && start < path.size();) {
            std::size_t end = path.find(kSeparator, start);
            if (end == std::string::npos) end = path.size();
            if (end > start) {
                if (!node->IsFolder()) return nullptr;
                node = node->Child(std::string_view(path).substr(start, end - start));
            }
            start = end + 1;
        }
        return node;
    }
    // Also reached by names that merely begin with a dot, with the same result. Since ".." is
    // applied to the text first, C:\x\..\a finds a even when there is no x.
    std::optional<ParsedPath> parsed = Parse(path);
    if (!parsed) return nullptr;
    Node* node = nullptr;
    for (const auto& drive : drives_)
        if (drive->name == parsed->drive) node = drive.get();
    for (const std::string& name : parsed->names) {
        if (node == nullptr || !node->IsFolder()) return nullptr;
        node = node->Child(name);
    }
    return node;
}

// The folder is checked before the name, so a bad name in a missing folder is reported as a
// missing path. A path ending in a separator has an empty name and is refused. Whether the entry
// already exists is left to the caller.
MemoryFileSystem::Slot MemoryFileSystem::SlotFor(Operation operation,
                                                 const std::string& path) const {
    std::size_t last = path.rfind(kSeparator);
    Node* folder = last == std::string::npos ? nullptr : Find(path.substr(0, last + 1));
    if (folder == nullptr || !folder->IsFolder())
        throw PlatformError(operation, path, kPathNotFound);
    std::string name = path.substr(last + 1);
    if (!IsValidName(name)) throw PlatformError(operation, path, kBadName, Failure::NameRefused);
    return {folder, std::move(name)};
}

// --- Fault injection ---

void MemoryFileSystem::FailNext(Operation operation, const std::string& path,
                                const std::string& reason, int times, Failure failure) {
    faults_.push_back({operation, path, reason, times, failure});
}

void MemoryFileSystem::SetNameRulesKnown(bool known) { nameRulesKnown_ = known; }

void MemoryFileSystem::SetFreeSpace(std::int64_t bytes) { freeSpace_ = bytes; }

int MemoryFileSystem::CallCount(Operation operation) const {
    auto it = calls_.find(operation);
    return it == calls_.end() ? 0 : it->second;
}

// The call is counted before the hook or a fault can throw, so failed calls count as well.
// Interface calls made by the hook itself are counted but do not run it again.
void MemoryFileSystem::BeginCall(Operation operation, const std::string& path) {
    ++calls_[operation];
    if (!onCall || inHook_) return;
    struct HookGuard {
        bool& flag;
        // Resets the flag when the hook throws too; otherwise the hook would stay silent for the
        // rest of the run.
        ~HookGuard() { flag = false; }
    } guard{inHook_};
    inHook_ = true;
    onCall(operation, path);
}

// The earliest planted fault that fits is used, and one call uses up one turn of it. The error
// names the path the caller passes, which for a copy is the source even when the fault was planted
// on the target.
void MemoryFileSystem::ThrowIfFaulted(Operation operation, const std::string& path,
                                      const std::vector<std::string>& matches) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->operation != operation) continue;
        bool hit = it->path.empty() ||
                   std::any_of(matches.begin(), matches.end(),
                               [&](const std::string& m) { return EqualsIgnoreCase(it->path, m); });
        if (!hit) continue;
        // Copied out because erasing the fault below destroys them before the error is built.
        std::string reason = it->reason;
        Failure failure = it->failure;
        // The permanent case is tested first, as counting down from -1 would remove the fault at
        // once. A fault with two turns drops to one and stays; at zero it goes.
        if (it->times != kEveryTime && --it->times <= 0) faults_.erase(it);
        throw PlatformError(operation, path, reason, failure);
    }
}

// Most runs plant no fault: they build no list of the paths to match.
void MemoryFileSystem::ThrowIfFaulted(Operation operation, const std::string& path) {
    if (!faults_.empty()) ThrowIfFaulted(operation, path, {path});
}

// Checked before anything is subtracted, so a refused write costs nothing. With 10 bytes left, a
// line of 8 characters and its CR LF brings the room to 0, which means full, whereas a negative
// value means no limit. Removing or overwriting files gives no room back.
void MemoryFileSystem::SpendSpace(Operation operation, const std::string& path,
                                  std::int64_t bytes) {
    if (freeSpace_ < 0) return;
    if (bytes > freeSpace_) throw PlatformError(operation, path, kDiskFull);
    freeSpace_ -= bytes;
}

// --- DirectoryListing ---

std::string MemoryFileSystem::FirstName(const std::string& pattern, int admittedAttributes) {
    BeginCall(Operation::List, pattern);
    RefuseNulPath(Operation::List, pattern);
    // Reset before the fault check, so a listing that fails leaves none in progress.
    listing_ = Listing{};
    std::string folder = PatternFolder(pattern);
    std::string folderWithoutSep = folder.empty() ? folder : folder.substr(0, folder.size() - 1);
    if (!faults_.empty())
        ThrowIfFaulted(Operation::List, pattern, {pattern, folder, folderWithoutSep});

    listing_.active = true;
    listing_.pattern = pattern;
    // A missing folder is not an error here: the listing is empty and the first name is "".
    Node* node = folder.empty() ? nullptr : Find(folder);
    if (node != nullptr && node->IsFolder()) {
        std::string namePattern = pattern.substr(folder.size());
        auto consider = [&](const std::string& name, int attributes) {
            if (!Admitted(attributes, admittedAttributes)) return;
            if (namePattern.empty() || MatchesWildcard(name, namePattern))
                listing_.names.push_back(name);
        };
        if (node->parent != nullptr) {
            consider(".", kAttrDirectory);
            consider("..", kAttrDirectory);
        }
        for (const auto& child : node->children) consider(child->name, child->attributes);
    }
    return TakeName();
}

std::string MemoryFileSystem::NextName() {
    BeginCall(Operation::List, listing_.pattern);
    return TakeName();
}

// The empty string marks the end and also ends the listing. With two names, the third call returns
// "" and a fourth throws.
std::string MemoryFileSystem::TakeName() {
    if (!listing_.active)
        throw PlatformError(Operation::List, listing_.pattern,
                            "There are no more files: no listing is in progress.");
    if (listing_.next >= listing_.names.size()) {
        listing_.active = false;
        return "";
    }
    return listing_.names[listing_.next++];
}

// --- FileOperations ---

int MemoryFileSystem::Attributes(const std::string& path) {
    BeginCall(Operation::ReadAttributes, path);
    RefuseNulPath(Operation::ReadAttributes, path);
    // A planted fault comes before the lookup, so it is reported even when the path does not
    // exist.
    ThrowIfFaulted(Operation::ReadAttributes, path);
    Node* node = Find(path);
    if (node == nullptr) throw PlatformError(Operation::ReadAttributes, path, kFileNotFound);
    return node->attributes;
}

std::int64_t MemoryFileSystem::FileLength(const std::string& path) {
    BeginCall(Operation::ReadLength, path);
    ThrowIfFaulted(Operation::ReadLength, path);
    Node* node = Find(path);
    if (node == nullptr || node->IsFolder())
        throw PlatformError(Operation::ReadLength, path, kFileNotFound);
    return node->length;
}

void MemoryFileSystem::CopyFile(const std::string& source, const std::string& target,
                                const BetweenCopyPieces& betweenPieces) {
    BeginCall(Operation::Copy, source);
    RefuseNulPath(Operation::Copy, source);
    RefuseNulPath(Operation::Copy, target);
    ThrowIfFaulted(Operation::Copy, source, {source, target});
    Node* from = Find(source);
    if (from == nullptr || from->IsFolder())
        throw PlatformError(Operation::Copy, source, kFileNotFound);
    auto [folder, name] = SlotFor(Operation::Copy, target);
    Node* to = folder->Child(name);
    // Covers a target that differs from the source in case alone. It stands before the read-only
    // check, so copying a read-only file onto itself succeeds without doing anything.
    if (to == from) return;
    if (to != nullptr && (to->IsFolder() || (to->attributes & kAttrReadOnly) != 0))
        throw PlatformError(Operation::Copy, target, kAccessDenied);
    // The copy is placed only once whole, so a piece handler that abandons it leaves the
    // target as it was.
    for (std::int64_t copied = kCopyPieceBytes; copied < from->length; copied += kCopyPieceBytes) {
        if (onCopyPiece) onCopyPiece();
        if (betweenPieces) betweenPieces();
    }
    // Charges the full length even when a file is replaced, and does so before the target is
    // touched, so a full disk leaves the target as it was.
    SpendSpace(Operation::Copy, target, from->length);
    NoteChange(folder);
    if (to == nullptr) to = &folder->AddChild(name, kAttrNormal);
    to->attributes = from->attributes;
    to->contents = from->contents;
    to->length = from->length;
}

void MemoryFileSystem::CreateFolder(const std::string& path) {
    BeginCall(Operation::Create, path);
    ThrowIfFaulted(Operation::Create, path);
    auto [folder, name] = SlotFor(Operation::Create, path);
    Node* entry = folder->Child(name);
    // An existing folder counts as success and keeps its attributes. Unlike AddFolder, this call
    // does not create missing parents.
    if (entry != nullptr && entry->IsFolder()) return;
    if (entry != nullptr) throw PlatformError(Operation::Create, path, kAccessDenied);
    folder->AddChild(name, kAttrDirectory);
    NoteChange(folder);
}

std::unique_ptr<TextWriter> MemoryFileSystem::CreateTextFile(const std::string& path) {
    BeginCall(Operation::Create, path);
    RefuseNulPath(Operation::Create, path);
    ThrowIfFaulted(Operation::Create, path);
    auto [folder, name] = SlotFor(Operation::Create, path);
    Node* file = folder->Child(name);
    if (file != nullptr && (file->IsFolder() || (file->attributes & kAttrReadOnly) != 0))
        throw PlatformError(Operation::Create, path, kAccessDenied);
    if (file == nullptr) {
        file = &folder->AddChild(name, kAttrNormal);
        NoteChange(folder);
    }
    // An existing file is emptied as soon as it is opened for writing, but keeps its node,
    // attributes and place in the folder. Its entry does not change, so no change is noted.
    file->contents.clear();
    file->length = 0;
    return std::make_unique<Writer>(*this, path);
}

// The half of a write that counts the call and meets planted faults. AppendLine does the other
// half when the writer flushes, without counting again.
void MemoryFileSystem::AcceptLine(const std::string& path) {
    BeginCall(Operation::Write, path);
    ThrowIfFaulted(Operation::Write, path);
}

void MemoryFileSystem::AppendLine(const std::string& path, const std::string& line) {
    Node* file = Find(path);
    if (file == nullptr || file->IsFolder())
        throw PlatformError(Operation::Write, path, kFileNotFound);
    std::string bytes = line + "\r\n";
    // The line ending is paid for too, and a line that does not fit is left out whole.
    SpendSpace(Operation::Write, path, static_cast<std::int64_t>(bytes.size()));
    file->contents += bytes;
    file->length = static_cast<std::int64_t>(file->contents.size());
}

// A file removed while it was written (its folder deleted) is not finished, whether or
// not lines were left to write.
void MemoryFileSystem::CloseWriter(const std::string& path) {
    BeginCall(Operation::Close, path);
    ThrowIfFaulted(Operation::Close, path);
    Node* file = Find(path);
    if (file == nullptr || file->IsFolder())
        throw PlatformError(Operation::Close, path, kFileNotFound);
}

std::unique_ptr<TextReader> MemoryFileSystem::OpenTextFile(const std::string& path) {
    BeginCall(Operation::Open, path);
    RefuseNulPath(Operation::Open, path);
    ThrowIfFaulted(Operation::Open, path);
    Node* file = Find(path);
    if (file == nullptr || file->IsFolder())
        throw PlatformError(Operation::Open, path, kFileNotFound);
    // The handler runs before each line, so a read fault can strike in the middle of a file. It
    // holds a pointer to the file system, which must outlive the reader.
    return std::make_unique<MemoryReader>(file->contents, [this, path] {
        BeginCall(Operation::Read, path);
        ThrowIfFaulted(Operation::Read, path);
    });
}

void MemoryFileSystem::ReplaceFile(const std::string& source, const std::string& target) {
    BeginCall(Operation::Rename, target);
    ThrowIfFaulted(Operation::Rename, target, {source, target});
    Node* from = Find(source);
    if (from == nullptr || from->IsFolder())
        throw PlatformError(Operation::Rename, source, kFileNotFound);
    auto [folder, name] = SlotFor(Operation::Rename, target);
    Node* to = folder->Child(name);
    // A rename that changes nothing but the case ends here, and the entry keeps its old spelling.
    if (to == from) return;
    if (to != nullptr && to->IsFolder())
        throw PlatformError(Operation::Rename, target, kAccessDenied);
    // Both folders are noted before Detach, which clears the link from the node to its parent. A
    // file always has a parent, because drive roots are folders.
    NoteChange(from->parent);
    NoteChange(folder);
    std::unique_ptr<Node> moved = from->parent->Detach(from);
    // An existing target keeps its node, its spelling and its place in the listing and takes over
    // just the data. Otherwise the moved node is renamed first, because Adopt makes its key from
    // the name, and it goes to the end of the folder.
    if (to != nullptr) {
        to->attributes = moved->attributes;
        to->contents = std::move(moved->contents);
        to->length = moved->length;
    } else {
        moved->name = name;
        folder->Adopt(std::move(moved));
    }
}

void MemoryFileSystem::RemoveFile(const std::string& path) {
    Node* node = Find(path);
    // A missing path, a folder or a drive root is passed over without an error.
    if (node != nullptr && !node->IsFolder() && node->parent != nullptr) {
        NoteChange(node->parent);
        node->parent->Detach(node);
    }
}

bool MemoryFileSystem::RefusesReservedNames(const std::string&) { return nameRulesKnown_; }

void MemoryFileSystem::SetBlockSize(std::int64_t bytes) { blockBytes_ = bytes; }

VolumeSpace MemoryFileSystem::SpaceOf(const std::string&) {
    return {freeSpace_ < 0 ? std::numeric_limits<std::int64_t>::max() : freeSpace_, blockBytes_};
}

// --- ChangeWatch ---

void MemoryFileSystem::SetWatchLimit(int folders) { watchLimit_ = folders; }

bool MemoryFileSystem::Watching() const { return watching_; }

void MemoryFileSystem::SetClock(std::int64_t now) { clock_ = now; }

void MemoryFileSystem::AdvanceClock(std::int64_t nanoseconds) { clock_ += nanoseconds; }

// Must be above zero, because NoteChange divides by it.
void MemoryFileSystem::SetTimeGranularity(std::int64_t nanoseconds) { granularity_ = nanoseconds; }

// Ends any earlier watch, so folders have to be named again through WatchFolder. Only a limit of
// exactly 0 makes it fail.
bool MemoryFileSystem::Begin(const std::string&, bool) {
    End();
    watching_ = watchLimit_ != 0;
    changed_.clear();
    return watching_;
}

void MemoryFileSystem::MountNetworkFolder(const std::string& path) {
    networkMounts_.insert(&MakeFolders(path));
}

// Climbs from the node itself to its drive root, so a mount covers its own folder and everything
// below it.
bool MemoryFileSystem::OnNetwork(const Node* node) const {
    for (; node != nullptr; node = node->parent)
        if (networkMounts_.count(node) != 0) return true;
    return false;
}

std::int64_t MemoryFileSystem::GranularityOf(const Node* folder) const {
    return OnNetwork(folder) ? kNetworkGranularity : granularity_;
}

bool MemoryFileSystem::WatchFolder(const std::string& prefix) {
    Node* folder = watching_ ? Find(prefix) : nullptr;
    // The limit is compared before the folder is added: with a limit of 2, the counts 0 and 1 let
    // a folder in and a count of 2 refuses it.
    if (folder == nullptr || !folder->IsFolder() || OnNetwork(folder) ||
        (watchLimit_ >= 0 && static_cast<int>(watched_.size()) >= watchLimit_))
        return false;
    watched_.insert(folder);
    return true;
}

// Without a watch the answer is yes, since nothing shows that the folders stayed the same. Asking
// does not clear the marks; Absorb, Begin and End do.
bool MemoryFileSystem::Changed() { return !watching_ || !changed_.empty(); }

void MemoryFileSystem::End() {
    watching_ = false;
    watched_.clear();
    changed_.clear();
}

// Changes are noted as they are made, so none of the caller's comes later.
bool MemoryFileSystem::Absorb(const std::string& prefix, const std::string& name) {
    // Recorded even when no watch is set, so AbsorbedEntries shows what was named in either case.
    if (!name.empty()) absorbedEntries_.push_back(prefix + name);
    const Node* folder = Find(prefix);
    if (!watching_ || folder == nullptr) return false;
    // The marks are kept per folder, not per entry, so this clears the whole folder's mark.
    changed_.erase(folder);
    return true;
}

// Every folder of a removed tree goes, as inotify reports for each of them.
void MemoryFileSystem::NoteRemoval(Node& node) {
    // Files pass through here as well, which has no effect on the watch because WatchFolder admits
    // nothing but folders.
    NoteChange(&node);
    for (const auto& child : node.children) NoteRemoval(*child);
}

void MemoryFileSystem::NoteChange(Node* folder) {
    if (folder == nullptr) return;
    // Rounds down to a whole granule. With a granularity of 10,000,000, a clock of 25,000,000
    // stamps 20,000,000, and a further change at 29,000,000 leaves that time unchanged.
    folder->modified = clock_ - clock_ % GranularityOf(folder);
    if (watching_ && watched_.count(folder) != 0) changed_.insert(folder);
}

// --- FolderReader ---

std::optional<FolderTime> MemoryFileSystem::ReadFolder(const std::string& prefix,
                                                       const std::string& namePattern,
                                                       const EntryStep& take) {
    BeginCall(Operation::List, prefix);
    // The prefix is expected to end in a separator, which is cut off so that a fault planted on
    // the folder in either spelling matches.
    std::string withoutSep = prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1);
    ThrowIfFaulted(Operation::List, prefix, {prefix, withoutSep, prefix + namePattern});
    Node* node = Find(prefix);
    if (node == nullptr || !node->IsFolder()) return std::nullopt;
    // Read before the first entry is handed on, so changes made from within take are not reflected
    // in it.
    FolderTime time{node->modified, clock_, GranularityOf(node)};
    // The entries are taken before any is handed on, as the listing takes them at its start.
    std::vector<std::pair<std::string, Kind>> entries;
    for (const auto& child : node->children) {
        if (child->IsFolder()) {
            // Hidden and system subfolders are left out, while files are handed on whatever their
            // attributes. The name pattern applies to files alone.
            if ((child->attributes & (kAttrHidden | kAttrSystem)) == 0)
                entries.emplace_back(child->name, Kind::Subfolder);
        } else if (namePattern.empty() || MatchesWildcard(child->name, namePattern)) {
            entries.emplace_back(child->name, Kind::File);
        }
    }
    for (const auto& [name, kind] : entries) take(name, kind);
    return time;
}

std::optional<FolderTime> MemoryFileSystem::TimeOfFolder(const std::string& prefix) {
    BeginCall(Operation::ReadAttributes, prefix);
    Node* node = Find(prefix);
    if (node == nullptr || !node->IsFolder()) return std::nullopt;
    return FolderTime{node->modified, clock_, 0};
}

// Holds its path in the shared list for as long as it lives. The file system must outlive it,
// since the destructor edits that list, and it cannot be copied because a copy's end would release
// the claim early.
class MemoryFileSystem::Claim : public FileClaim {
  public:
    Claim(std::vector<std::string>& claimed, std::string path)
        : claimed_(claimed), path_(std::move(path)) {
        claimed_.push_back(path_);
    }
    ~Claim() override { std::erase(claimed_, path_); }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

  private:
    std::vector<std::string>& claimed_;
    std::string path_;
};

// Null means the path is already held. Paths are compared as text and not resolved, so C:\a and
// C:\.\a are separate claims, and the file need not exist.
std::unique_ptr<FileClaim> MemoryFileSystem::ClaimFile(const std::string& path) {
    for (const std::string& held : claimed_)
        if (EqualsIgnoreCase(held, path)) return nullptr;
    return std::make_unique<Claim>(claimed_, path);
}

}  // namespace tumblot
