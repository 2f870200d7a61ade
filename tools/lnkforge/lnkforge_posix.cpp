// SPDX-License-Identifier: MIT
// lnkforge <path-list> <destination-folder>
//
// Makes, in the destination folder, a symbolic link to each file the path list names,
// named after the file. An existing name is never replaced: the link takes the first free
// name of "a.jpg", "a (2).jpg", "a (3).jpg", ..., its stem shortened where the number
// would make the name too long for the folder. A link that cannot be made is reported on
// the standard error and the others are still made; a destination that is no folder we
// may write to is reported once. The exit code is 0 only when every link was made.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/lnkforge/lnkforge_options.h"
#include "tools/lnkforge/shortcut_names.h"

namespace {

using tumblot::FileNamePart;
using tumblot::kMaxShortcutNumber;
using tumblot::NumberedName;

// The whole file, or false with errno set.
bool ReadWholeFile(const char* path, std::string& contents) {
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char block[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (n == 0) break;
        contents.append(block, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// A link made in another folder must not depend on the folder lnkforge ran in.
std::string AbsolutePath(const std::string& path) {
    if (path.starts_with('/')) return path;
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr) return path;
    std::string absolute = std::string(cwd) + "/" + path;
    std::free(cwd);
    return absolute;
}

void Report(const std::string& path, const char* reason) {
    std::fprintf(stderr, "lnkforge: %s: %s\n", path.c_str(), reason);
}

// The longest file name the destination folder takes.
std::size_t MaxNameBytes(const std::string& destinationPrefix) {
    long max = ::pathconf(destinationPrefix.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : 255;
}

// Whether the destination is a folder links can be made in; reported when not.
bool UsableDestination(const std::string& destinationPrefix) {
    struct stat info;
    if (::stat(destinationPrefix.c_str(), &info) != 0) {
        Report(destinationPrefix, std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        Report(destinationPrefix, std::strerror(ENOTDIR));
        return false;
    }
    if (::access(destinationPrefix.c_str(), W_OK | X_OK) != 0) {
        Report(destinationPrefix, std::strerror(errno));
        return false;
    }
    return true;
}

// Links one file into the destination under its first free name.
bool MakeLink(const std::string& path, const std::string& destinationPrefix,
              std::size_t maxNameBytes) {
    std::string_view fileName = FileNamePart(path, "/");
    if (fileName.empty()) {
        Report(path, "the path names no file");
        return false;
    }
    std::string target = AbsolutePath(path);
    for (int number = 1; number <= kMaxShortcutNumber; ++number) {
        std::string name = NumberedName(fileName, number, maxNameBytes);
        if (name.empty()) {
            Report(path, "the name is too long for a link in the destination folder");
            return false;
        }
        std::string link = destinationPrefix + name;
        if (::symlink(target.c_str(), link.c_str()) == 0) return true;
        if (errno != EEXIST) {
            Report(link, std::strerror(errno));
            return false;
        }
    }
    Report(path, "every name for its link is taken");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && tumblot::AnswerInformationOption(argv[1])) return 0;
    if (argc != 3 || argv[2][0] == '\0') {
        std::fprintf(stderr, "%s\n", tumblot::kLnkforgeUsage);
        return 2;
    }
    std::string contents;
    if (!ReadWholeFile(argv[1], contents)) {
        std::fprintf(stderr, "lnkforge: cannot read the path list %s: %s\n", argv[1],
                     std::strerror(errno));
        return 1;
    }
    std::string destinationPrefix = argv[2];
    if (!destinationPrefix.ends_with('/')) destinationPrefix += '/';
    if (!UsableDestination(destinationPrefix)) return 1;

    std::size_t maxNameBytes = MaxNameBytes(destinationPrefix);
    int failures = 0;
    for (const std::string& path : tumblot::PathListLines(contents))
        if (!MakeLink(path, destinationPrefix, maxNameBytes)) ++failures;
    return failures == 0 ? 0 : 1;
}
