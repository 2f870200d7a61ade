#include "platform/posix/posix_app_identity.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/posix/posix_error.h"

namespace tumblot {
namespace {

std::string ExecutablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) throw ErrnoError(Operation::ReadAttributes, "/proc/self/exe", errno);
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::string FolderOfExecutable(const std::string& executablePath) {
    std::size_t last = executablePath.rfind('/');
    if (last == std::string::npos) return ".";
    if (last == 0) return "/";
    return executablePath.substr(0, last);
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

std::string UserConfigurationDirectory() {
    // The XDG rules ignore a relative value.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/') return std::string(configHome) + "/tumblot";
    return HomeDirectory() + "/.config/tumblot";
}

// Creates a folder and its missing parents. When the folder is not there afterwards,
// throws with the reason the first refused creation gave (a file in the folder would
// only say that the folder is missing).
void CreateFolders(const std::string& folder) {
    int refusal = 0;
    auto create = [&refusal](const std::string& path) {
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST && refusal == 0) refusal = errno;
    };
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        create(folder.substr(0, slash));
    create(folder);
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
    throw ErrnoError(Operation::Create, folder, refusal != 0 ? refusal : ENOTDIR);
}

}  // namespace

PosixAppIdentity::PosixAppIdentity() : PosixAppIdentity(ExecutablePath()) {}

PosixAppIdentity::PosixAppIdentity(const std::string& executablePath)
    : applicationDirectory_(FolderOfExecutable(executablePath)) {}

std::string PosixAppIdentity::ApplicationDirectory() { return applicationDirectory_; }

std::string PosixAppIdentity::DataDirectory() {
    if (::access(applicationDirectory_.c_str(), W_OK) == 0) return applicationDirectory_;
    std::string folder = UserConfigurationDirectory();
    CreateFolders(folder);
    return folder;
}

std::string PosixAppIdentity::ShortcutMakerPath() { return applicationDirectory_ + "/lnkforge"; }

}  // namespace tumblot
