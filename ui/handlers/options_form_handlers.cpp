// SPDX-License-Identifier: MIT
#include "ui/handlers/options_form_handlers.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "app/text_catalogue.h"
#include "engine/output_methods.h"
#include "settings/options_file.h"
#include "text/case_insensitive.h"

namespace tumblot {
namespace {

bool HoldsName(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const std::string& held) { return EqualsIgnoreCase(held, name); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> ReadySetPatterns(ReadySet set) {
    switch (set) {
        case ReadySet::Music:
            return {"*.mp3", "*.flac", "*.ogg", "*.opus", "*.m4a", "*.aac", "*.wav", "*.wma"};
        case ReadySet::Pictures:
            return {"*.jpg", "*.jpeg", "*.png", "*.gif", "*.webp", "*.heic", "*.bmp", "*.tif"};
        case ReadySet::Videos:
            break;
    }
    return {"*.mp4", "*.mkv", "*.webm", "*.mov", "*.avi", "*.m4v", "*.wmv", "*.mpg"};
}

std::string WithReadySet(const std::string& patternsText, ReadySet set) {
    std::vector<std::string> patterns = SplitPatterns(patternsText);
    for (const std::string& pattern : ReadySetPatterns(set))
        if (!HoldsName(patterns, pattern)) patterns.push_back(pattern);
    return JoinPatterns(patterns);
}

const std::vector<std::string>& UsualJunk() {
    static const std::vector<std::string> junk = {
        "@eaDir",     "#recycle",  ".thumbnails", "$RECYCLE.BIN", "System Volume Information",
        "lost+found", "Thumbs.db", "desktop.ini", ".DS_Store"};
    return junk;
}

bool ExcludesUsualJunk(const std::vector<std::string>& exclusions) {
    return std::all_of(
        UsualJunk().begin(), UsualJunk().end(),
        [&exclusions](const std::string& name) { return HoldsName(exclusions, name); });
}

std::vector<std::string> WithUsualJunk(std::vector<std::string> exclusions, bool excluded) {
    if (excluded) {
        for (const std::string& name : UsualJunk())
            if (!HoldsName(exclusions, name)) exclusions.push_back(name);
        return exclusions;
    }
    exclusions.erase(
        std::remove_if(exclusions.begin(), exclusions.end(),
                       [](const std::string& name) { return HoldsName(UsualJunk(), name); }),
        exclusions.end());
    return exclusions;
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    const std::string_view digits = Trimmed(text);
    std::uint64_t seed = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return seed;
}

std::string LastSeedText(const std::optional<std::uint64_t>& lastSeed) {
    if (!lastSeed) return Tr(texts::kNoLastSeed);
    return Tr(texts::kLastSeed, {std::to_string(*lastSeed)});
}

std::string DrawnSoFarText(const HistoryStatus& status) {
    return Tr(texts::kDrawnSoFar,
              {std::to_string(status.drawn), std::to_string(status.candidates)});
}

OptionsEntry EntryOf(const DrawOptions& options) {
    OptionsEntry entry;
    entry.options = options;
    entry.excludeJunk = ExcludesUsualJunk(options.exclusions);
    entry.morePatterns = JoinPatterns(options.morePatterns);
    entry.exclusions = JoinPatterns(WithUsualJunk(options.exclusions, false));
    entry.fixedSeed = options.seed.has_value();
    entry.seed = options.seed ? std::to_string(*options.seed) : std::string();
    return entry;
}

EntryResult OptionsOfEntry(const OptionsEntry& entry, const std::string& separator) {
    EntryResult result{entry.options, {}};
    DrawOptions& options = result.options;
    options.morePatterns = SplitPatterns(entry.morePatterns);
    options.exclusions = WithUsualJunk(SplitPatterns(entry.exclusions), entry.excludeJunk);
    options.seed.reset();
    for (const std::vector<std::string>* list : {&options.morePatterns, &options.exclusions})
        for (const std::string& pattern : *list)
            if (HoldsSeparator(pattern, separator)) {
                result.error = Tr(texts::kOptionPatternSeparator, {pattern});
                return result;
            }
    if (entry.fixedSeed) {
        options.seed = ParseSeed(entry.seed);
        if (!options.seed) result.error = Tr(texts::kSeedInvalid, {entry.seed});
    }
    return result;
}

}  // namespace tumblot
