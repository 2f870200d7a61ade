// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cmath>
#include <limits>

#include "app/text_catalogue.h"
#include "cli/help_text.h"

namespace tumblot {
namespace {

// Each byte a character of its own, so a path that is not UTF-8 comes back unchanged.
QString FromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
// Undoes FromBytes exactly. It suits only text that came through FromBytes or is plain ASCII,
// since a character above U+00FF has no Latin-1 byte and would be lost.
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

// One table feeds both the parser and HelpText, so an option added here is accepted and listed at
// once. It has no effect until ParseArguments also reads it, through kFlags or by name.
struct OptionTableRow {
    QStringList names;
    const char* valueName;  // nullptr for a flag
    // Held by reference and translated only when HelpText runs, so the language in force at that
    // moment counts, not the one when the table was built.
    const Text& description;
};

// The options in the order --help lists them.
const std::vector<OptionTableRow>& Options() {
    // ParseArguments looks options up by their long names, so those must match the strings used
    // there and in kFlags.
    static const std::vector<OptionTableRow> options = {
        {{"n", "count"}, "N", texts::kCliCountOption},
        {{"s", "size"}, "MB", texts::kCliSizeOption},
        {{"m", "method"}, "M", texts::kCliMethodOption},
        {{"r", "recursive"}, nullptr, texts::kCliRecursiveOption},
        {{"p", "pattern"}, "GLOB", texts::kCliPatternOption},
        {{"E", "exclude"}, "GLOB", texts::kCliExcludeOption},
        {{"o", "output"}, "FILE", texts::kCliOutputOption},
        {{"0", "print0"}, nullptr, texts::kCliPrint0Option},
        {{"seed"}, "N", texts::kCliSeedOption},
        {{"dry-run"}, nullptr, texts::kCliDryRunOption},
        {{"no-repeat"}, nullptr, texts::kCliNoRepeatOption},
        {{"forget"}, nullptr, texts::kCliForgetOption},
        {{"per-folder"}, nullptr, texts::kCliPerFolderOption},
        {{"number"}, nullptr, texts::kCliNumberOption},
        {{"fill"}, nullptr, texts::kCliFillOption},
        {{"reserve"}, "MB", texts::kCliReserveOption},
        {{"q", "quiet"}, nullptr, texts::kCliQuietOption},
        {{"v", "verbose"}, nullptr, texts::kCliVerboseOption},
        {{"h", "help"}, nullptr, texts::kHelpOption},
        {{"version"}, nullptr, texts::kCliVersionOption},
    };
    return options;
}

// A name the user types stands for a method and a list format together: "list", "m3u8" and
// "m3u8-relative" all run OutputMethod::List and differ only in format.
struct Methods {
    const char* name;
    OutputMethod method;
    ListFormat format;
};
constexpr Methods kMethods[] = {
    {"copy", OutputMethod::Copy, ListFormat::Paths},
    {"shortcut", OutputMethod::Shortcut, ListFormat::Paths},
    {"list", OutputMethod::List, ListFormat::Paths},
    {"html", OutputMethod::HtmlAbsolute, ListFormat::Paths},
    {"html-relative", OutputMethod::HtmlRelative, ListFormat::Paths},
    {"m3u8", OutputMethod::List, ListFormat::PlaylistAbsolute},
    {"m3u8-relative", OutputMethod::List, ListFormat::PlaylistRelative},
};

// The options without a value, and the request's field each sets.
struct Flag {
    const char* name;
    // A pointer to member, so one loop in ParseArguments can fill the flags without a branch for
    // each.
    bool DrawRequest::*field;
};
constexpr Flag kFlags[] = {
    {"recursive", &DrawRequest::recursive}, {"print0", &DrawRequest::print0},
    {"dry-run", &DrawRequest::dryRun},      {"no-repeat", &DrawRequest::noRepeat},
    {"forget", &DrawRequest::forget},       {"per-folder", &DrawRequest::perFolder},
    {"number", &DrawRequest::number},       {"fill", &DrawRequest::fill},
    {"quiet", &DrawRequest::quiet},         {"verbose", &DrawRequest::verbose},
};

// Turns option values into bytes and numbers and keeps the first error met, so the caller can read
// several values in a row and check once. It refers to the parser, which must outlive it.
class Reader {
  public:
    explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

