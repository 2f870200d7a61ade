// SPDX-License-Identifier: MIT
#include "settings/options_file.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "app/error_message.h"
#include "app/text_catalogue.h"
#include "platform/attributes.h"
#include "platform/platform_error.h"
#include "platform/replaced_file.h"

namespace tumblot {
namespace {

// Turns the draw options into "key=value" lines and back, and loads and saves them as a file.
// Loading runs from LoadOptions through ParseOptionsLines, which looks up each key in the Readers
// table and lets that entry parse the value into the options; saving runs from SaveOptions through
// OptionsLines. Unknown keys travel along in OptionsFile and are written back, while damaged lines
// are collected apart for one message. Platform errors on either path end in an error box instead
// of reaching the caller.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<bool> ParseFlag(std::string_view value) {
    if (value == "0") return false;
    if (value == "1") return true;
    return std::nullopt;
}

// The whole text must be the number: "12x" and an empty value fail, as does one out of range for
// the type. from_chars takes no leading "+", and no "-" for an unsigned type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view value) {
    Number number{};
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

std::optional<ListFormat> ParseListFormat(std::string_view value) {
    if (value == "paths") return ListFormat::Paths;
    if (value == "m3u8") return ListFormat::PlaylistAbsolute;
    if (value == "m3u8-relative") return ListFormat::PlaylistRelative;
    return std::nullopt;
}

std::string ListFormatText(ListFormat format) {
    switch (format) {
        case ListFormat::PlaylistAbsolute:
            return "m3u8";
        case ListFormat::PlaylistRelative:
            return "m3u8-relative";
        // Paths leaves the switch for the final return, which also gives any value outside the
        // enumerators a text that ParseListFormat accepts.
        case ListFormat::Paths:
            break;
    }
    return "paths";
}

std::string Flag(bool value) { return value ? "1" : "0"; }

// to_chars gives the shortest digits that read back as the same double, whatever the locale:
// 1500.5 becomes "1500.5" and 1e30 becomes "1e+30", which ParseNumber accepts.
std::string Decimal(double value) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : "0";
}

// Each key with how its value is read into the options; false when it cannot be.
using Reader = std::function<bool(std::string_view value, DrawOptions& options)>;

// Builds a table entry from a parse function returning an optional and the member it fills; the
// member is set only when parsing succeeds.
template <typename Field, typename Parse>
Reader Parsed(Parse parse, Field DrawOptions::*member) {
    return [parse, member](std::string_view value, DrawOptions& options) {
        std::optional<Field> parsed = parse(value);
        if (!parsed) return false;
        options.*member = *parsed;
        return true;
    };
}

Reader FlagReader(bool DrawOptions::*member) { return Parsed(ParseFlag, member); }

// Built on the first call and shared afterwards. std::less<> lets a string_view key be looked up
// without making a string. A key written by OptionsLines needs an entry here, or it would be read
// back as an unknown line.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"more_patterns",
         [](std::string_view value, DrawOptions& options) {
             options.morePatterns = SplitPatterns(std::string(value));
             return true;
         }},
        {"exclusions",
         [](std::string_view value, DrawOptions& options) {
             options.exclusions = SplitPatterns(std::string(value));
             return true;
         }},
        {"seed",
         [](std::string_view value, DrawOptions& options) {
             // An empty value is valid and means no seed; OptionsLines writes "seed=" for that
             // case.
             if (value.empty()) {
                 options.seed.reset();
                 return true;
             }
             // A failed parse clears the seed, which does no harm because ParseOptionsLines passes
             // in a copy and drops it on false.
             options.seed = ParseNumber<std::uint64_t>(value);
             return options.seed.has_value();
         }},
        {"dry_run", FlagReader(&DrawOptions::dryRun)},
        {"list_format", Parsed(ParseListFormat, &DrawOptions::listFormat)},
        {"no_repeat", FlagReader(&DrawOptions::noRepeat)},
        {"per_folder", FlagReader(&DrawOptions::perFolder)},
        {"number_copies", FlagReader(&DrawOptions::numberCopies)},
        {"files_per_folder",
         [](std::string_view value, DrawOptions& options) {
             std::optional<int> number = ParseNumber<int>(value);
             if (!number || *number < 0) return false;
             options.filesPerFolder = *number;
             return true;
         }},
        {"fill", FlagReader(&DrawOptions::fill)},
        {"reserve_mb",
         [](std::string_view value, DrawOptions& options) {
             std::optional<double> number = ParseNumber<double>(value);
             // from_chars also reads "inf" and "nan". NaN would pass the test for negative
             // numbers, so finiteness is checked separately.
             if (!number || !std::isfinite(*number) || *number < 0) return false;
             options.reserveMegabytes = *number;
             return true;
         }},
        {"pass_over", FlagReader(&DrawOptions::passOverWhatDoesNotFit)},
        {"copy_playlist", FlagReader(&DrawOptions::copyPlaylist)},
    };
    return readers;
}

std::string OptionsPath(const Platform& platform) {
    return platform.app.DataDirectory() + platform.paths.Separator() + kOptionsFileName;
}

void ShowError(const Platform& platform, const std::string& message) {
    platform.dialogs.ShowMessage(message, Tr(texts::kErrorTitle), MessageButtons::Ok);
}

}  // namespace

