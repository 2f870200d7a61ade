// SPDX-License-Identifier: MIT
#include "engine/html_file_list.h"

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "platform/paths.h"
#include "text/case_insensitive.h"

namespace tumblot {
namespace {

// Footer line 3: the product's credit after one ideographic space (U+3000).
constexpr std::string_view kCreditLine =
    "<div Align = right>Created by Tumblot\u3000(C) 2026 Tumblot developers</div>";

// Names and paths may hold the characters that delimit markup; they are written as
// character references so that no name can break the page or inject markup. A browser
// decodes the references before it reads a link or shows a text.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string PercentEncoded(char byte) {
    char encoded[4];
    std::snprintf(encoded, sizeof encoded, "%%%02X", static_cast<unsigned char>(byte));
    return encoded;
}

// What a browser's URL parser reads as something other than a name: % begins an escape,
// # a fragment, ? a query. Where names are bytes, "\" is also read as a separator,
// control characters are dropped or trimmed, and bytes that are not UTF-8 cannot stand in
// a URL at all.
bool IsMisreadInLink(char byte, const FoldedCharacter& character, bool namesAreBytes) {
    if (byte == '%' || byte == '#' || byte == '?') return true;
    if (!namesAreBytes) return false;
    bool control = static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
    return byte == '\\' || control || IsRawByte(character);
}

enum class LinkKind { Absolute, Relative };

// A path as a link target that leads to the file it names. Besides the misread
// characters, a blank at either end is encoded (a URL parser trims it), and so is a colon
// before the first "/" of a relative target, which would otherwise make the first name a
// scheme ("javascript:x.txt"). Everything else stays as it is; & < > " are left to
// EscapeHtml.
std::string LinkTarget(std::string_view path, const PathStyle& paths, LinkKind kind) {
    std::size_t firstLevelEnd = kind == LinkKind::Relative ? path.find('/') : 0;
    std::string target;
    target.reserve(path.size());
    for (std::size_t pos = 0; pos < path.size();) {
        FoldedCharacter character = FoldedCharacterAt(path, pos);
        char byte = path[pos];
        bool edgeBlank = byte == ' ' && (pos == 0 || pos + 1 == path.size());
        bool schemeColon = byte == ':' && pos < firstLevelEnd;
        if (IsMisreadInLink(byte, character, paths.NamesAreBytes()) || edgeBlank || schemeColon) {
            target += PercentEncoded(byte);
        } else {
            target.append(path.substr(pos, character.length));
        }
        pos += character.length;
    }
    return target;
}

std::string EntryLine(std::string_view linkTarget, std::string_view visibleText) {
    std::string line = "<li><a href=\"";
    line += EscapeHtml(linkTarget);
    line += "\">";
    line += EscapeHtml(visibleText);
    line += "</a>";
    return line;
}

// The longest leading level of the destination prefix (C:\, C:\a\, C:\a\b\ ... in turn)
// that the file's folder also starts with; empty when not even the first one does.
std::string CommonPrefix(std::string_view filesFolder, std::string_view destinationPrefix,
                         const PathStyle& paths) {
    const std::string separator = paths.Separator();
    std::string_view common;
    std::size_t start = 0;
    while (true) {
        std::size_t found = destinationPrefix.find(separator, start);
        if (found == std::string_view::npos) break;
        std::string_view level = destinationPrefix.substr(0, found + separator.size());
        if (!paths.LeadingMatch(filesFolder, level)) break;
        common = level;
        start = found + separator.size();
    }
    return std::string(common);
}

std::size_t CountOccurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

}  // namespace

void WriteHtmlHeader(TextWriter& page, const std::string& outputName) {
    page.WriteLine("<html>");
    page.WriteLine("<head>");
    page.WriteLine("<title>" + EscapeHtml(outputName) + "</title>");
    page.WriteLine("</head>");
    page.WriteLine("<body>");
    page.WriteLine("<h1>File list</h1>");
    page.WriteLine("<h3></h3><hr>");
    page.WriteLine("<ul>");
}

void WriteAbsoluteEntry(TextWriter& page, const std::string& targetPrefix,
                        const std::string& relativePath, const std::string& fileNamePart,
                        const PathStyle& paths) {
    std::string target = LinkTarget(targetPrefix + relativePath, paths, LinkKind::Absolute);
    page.WriteLine(EntryLine(target, fileNamePart));
}

void WriteRelativeEntry(TextWriter& page, const std::string& targetPrefix,
                        const std::string& destinationPrefix, const std::string& relativePath,
                        const std::string& fileNamePart, const PathStyle& paths) {
    const std::string separator = paths.Separator();
    std::string path = targetPrefix + relativePath;
    std::string folder = RelativeFolder(FolderPart(path, separator), destinationPrefix, paths);
    std::string target = LinkTarget(folder + fileNamePart, paths, LinkKind::Relative);
    page.WriteLine(EntryLine(target, fileNamePart));
}

std::string RelativeFolder(const std::string& filesFolder, const std::string& destinationPrefix,
                           const PathStyle& paths) {
    const std::string separator = paths.Separator();
    // The destination is the file's folder or above it: the rest of the path leads there.
    if (paths.LeadingMatch(filesFolder, destinationPrefix)) {
        return WithSlashes(WithoutLeading(filesFolder, destinationPrefix, paths), separator);
    }
    // Otherwise climb from the destination to the part both share, then descend.
    std::string common = CommonPrefix(filesFolder, destinationPrefix, paths);
    std::string below = WithoutLeading(filesFolder, common, paths);
    std::string destinationBelow = WithoutLeading(destinationPrefix, common, paths);
    std::string climb;
    for (std::size_t level = CountOccurrences(destinationBelow, separator); level > 0; --level) {
        climb += "../";
    }
    return climb + WithSlashes(below, separator);
}

void WriteHtmlFooter(TextWriter& page) {
    page.WriteLine("</ul>");
    page.WriteLine("<hr>");
    page.WriteLine(std::string(kCreditLine));
    page.WriteLine("</body></html>");
}

}  // namespace tumblot