    bool Set(const char* name) const { return parser_.isSet(name); }
    // When an option is repeated the last value wins; an option not given yields an empty string.
    std::string Value(const char* name) const { return ToBytes(parser_.value(name)); }
    // Keeps each repetition, in the order given, for options such as --pattern that may appear
    // more than once.
    std::vector<std::string> Values(const char* name) const {
        std::vector<std::string> values;
        for (const QString& value : parser_.values(name)) values.push_back(ToBytes(value));
        return values;
    }

    // A whole number from 0 to max; nothing (after the error) otherwise.
    std::optional<std::uint64_t> WholeNumber(const char* name, std::uint64_t max) {
        bool ok = false;
        const QString text = parser_.value(name);
        qulonglong value = text.toULongLong(&ok, 10);
        // Text that is empty, not a number or too large for 64 bits fails the conversion. A
        // leading plus sign would convert, so it is refused separately. The comma operator records
        // the error before returning nothing.
        if (!ok || text.startsWith('+')) return Refuse(name), std::nullopt;
        // With a max of 32767, "40000" gets the out-of-range message naming that limit, while "4x"
        // has already been refused as not a number.
        if (value > max) {
            if (error.empty())
                error =
                    Tr(texts::kCliOutOfRange, {OptionName(name), std::to_string(max), Value(name)});
            return std::nullopt;
        }
        return value;
    }

    // Megabytes: a decimal number, not negative ("63.8").
    std::optional<double> Megabytes(const char* name) {
        bool ok = false;
        double value = parser_.value(name).toDouble(&ok);
        // The conversion accepts words such as "inf" and "nan", so finiteness is tested too. Zero
        // passes.
        if (!ok || !std::isfinite(value) || value < 0) return Refuse(name), std::nullopt;
        return value;
    }

    void Refuse(const char* name) {
        // A later bad value doesn't replace the first message.
        if (error.empty()) error = Tr(texts::kCliNotANumber, {OptionName(name), Value(name)});
    }

    static std::string OptionName(const char* name) { return std::string("--") + name; }

    std::string error;

  private:
    const QCommandLineParser& parser_;
};

ParsedArguments UsageError(std::string error) {
    ParsedArguments parsed;
    parsed.kind = ParsedArguments::Kind::UsageError;
    parsed.error = std::move(error);
    return parsed;
}

bool IsHtml(OutputMethod method) {
    return method == OutputMethod::HtmlAbsolute || method == OutputMethod::HtmlRelative;
}

bool NeedsDestination(OutputMethod method) {
    return method == OutputMethod::Copy || method == OutputMethod::Shortcut;
}

// What the values and the positional arguments say together.
std::string CheckRequest(const DrawRequest& request, const std::string& methodName) {
    // The user's own method name goes into the message, because several names can share one
    // OutputMethod.
    if (NeedsDestination(request.method) && request.destination.empty())
        return Tr(texts::kCliNeedsDestination, {methodName});
    // HTML can do without a destination folder only when --output names a real file; "-" means
    // standard output and does not count.
    if (IsHtml(request.method) && request.destination.empty() &&
        (request.output.empty() || request.output == "-"))
        return Tr(texts::kCliNeedsDestination, {methodName});
    if (!request.output.empty() && !request.destination.empty())
        return Tr(texts::kCliOutputAndDestination, {request.output});
    for (const std::string& pattern : request.patterns)
        if (HoldsSeparator(pattern, "/")) return Tr(texts::kPatternSeparator, {pattern});
    return {};
}

}  // namespace

// Checks run in a fixed order and the first failure is returned: syntax, help and version,
// numbers, method, positional arguments, then their combination.
ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    for (const OptionTableRow& row : Options()) {
        QCommandLineOption option(row.names);
        if (row.valueName != nullptr) option.setValueName(row.valueName);
        parser.addOption(option);
    }
    // The parser skips the first entry as the program's name, so one is put in front of the real
    // arguments.
    QStringList list{"tumblot"};
    for (const std::string& argument : arguments) list << FromBytes(argument);
    // Unlike process(), parse() reports a bad option by returning false and does not end the
    // program.
    if (!parser.parse(list)) return UsageError(parser.errorText().toStdString());
    // Answered before any value is checked, so "--help --count=abc" still prints the help.
    if (parser.isSet("help")) return {ParsedArguments::Kind::Help, {}, {}};
    if (parser.isSet("version")) return {ParsedArguments::Kind::Version, {}, {}};