std::string JoinPatterns(const std::vector<std::string>& patterns) {
    std::string text;
    for (const std::string& pattern : patterns) text += (text.empty() ? "" : ";") + pattern;
    return text;
}

std::vector<std::string> SplitPatterns(const std::string& text) {
    std::vector<std::string> patterns;
    std::string_view rest = text;
    for (;;) {
        const std::size_t semicolon = rest.find(';');
        // Without a semicolon the position is npos and substr takes the whole rest. "*.jpg;
        // ;*.png;" gives "*.jpg" and "*.png": the blank piece and the empty one after the last
        // semicolon are skipped.
        std::string_view pattern = Trimmed(rest.substr(0, semicolon));
        if (!pattern.empty()) patterns.emplace_back(pattern);
        if (semicolon == std::string_view::npos) return patterns;
        rest.remove_prefix(semicolon + 1);
    }
}

OptionsFile ParseOptionsLines(const std::vector<std::string>& lines,
                              std::vector<std::string>& damaged) {
    OptionsFile file;
    for (const std::string& line : lines) {
        if (Trimmed(line).empty()) continue;
        // Only the first "=" divides the line, so a value may hold more of them: "exclusions=a=b"
        // has the value "a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            damaged.push_back(line);
            continue;
        }
        const std::string_view key = Trimmed(std::string_view(line).substr(0, equals));
        const std::string_view value = Trimmed(std::string_view(line).substr(equals + 1));
        auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            // The line is kept untrimmed, so a save writes it back exactly.
            file.unknownLines.push_back(line);
            continue;
        }
        // A value that cannot be read leaves its default, whatever the reader did.
        DrawOptions read = file.options;
        if (reader->second(value, read)) {
            // When a key occurs twice, the last readable line wins; an unreadable later one leaves
            // the earlier value in place.
            file.options = std::move(read);
        } else {
            damaged.push_back(line);
        }
    }
    return file;
}

std::vector<std::string> OptionsLines(const OptionsFile& file) {
    const DrawOptions& options = file.options;
    std::vector<std::string> lines = {
        "more_patterns=" + JoinPatterns(options.morePatterns),
        "exclusions=" + JoinPatterns(options.exclusions),
        "seed=" + (options.seed ? std::to_string(*options.seed) : std::string()),
        "dry_run=" + Flag(options.dryRun),
        "list_format=" + ListFormatText(options.listFormat),
        "no_repeat=" + Flag(options.noRepeat),
        "per_folder=" + Flag(options.perFolder),
        "number_copies=" + Flag(options.numberCopies),
        "files_per_folder=" + std::to_string(options.filesPerFolder),
        "fill=" + Flag(options.fill),
        "reserve_mb=" + Decimal(options.reserveMegabytes),
        "pass_over=" + Flag(options.passOverWhatDoesNotFit),
        "copy_playlist=" + Flag(options.copyPlaylist),
    };
    // Unknown lines follow the known keys, in the order they were read. Blank and damaged lines
    // are not held in OptionsFile, so a save drops them.
    lines.insert(lines.end(), file.unknownLines.begin(), file.unknownLines.end());
    return lines;
}

OptionsFile LoadOptions(const Platform& platform) {
    std::string path;
    try {
        path = OptionsPath(platform);
    } catch (const PlatformError&) {
        // Without a folder for the settings there is no options file either: the defaults
        // hold, and a save names what is wrong with the folder.
        return {};
    }
    std::vector<std::string> lines;
    try {
        // Checked before opening, so that a missing file, as on a first run, gives the defaults
        // without an error box.
        if (!NamedFileExists(platform.listing, path, kOptionsFileName, kListNamedFile)) return {};
        std::unique_ptr<TextReader> reader = platform.files.OpenUtf8TextFile(path);
        while (std::optional<std::string> line = reader->ReadLine()) lines.push_back(*line);
    } catch (const PlatformError& error) {
        ShowError(platform, ErrorMessage(error));
        // Lines read before the failure are discarded too, so the options never come from half a
        // file.
        return {};
    }
    std::vector<std::string> damaged;
    OptionsFile file = ParseOptionsLines(lines, damaged);
    // The readable lines still count; the box only lists the others, one below the other, under
    // the file's path.
    if (!damaged.empty()) {
        std::string shown;
        for (const std::string& line : damaged) shown += (shown.empty() ? "" : "\n") + line;
        ShowError(platform, Tr(texts::kOptionsFileDamaged, {path, shown}));
    }
    return file;
}

void SaveOptions(const Platform& platform, const OptionsFile& file) {
    try {
        // The path is resolved first, so the replacing works on what ResolveLink returns rather
        // than on the name in the data folder. It stands inside the try because finding the data
        // folder can fail as well.
        const std::string path = platform.files.ResolveLink(OptionsPath(platform));
        WriteReplacing(
            platform.files, platform.app, path,
            [&file](TextWriter& writer) {
                for (const std::string& line : OptionsLines(file)) writer.WriteLine(line);
            },
            TextEncoding::Utf8);
    } catch (const PlatformError& error) {
        ShowError(platform, ErrorMessage(error));
    }
}

}  // namespace tumblot
