// SPDX-License-Identifier: MIT
#include "settings/settings_file.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/error_message.h"
#include "app/text_catalogue.h"
#include "platform/attributes.h"
#include "platform/path_guard.h"
#include "platform/platform_error.h"
#include "platform/replaced_file.h"
#include "text/case_insensitive.h"
#include "text/numbers.h"

namespace tumblot {
namespace {

constexpr const char* kSettingsFileName = "Setting.ini";
constexpr int kSizeOption = 1;

std::string SettingsPathIn(const std::string& folder, const Platform& platform) {
    return folder + platform.paths.Separator() + kSettingsFileName;
}

std::string SettingsPath(const Platform& platform) {
    return SettingsPathIn(platform.app.DataDirectory(), platform);
}

std::string LocaleDecimalSeparator() {
    const char* separator = std::localeconv()->decimal_point;
    return separator != nullptr && *separator != '\0' ? separator : ".";
}

// A number line: one space before a non-negative value (the minus sign stands there
// otherwise) and one after it.
std::string NumberLine(const std::string& digits, bool negative) {
    return (negative ? "" : " ") + digits + " ";
}

std::string IntegerLine(int value) { return NumberLine(std::to_string(value), value < 0); }

// 15 significant digits, written with the locale's decimal separator.
std::string DoubleLine(double value) {
    std::string digits = NumberToText(value);
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) digits.replace(point, 1, LocaleDecimalSeparator());
    return NumberLine(digits, digits.front() == '-');
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The value of a number line: the blanks around it are ignored, and ".", "," and the
// locale's separator are all accepted as the decimal point, so a file saved under a
// decimal-comma locale loads under any other. Anything that is not wholly a decimal
// number is no value at all, never 0. An infinite size limit can be typed and saved, so
// its written form ("Infinity") reads back too; NaN does not.
std::optional<double> ReadNumber(std::string_view line) {
    const std::string text = ReplaceAllIgnoreCase(
        ReplaceAllIgnoreCase(TrimBlanks(line), LocaleDecimalSeparator(), "."), ",", ".");
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    // from_chars takes a leading minus itself; a second sign is no number.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || std::isnan(value))
        return std::nullopt;
    return negative ? -value : value;
}

// A 16-bit integer line within [low, high]; fractions round half to even.
std::optional<int> ReadInteger(std::string_view line, int low, int high) {
    const std::optional<double> value = ReadNumber(line);
    if (!value) return std::nullopt;
    const std::optional<std::int16_t> whole = RoundToInt16(*value);
    if (!whole || *whole < low || *whole > high) return std::nullopt;
    return *whole;
}

void ApplyDefaults(MainWindow& window) {
    MainWindowState& state = window.State();
    state.SizeLimit = 63.8;
    state.FileLimit = 10;
    state.HtmlName = "Index.html";
    state.ListName = "List.txt";
    window.SetOutIndex(0);
}

// Applies one line to the window; false when the line is not what its position holds.
using LineApplier = std::function<bool(MainWindow&, const std::string&)>;

LineApplier TextInto(void (MainWindow::*set)(const std::string&)) {
    return [set](MainWindow& window, const std::string& line) {
        (window.*set)(line);
        return true;
    };
}

LineApplier TextInto(std::string MainWindowState::*field) {
    return [field](MainWindow& window, const std::string& line) {
        window.State().*field = line;
        return true;
    };
}

// A line that holds a path or a name: one holding a NUL is damaged, as no path can hold
// one (a folder "/t" NUL "zz" would reach the system as "/t").
LineApplier PathInto(LineApplier apply) {
    return [apply = std::move(apply)](MainWindow& window, const std::string& line) {
        return !HoldsNul(line) && apply(window, line);
    };
}

LineApplier IntegerInto(void (MainWindow::*set)(int), int low, int high) {
    return [set, low, high](MainWindow& window, const std::string& line) {
        const std::optional<int> value = ReadInteger(line, low, high);
        if (value) (window.*set)(*value);
        return value.has_value();
    };
}

bool ApplyFileLimit(MainWindow& window, const std::string& line) {
    const std::optional<int> limit = ReadInteger(line, INT16_MIN, INT16_MAX);
    if (limit) window.State().FileLimit = static_cast<std::int16_t>(*limit);
    return limit.has_value();
}

bool ApplySizeLimit(MainWindow& window, const std::string& line) {
    const std::optional<double> limit = ReadNumber(line);
    if (limit) window.State().SizeLimit = *limit;
    return limit.has_value();
}

// The unit is set first, so the unit toggle that selecting the size option runs
// already sees "MB" and stores the counter's current text as the size limit.
bool ApplyLimitUnit(MainWindow& window, const std::string& line) {
    window.SetLimitUnit(line);
    if (IsSizeUnit(line)) window.SelectOption(kSizeOption);
    return true;
}

// The eleven lines in file order. Each is applied as soon as it is read, so a line 7 of
// "MB" runs the unit toggle before line 8 replaces the counter text.
const std::vector<LineApplier>& LineAppliers() {
    static const std::vector<LineApplier> appliers = {
        PathInto(TextInto(&MainWindow::SetFolderNameText)),
        PathInto(TextInto(&MainWindow::SetExtText)),
        PathInto(TextInto(&MainWindow::SetToFolderText)),
        IntegerInto(&MainWindow::SetOutIndex, -1, 4),
        ApplyFileLimit,
        ApplySizeLimit,
        ApplyLimitUnit,
        TextInto(&MainWindow::SetCounterText),
        IntegerInto(&MainWindow::SetSubValue, 0, 2),
        PathInto(TextInto(&MainWindowState::HtmlName)),
        PathInto(TextInto(&MainWindowState::ListName)),
    };
    return appliers;
}

void ApplySettingsFile(MainWindow& window, const Platform& platform, const std::string& path) {
    std::unique_ptr<TextReader> reader = platform.files.OpenTextFile(path);
    for (const LineApplier& apply : LineAppliers()) {
        const std::optional<std::string> line = reader->ReadLine();
        if (!line || !apply(window, *line)) return;
    }
}

// A text value as one line. A line break inside a value (a pasted text, a dropped folder
// whose name holds one) would split it and shift every later value into the wrong line at
// the next start, and a NUL would make the loader stop at its line, so both are left out.
std::string TextLine(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return text;
}

std::vector<std::string> SettingsLines(MainWindow& window) {
    const MainWindowState& state = window.State();
    return {
        TextLine(window.FolderNameText()), TextLine(window.ExtText()),
        TextLine(window.ToFolderText()),   IntegerLine(window.OutIndex()),
        IntegerLine(state.FileLimit),      DoubleLine(state.SizeLimit),
        TextLine(window.LimitUnit()),      TextLine(window.CounterText()),
        IntegerLine(window.SubValue()),    TextLine(state.HtmlName),
        TextLine(state.ListName),
    };
}

// The field of each line, as the box that names a line it could not save calls it.
constexpr Text kLineFields[] = {
    texts::kTargetFolderLabel, texts::kPatternLabel,  texts::kDestinationFolderLabel,
    texts::kMethodLabel,       texts::kCounterName,   texts::kCounterName,
    texts::kLimitUnitField,    texts::kCounterName,   texts::kSubfolderCheck,
    texts::kHtmlNameField,     texts::kListNameField,
};

// The lines of the settings file as it is now, as many as can be read; none when it is
// missing or unreadable.
std::vector<std::string> StoredLines(const Platform& platform, const std::string& file) {
    std::vector<std::string> lines;
    try {
        std::unique_ptr<TextReader> reader = platform.files.OpenTextFile(file);
        while (lines.size() < std::size(kLineFields)) {
            std::optional<std::string> line = reader->ReadLine();
            if (!line) break;
            lines.push_back(std::move(*line));
        }
    } catch (const PlatformError&) {
        // What could be read is what is kept.
    }
    return lines;
}

bool IsBeyondCodePage(const PlatformError& error) {
    return error.failure() == Failure::NotInCodePage;
}

// Writes every line; a line the narrow code page cannot hold (a folder name of another
// script on Windows) keeps its stored value instead, an empty line when there is none, so
// one such value never costs the others. Returns the indexes of the lines kept.
std::vector<std::size_t> WriteLines(TextWriter& writer, const std::vector<std::string>& lines,
                                    const Platform& platform, const std::string& file) {
    std::vector<std::size_t> kept;
    std::optional<std::vector<std::string>> stored;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            writer.WriteLine(lines[i]);
            continue;
        } catch (const PlatformError& error) {
            if (!IsBeyondCodePage(error)) throw;
        }
        kept.push_back(i);
        if (!stored) stored = StoredLines(platform, file);
        try {
            writer.WriteLine(i < stored->size() ? (*stored)[i] : "");
        } catch (const PlatformError& error) {
            if (!IsBeyondCodePage(error)) throw;
            writer.WriteLine("");
        }
    }
    return kept;
}