    Reader read(parser);
    ParsedArguments parsed;
    DrawRequest& request = parsed.request;
    if (read.Set("count") && read.Set("size")) return UsageError(Tr(texts::kCliCountAndSize));
    if (read.Set("count")) {
        // The limit is the largest 16-bit value, so the cast below cannot overflow.
        if (auto count = read.WholeNumber("count", std::numeric_limits<std::int16_t>::max()))
            request.count = static_cast<std::int16_t>(*count);
    }
    if (read.Set("size")) request.megabytes = read.Megabytes("size");
    // The fallback 0 never reaches a run: a value that can't be read leaves an error, which ends
    // the parse below.
    if (read.Set("reserve")) request.reserveMegabytes = read.Megabytes("reserve").value_or(0);
    // The limit is the whole 64-bit range, so only text that is no such number is refused.
    if (read.Set("seed")) request.seed = read.WholeNumber("seed", UINT64_MAX);
    if (!read.error.empty()) return UsageError(read.error);

    std::string methodName = read.Set("method") ? read.Value("method") : "list";
    bool known = false;
    for (const Methods& method : kMethods) {
        if (methodName != method.name) continue;
        request.method = method.method;
        request.listFormat = method.format;
        known = true;
    }
    if (!known) return UsageError(Tr(texts::kCliUnknownMethod, {methodName}));

    request.patterns = read.Values("pattern");
    request.exclusions = read.Values("exclude");
    // Empty when the option is absent, which CheckRequest reads as no output file.
    request.output = read.Value("output");
    for (const Flag& flag : kFlags) request.*flag.field = read.Set(flag.name);

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) return UsageError(Tr(texts::kCliNoSource));
    // Names only the surplus: for "a b c d" the message shows "c d".
    if (positional.size() > 2)
        return UsageError(Tr(texts::kCliTooManyArguments, {ToBytes(positional.mid(2).join(' '))}));
    // A quoted empty argument still counts as positional, so it is caught here.
    if (positional[0].isEmpty()) return UsageError(Tr(texts::kCliNoSource));
    request.source = ToBytes(positional[0]);
    if (positional.size() == 2) request.destination = ToBytes(positional[1]);
    if (std::string error = CheckRequest(request, methodName); !error.empty())
        return UsageError(error);
    return parsed;
}

// Builds each left column from the table: the row for count becomes "-n, --count N", and seed,
// having no short name, becomes "--seed N" behind four spaces, the width of "-n, ".
std::string HelpText() {
    std::vector<HelpEntry> entries;
    for (const OptionTableRow& row : Options()) {
        std::string names;
        for (const QString& name : row.names) {
            if (!names.empty()) names += ", ";
            names += (name.size() == 1 ? "-" : "--") + ToBytes(name);
        }
        if (row.valueName != nullptr) names += std::string(" ") + row.valueName;
        // A lone long option lines up with the long names of the others.
        if (row.names.size() == 1 && row.names[0].size() > 1) names = "    " + names;
        entries.push_back({names, Tr(row.description)});
    }
    return FormatHelp(Tr(texts::kCliUsage), Tr(texts::kCliDescription),
                      Tr(texts::kCliOptionsHeading), entries, Tr(texts::kCliExitHeading));
}

std::string UsageText() { return Tr(texts::kCliUsage) + "\n" + Tr(texts::kCliTryHelp) + "\n"; }

}  // namespace tumblot
