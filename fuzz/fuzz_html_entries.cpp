// SPDX-License-Identifier: MIT
// RelativeFolder and the page writers on arbitrary prefixes and names, in both path
// styles: the relative folder leads to the file's folder, and the page read back by an
// HTML parser gives the title, the visible texts and, once percent-decoded, the link
// targets, with nothing encoded that a browser would read right.
#include <optional>
#include <string>
#include <vector>

#include "engine/html_file_list.h"
#include "fuzz/fuzz_check.h"
#include "platform/path_style.h"
#include "tests/support/html/html_parse.h"
#include "text/case_insensitive.h"

namespace {

using tumblot::fuzz::Check;

class PageText : public tumblot::TextWriter {
  public:
    void WriteLine(const std::string& line) override { text += line + "\r\n"; }
    void Close() override {}
    std::string text;
};

// Whether an HTML parser gives the text back unchanged: well-formed UTF-8 without
// control characters or noncharacters (a parser replaces NUL, invalid bytes and
// noncharacters and folds CR LF; file names holding CR or LF are never listed). In link
// targets of names that are bytes, control characters and invalid bytes are
// percent-encoded, so there they survive too.
bool SurvivesParsing(const std::string& text, bool controlsAndBytesEncoded) {
    for (std::size_t pos = 0; pos < text.size();) {
        tumblot::FoldedCharacter character = tumblot::FoldedCharacterAt(text, pos);
        pos += character.length;
        bool control =
            character.value < 0x20 || (character.value >= 0x7F && character.value < 0xA0);
        bool asciiControl = character.value < 0x20 || character.value == 0x7F;
        bool noncharacter = (character.value >= 0xFDD0 && character.value <= 0xFDEF) ||
                            (character.value & 0xFFFE) == 0xFFFE;
        bool raw = tumblot::IsRawByte(character);
        if (controlsAndBytesEncoded && (asciiControl || raw)) continue;
        if (control || noncharacter || raw) return false;
    }
    return true;
}

std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', start)) {
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    if (start < path.size()) parts.push_back(path.substr(start));
    return parts;
}

// An absolute POSIX folder prefix in normal form: "/", no empty, "." or ".." levels.
bool IsNormalFolder(const std::string& folder) {
    if (!folder.starts_with('/') || !folder.ends_with('/')) return false;
    if (folder.find("//") != std::string::npos) return false;
    for (const auto& part : Components(folder)) {
        if (part == "." || part == "..") return false;
    }
    return true;
}