// Writes the lines beside the file, then renames them over it, so a failed save leaves
// the old file whole. Returns the indexes of the lines that kept their stored value.
std::vector<std::size_t> WriteBesideAndReplace(const std::vector<std::string>& lines,
                                               const Platform& platform, const std::string& file) {
    std::vector<std::size_t> kept;
    WriteReplacing(platform.files, platform.app, file,
                   [&](TextWriter& writer) { kept = WriteLines(writer, lines, platform, file); });
    return kept;
}

// The box after a save that kept some stored values: which fields, in the window's words.
std::string KeptLinesMessage(const std::vector<std::size_t>& kept, const std::string& path) {
    std::string fields;
    for (std::size_t index : kept)
        fields += (fields.empty() ? "" : Tr(texts::kFieldSeparator)) + Tr(kLineFields[index]);
    return Tr(texts::kSettingsLinesKept, {fields, path, Tr(texts::kNotInCodePage)});
}

}  // namespace

void LoadSettings(MainWindow& window, const Platform& platform) {
    ApplyDefaults(window);
    try {
        const std::string path = SettingsPath(platform);
        if (!NamedFileExists(platform.listing, path, kSettingsFileName, kListNamedFile)) return;
        ApplySettingsFile(window, platform, path);
    } catch (const std::exception&) {
        // A settings file that cannot be read keeps what was applied so far; the window
        // starts regardless, and the next close writes a sound file.
    }
}

