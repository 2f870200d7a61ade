#include "tools/lnkforge/shortcut_names.h"

namespace tumblot {

std::string NumberedName(std::string_view fileName, int number) {
    if (number <= 1) return std::string(fileName);
    std::size_t dot = fileName.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) dot = fileName.size();
    std::string name(fileName.substr(0, dot));
    name += " (" + std::to_string(number) + ")";
    name += fileName.substr(dot);
    return name;
}

std::string_view FileNamePart(std::string_view path, std::string_view separators) {
    std::size_t last = path.find_last_of(separators);
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

std::vector<std::string> PathListLines(std::string_view contents) {
    std::vector<std::string> lines;
    while (!contents.empty()) {
        std::size_t end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        contents.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace tumblot
