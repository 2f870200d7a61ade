// SPDX-License-Identifier: MIT
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace tumblot::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        name << "tumblot-test-" << std::hex << random();
        fs::path candidate = base / name.str();
        // False means the name is already taken, so another is drawn; true means this call created
        // the folder and the destructor may delete it.
        if (fs::create_directory(candidate)) {
            path_ = candidate.make_preferred().string();
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder in " + base.string());
}

TempFolder::~TempFolder() {
    // The overloads that take an error code keep file system errors from throwing out of the
    // destructor.
    std::error_code error;
    // A test may leave a folder without write permission; removal needs it back.
    for (auto it = fs::recursive_directory_iterator(path_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Permissions are added before the iterator advances and opens the folder: mode 0500
        // becomes 0700. Links are left out because the change would reach their targets.
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(path_, error);
}

std::string TempFolder::Prefix() const {
    return path_ + static_cast<char>(fs::path::preferred_separator);
}

// An absolute argument would replace the temporary folder instead of extending it.
std::string TempFolder::PathOf(const std::string& relative) const {
    return (fs::path(path_) / relative).make_preferred().string();
}

std::string TempFolder::MakeFolder(const std::string& relative) const {
    std::string path = PathOf(relative);
    fs::create_directories(path);
    return path;
}

std::string TempFolder::WriteFile(const std::string& relative, const std::string& contents) const {
    std::string path = PathOf(relative);
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode keeps line ends as given on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Flushing brings out buffered write errors here; a failed open ends up here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
    return path;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// A final line break adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> CrLfLines(const std::string& contents) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find("\r\n", start);
        // The last line may lack its break; start then passes the end and the loop stops.
        if (end == std::string::npos) end = contents.size();
        lines.push_back(contents.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace tumblot::test