void SaveSettings(MainWindow& window, const Platform& platform) {
    std::string folder;
    try {
        folder = platform.app.DataDirectory();
    } catch (const PlatformError& error) {
        // The box names the folder that could not be made, which is not always the
        // settings file's own folder but one above it.
        platform.dialogs.ShowMessage(
            Tr(texts::kSettingsFolderNotMade, {error.path(), error.reason()}),
            Tr(texts::kErrorTitle), MessageButtons::Ok);
        return;
    }
    const std::string path = SettingsPathIn(folder, platform);
    try {
        // A Setting.ini that is a symbolic link is saved through to the file it points
        // to, beside that file, so the link stays.
        const std::vector<std::size_t> kept = WriteBesideAndReplace(
            SettingsLines(window), platform, platform.files.ResolveLink(path));
        if (!kept.empty())
            platform.dialogs.ShowMessage(KeptLinesMessage(kept, path), Tr(texts::kErrorTitle),
                                         MessageButtons::Ok);
    } catch (const PlatformError& error) {
        // The box names the settings file itself, whichever step failed: its temporary
        // or the link's target; the kind of failure stays, so its reason is the program's.
        const PlatformError failure(error.operation(), path, error.reason(), error.failure());
        platform.dialogs.ShowMessage(ErrorMessage(failure), Tr(texts::kErrorTitle),
                                     MessageButtons::Ok);
    }
}

}  // namespace tumblot
