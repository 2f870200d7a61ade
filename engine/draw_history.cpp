// SPDX-License-Identifier: MIT
#include "engine/draw_history.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/attributes.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "platform/replaced_file.h"
#include "text/case_insensitive.h"

namespace tumblot {
namespace {

// Keeps on disk, for each target folder, a sorted set of 64-bit keys of the files already
// delivered. The constructor loads the set, Holds searches what earlier runs left, Record collects
// this run's keys apart, and Save merges both lists into a replacement file. StartNewRound empties
// only the loaded keys, so those recorded before it are still saved. The free functions at the end
// derive the same path, but do without loading the keys.
constexpr const char* kHeaderLine = "Tumblot draw history 1";
constexpr std::int64_t kKeyLineBytes = 17;  // 16 digits and at least a line feed

// FNV-1a over the values, then a finalising mix so that near names spread over all bits.
class KeyBuilder {
  public:
    void AddByte(unsigned char byte) {
        // The byte goes in before the multiplication, as FNV-1a has it. Another order or other
        // constants would give other keys, and saved histories would no longer match their files.
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }
    void AddCharacter(char32_t character) {
        // Taken by shifts, low byte first, so the key does not depend on the machine's byte order.
        for (int shift = 0; shift < 32; shift += 8)
            AddByte(static_cast<unsigned char>(character >> shift));
    }
    std::uint64_t Key() const {
        // Mixes a copy, leaving hash_ as it was. Each step can be undone, so two different hashes
        // never end as one key.
        std::uint64_t key = hash_;
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        key *= 0xc4ceb9fe1a85ec53ULL;
        key ^= key >> 33;
        return key;
    }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// A folder's key: by its folded characters where names ignore letter case, so C:\Music
// and c:\music share their history; by its bytes otherwise.
std::uint64_t FolderKey(const std::string& prefix, const PathStyle& paths) {
    if (paths.NamesAreBytes()) return CandidateKey(prefix);
    KeyBuilder builder;
    for (std::size_t pos = 0; pos < prefix.size();) {
        const FoldedCharacter character = FoldedCharacterAt(prefix, pos);
        builder.AddCharacter(character.value);
        pos += character.length;
    }
    return builder.Key();
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the closing NUL. Zero padding gives the width ParseHex demands: 255
    // becomes 00000000000000ff.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
}

std::optional<std::uint64_t> ParseHex(std::string_view text) {
    std::uint64_t value = 0;
    // A key line cut short is refused here instead of being read as a smaller number.
    if (text.size() != 16) return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseCount(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12x"
    // is refused, as are an empty text and a number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "drawn X of Y"
std::optional<HistoryStatus> ParseStatus(std::string_view line) {
    constexpr std::string_view kDrawn = "drawn ";
    constexpr std::string_view kOf = " of ";
    if (line.substr(0, kDrawn.size()) != kDrawn) return std::nullopt;
    line.remove_prefix(kDrawn.size());
    // After the prefix, "drawn 12 of 340" leaves "12 of 340": the word is found at 2, with 12
    // before it and 340 from position 6 on.
    const std::size_t of = line.find(kOf);
    if (of == std::string_view::npos) return std::nullopt;
    std::optional<std::int64_t> drawn = ParseCount(line.substr(0, of));
    std::optional<std::int64_t> candidates = ParseCount(line.substr(of + kOf.size()));
    if (!drawn || !candidates) return std::nullopt;
    return HistoryStatus{*drawn, *candidates};
}

std::optional<std::int64_t> ParseEntryCount(std::string_view line) {
    constexpr std::string_view kEntries = "entries ";
    if (line.substr(0, kEntries.size()) != kEntries) return std::nullopt;
    return ParseCount(line.substr(kEntries.size()));
}

// The prefix's ending separator is part of the key, so a caller with a typed folder must pass it
// through FolderWithSep first, or it gets another file.
std::string HistoryPath(const Platform& platform, const std::string& targetPrefix) {
    return platform.app.StateDirectory() + platform.paths.Separator() + "History-" +
           Hex(FolderKey(targetPrefix, platform.paths)) + ".txt";
}

bool FileExists(const Platform& platform, const std::string& path) {
    return NamedFileExists(platform.listing, path, FileNamePart(path, platform.paths.Separator()),
                           kListNamedFile);
}

// Each key of two sorted lists once, in ascending order.
template <typename Step>
void ForEachMerged(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b,
                   const Step& step) {
    // Both lists must be ascending and free of repeats. With 2, 5 and 3, 5, 9 the steps are 2, 3,
    // 5, 9: b's 5 is skipped when a's is passed on.
    auto next = b.begin();
    for (std::uint64_t key : a) {
        for (; next != b.end() && *next < key; ++next) step(*next);
        if (next != b.end() && *next == key) ++next;
        step(key);
    }
    for (; next != b.end(); ++next) step(*next);
}

}  // namespace

// Nothing is folded here, so a file renamed only in its letter case gets a new key and counts as
// not yet drawn.
std::uint64_t CandidateKey(std::string_view relativePath) {
    KeyBuilder builder;
    for (char byte : relativePath) builder.AddByte(static_cast<unsigned char>(byte));
    return builder.Key();
}

DrawHistory::DrawHistory(const Platform& platform, const std::string& targetPrefix)
    : platform_(platform), path_(HistoryPath(platform, targetPrefix)) {
    if (FileExists(platform_, path_)) Read();
}

void DrawHistory::Read() {
    std::unique_ptr<TextReader> reader = platform_.files.OpenTextFile(path_);
    std::optional<std::string> header = reader->ReadLine();
    std::optional<std::string> status = reader->ReadLine();
    // ReadEntries stands last because it reads on from the line after the status. The status is
    // checked for its form only; its numbers are not kept.
    if (!header || *header != kHeaderLine || !status || !ParseStatus(*status) ||
        !ReadEntries(*reader, platform_.files.FileLength(path_))) {
        // ReadEntries may have stored some keys before it failed, so these are dropped too.
        // Setting changed_ lets Changed() ask for a save even if the run records nothing.
        entries_.clear();
        entries_.shrink_to_fit();
        damaged_ = true;
        changed_ = true;
    }
}

// The entry count comes first, so the keys are read into memory of their exact size; a
// count the file is too short to hold (16 digits and a line end a key) is damage.
bool DrawHistory::ReadEntries(TextReader& reader, std::int64_t fileBytes) {
    std::optional<std::string> countLine = reader.ReadLine();
    std::optional<std::int64_t> count = countLine ? ParseEntryCount(*countLine) : std::nullopt;
    // Tested before the reserve, so a corrupt count cannot ask for a huge allocation: 1700 bytes
    // allow at most 100 keys. The first lines are in the length as well, so this is only an upper
    // bound.
    if (!count || *count > fileBytes / kKeyLineBytes) return false;
    entries_.reserve(static_cast<std::size_t>(*count));
    for (std::optional<std::string> line = reader.ReadLine(); line; line = reader.ReadLine()) {
        if (line->empty()) break;
        std::optional<std::uint64_t> key = ParseHex(*line);
        if (!key || static_cast<std::int64_t>(entries_.size()) >= *count) return false;
        // Holds searches by halves and Save merges, and both need ascending keys. A repeated key
        // is damage as well.
        if (!entries_.empty() && *key <= entries_.back()) return false;
        entries_.push_back(*key);
    }
    // Fewer keys than announced means that the list was cut off.
    return static_cast<std::int64_t>(entries_.size()) == *count;
}

bool DrawHistory::Holds(std::uint64_t key) const {
    return std::binary_search(entries_.begin(), entries_.end(), key);
}

void DrawHistory::Record(std::uint64_t key) {
    recorded_.push_back(key);
    changed_ = true;
}

void DrawHistory::StartNewRound() {
    entries_.clear();
    entries_.shrink_to_fit();
    changed_ = true;
}

// The run's keys are merged into the sorted entries as they are written, so no second
// copy of the history is ever held.
void DrawHistory::Save(const HistoryStatus& status) {
    // unique drops only neighbouring repeats, and the merge needs ascending keys, so the sort
    // comes first. The delivery order is lost here.
    std::sort(recorded_.begin(), recorded_.end());
    recorded_.erase(std::unique(recorded_.begin(), recorded_.end()), recorded_.end());
    std::int64_t count = 0;
    // The count line precedes the keys, so a first pass only counts. Three old and two new keys
    // with one in common give 4.
    ForEachMerged(entries_, recorded_, [&count](std::uint64_t) { ++count; });
    WriteReplacing(platform_.files, platform_.app, path_, [&](TextWriter& writer) {
        writer.WriteLine(kHeaderLine);
        writer.WriteLine("drawn " + std::to_string(status.drawn) + " of " +
                         std::to_string(status.candidates));
        writer.WriteLine("entries " + std::to_string(count));
        ForEachMerged(entries_, recorded_,
                      [&writer](std::uint64_t key) { writer.WriteLine(Hex(key)); });
    });
    // Not reached when writing throws, so Changed() stays true after a failed save. The recorded
    // keys stay out of entries_; a second Save merges them again.
    changed_ = false;
}

// Reads no further than the status line, so a history whose keys are damaged still gives its
// numbers here, while DrawHistory would discard it.
HistoryStatus ReadHistoryStatus(const Platform& platform, const std::string& targetFolder) {
    try {
        const std::string path =
            HistoryPath(platform, FolderWithSep(targetFolder, platform.paths.Separator()));
        if (!FileExists(platform, path)) return {};
        std::unique_ptr<TextReader> reader = platform.files.OpenTextFile(path);
        std::optional<std::string> header = reader->ReadLine();
        std::optional<std::string> status = reader->ReadLine();
        if (!header || *header != kHeaderLine || !status) return {};
        return ParseStatus(*status).value_or(HistoryStatus{});
    } catch (const PlatformError&) {
        return {};
    }
}

// A DrawHistory already loaded for this folder keeps its keys, and its Save would write them back.
void ForgetDrawHistory(const Platform& platform, const std::string& targetFolder) {
    platform.files.RemoveFile(
        HistoryPath(platform, FolderWithSep(targetFolder, platform.paths.Separator())));
}

}  // namespace tumblot