// The relative folder, followed from the destination, leads to the file's folder, with
// the letter case of every level (POSIX paths are case-sensitive).
void CheckResolvesToFilesFolder(const std::string& filesFolder, const std::string& destination,
                                const std::string& relative) {
    std::vector<std::string> resolved = Components(destination);
    for (const auto& part : Components(relative)) {
        if (part == "..") {
            Check(!resolved.empty(), "the climb stays below the root", relative);
            resolved.pop_back();
        } else {
            resolved.push_back(part);
        }
    }
    Check(resolved == Components(filesFolder), "the link reaches the file's folder", relative);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether a byte a link target holds percent-encoded had to be: one a browser would read
// as an escape, a fragment, a query, a trimmed blank or a scheme's end; where names are
// bytes also a separator, a control character or a byte beyond ASCII (part of a sequence
// that is not UTF-8).
bool MustBeEncoded(unsigned char byte, bool namesAreBytes) {
    if (byte == '%' || byte == '#' || byte == '?' || byte == ' ' || byte == ':') return true;
    return namesAreBytes && (byte == '\\' || byte < 0x20 || byte == 0x7F || byte >= 0x80);
}

// The link target with its %XX escapes decoded, checking that each is well-formed
// (upper-case hexadecimal) and needed; nullopt when one is not.
std::optional<std::string> Decoded(const std::string& href, bool namesAreBytes) {
    std::string decoded;
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (href[i] != '%') {
            decoded += href[i];
            continue;
        }
        if (i + 2 >= href.size()) return std::nullopt;
        int high = HexValue(href[i + 1]);
        int low = HexValue(href[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        auto byte = static_cast<unsigned char>(high * 16 + low);
        if (!MustBeEncoded(byte, namesAreBytes)) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

// A link target as the parser read it: it decodes to the path, and holds nothing a
// browser would misread.
void CheckLinkTarget(const std::string& href, const std::string& path, bool relative,
                     bool namesAreBytes, const std::string& page) {
    std::optional<std::string> decoded = Decoded(href, namesAreBytes);
    Check(decoded.has_value(), "every escape of a link is well-formed and needed", page);
    Check(*decoded == path, "the link decodes to the path", page);
    Check(href.find_first_of("#?") == std::string::npos, "no fragment or query in a link", page);
    Check(!href.starts_with(' ') && !href.ends_with(' '), "no blank at the ends of a link", page);
    if (relative) {
        Check(href.substr(0, href.find('/')).find(':') == std::string::npos,
              "no scheme in a relative link", page);
    }
    if (namesAreBytes) {
        Check(SurvivesParsing(href, false) && href.find('\\') == std::string::npos,
              "no separator, control character or invalid byte in a link", page);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tumblot::WindowsPathStyle windows;
    static const tumblot::PosixPathStyle posix;
    tumblot::fuzz::Fields fields(data, size);
    std::string targetPrefix = fields.Next();
    std::string destinationPrefix = fields.Next();
    std::string relativePath = fields.Next();
    std::string fileNamePart = fields.Next();
    const tumblot::PathStyle& paths =
        fields.NextByte() & 1 ? static_cast<const tumblot::PathStyle&>(windows) : posix;
    const std::string separator = paths.Separator();
    const bool namesAreBytes = paths.NamesAreBytes();

    std::string filesFolder = targetPrefix + relativePath;
    filesFolder.erase(filesFolder.rfind(separator) + 1);
    std::string relative = tumblot::RelativeFolder(filesFolder, destinationPrefix, paths);
    if (separator == "\\") {
        Check(relative.find('\\') == std::string::npos, "a relative folder has no backslash",
              relative);
    }
    if (filesFolder.ends_with(separator)) {
        Check(relative.empty() || relative.ends_with('/'), "a relative folder ends in /", relative);
    }
    if (separator == "/" && IsNormalFolder(filesFolder) && IsNormalFolder(destinationPrefix)) {
        CheckResolvesToFilesFolder(filesFolder, destinationPrefix, relative);
    }

    PageText page;
    tumblot::WriteHtmlHeader(page, fileNamePart);
    tumblot::WriteAbsoluteEntry(page, targetPrefix, relativePath, fileNamePart, paths);
    tumblot::WriteRelativeEntry(page, targetPrefix, destinationPrefix, relativePath, fileNamePart,
                                paths);
    tumblot::WriteHtmlFooter(page);

    // The link paths as a whole: bytes of two parts can join into one character.
    const std::string absolutePath = targetPrefix + relativePath;
    const std::string relativeLink = relative + fileNamePart;
    bool linksSurvive = SurvivesParsing(absolutePath, namesAreBytes) &&
                        SurvivesParsing(relativeLink, namesAreBytes) &&
                        SurvivesParsing(fileNamePart, namesAreBytes);
    if (!linksSurvive) return 0;
    tumblot::test::ParsedPage parsed = tumblot::test::ParseHtmlPage(page.text);
    Check(parsed.unexpectedElements.empty(), "names inject no markup", page.text);
    Check(parsed.links.size() == 2, "two links read back", page.text);
    CheckLinkTarget(parsed.links[0].href, absolutePath, false, namesAreBytes, page.text);
    CheckLinkTarget(parsed.links[1].href, relativeLink, true, namesAreBytes, page.text);
    if (!SurvivesParsing(fileNamePart, false)) return 0;
    Check(parsed.title == fileNamePart, "the title reads back", page.text);
    for (const auto& link : parsed.links) {
        Check(link.text == fileNamePart, "the visible text reads back", page.text);
    }
    return 0;
}
