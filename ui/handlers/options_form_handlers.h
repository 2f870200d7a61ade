// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/draw_options.h"
#include "engine/draw_history.h"

namespace tumblot {

// The ready sets of more patterns beside the pattern box.
enum class ReadySet { Music, Pictures, Videos };
std::vector<std::string> ReadySetPatterns(ReadySet set);

// The text of the more-patterns box after a ready set is added: its patterns after those
// already there, each once.
std::string WithReadySet(const std::string& patternsText, ReadySet set);

// The usual junk of shared and removable drives, excluded with one tick.
const std::vector<std::string>& UsualJunk();
// Whether the exclusions hold every name of the usual junk (the tick shows ticked).
bool ExcludesUsualJunk(const std::vector<std::string>& exclusions);
// The exclusions with the usual junk added (ticked) or taken out (not ticked).
std::vector<std::string> WithUsualJunk(std::vector<std::string> exclusions, bool excluded);

// A seed as typed: a whole number of 64 bits, blanks around it ignored.
std::optional<std::uint64_t> ParseSeed(const std::string& text);

// "seed of the last draw: N", or none when no draw has been made since the window opened.
std::string LastSeedText(const std::optional<std::uint64_t>& lastSeed);

// "drawn so far: X of Y".
std::string DrawnSoFarText(const HistoryStatus& status);

// What the dialog's boxes hold, as text, and its ticks.
struct OptionsEntry {
    DrawOptions options;  // every field but the patterns and the seed
    std::string morePatterns;
    std::string exclusions;
    bool excludeJunk = false;
    bool fixedSeed = false;
    std::string seed;
};

// The entry for options as the dialog opens.
OptionsEntry EntryOf(const DrawOptions& options);
// The options an entry gives, or the message telling what is wrong with it (a seed that
// is not a number, a pattern holding a folder separator of the path style).
struct EntryResult {
    DrawOptions options;
    std::string error;
};
EntryResult OptionsOfEntry(const OptionsEntry& entry, const std::string& separator);

}  // namespace tumblot
