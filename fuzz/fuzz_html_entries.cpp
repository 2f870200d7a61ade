// RelativeFolder and the page writers on arbitrary prefixes and names.
#include <string>
#include <vector>

#include "engine/html_file_list.h"
#include "fuzz/fuzz_check.h"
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
// noncharacters and folds CR LF; file names holding CR or LF are never listed).
bool SurvivesParsing(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        tumblot::FoldedCharacter character = tumblot::FoldedCharacterAt(text, pos);
        bool control =
            character.value < 0x20 || (character.value >= 0x7F && character.value < 0xA0);
        bool noncharacter = (character.value >= 0xFDD0 && character.value <= 0xFDEF) ||
                            (character.value & 0xFFFE) == 0xFFFE;
        if (control || noncharacter || character.value > 0x10FFFF) return false;
        pos += character.length;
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

// The relative folder, followed from the destination, leads to the file's folder.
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
    std::vector<std::string> expected = Components(filesFolder);
    Check(resolved.size() == expected.size(), "the link reaches the file's folder", relative);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Check(tumblot::EqualsIgnoreCase(resolved[i], expected[i]),
              "the link reaches the file's folder", relative);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tumblot::fuzz::Fields fields(data, size);
    std::string targetPrefix = fields.Next();
    std::string destinationPrefix = fields.Next();
    std::string relativePath = fields.Next();
    std::string fileNamePart = fields.Next();
    const std::string separator = fields.NextByte() & 1 ? "\\" : "/";

    std::string filesFolder = targetPrefix + relativePath;
    filesFolder.erase(filesFolder.rfind(separator) + 1);
    std::string relative = tumblot::RelativeFolder(filesFolder, destinationPrefix, separator);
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
    tumblot::WriteAbsoluteEntry(page, targetPrefix, relativePath, fileNamePart);
    tumblot::WriteRelativeEntry(page, targetPrefix, destinationPrefix, relativePath, fileNamePart,
                                separator);
    tumblot::WriteHtmlFooter(page);

    bool parsable = SurvivesParsing(targetPrefix) && SurvivesParsing(destinationPrefix) &&
                    SurvivesParsing(relativePath) && SurvivesParsing(fileNamePart);
    if (!parsable) return 0;
    tumblot::test::ParsedPage parsed = tumblot::test::ParseHtmlPage(page.text);
    Check(parsed.unexpectedElements.empty(), "names inject no markup", page.text);
    Check(parsed.title == fileNamePart, "the title reads back", page.text);
    Check(parsed.links.size() == 2, "two links read back", page.text);
    Check(parsed.links[0].href == targetPrefix + relativePath, "the absolute link reads back",
          page.text);
    Check(parsed.links[1].href == relative + fileNamePart, "the relative link reads back",
          page.text);
    for (const auto& link : parsed.links) {
        Check(link.text == fileNamePart, "the visible text reads back", page.text);
    }
    return 0;
}
