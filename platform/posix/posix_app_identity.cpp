// SPDX-License-Identifier: MIT
#include "platform/posix/posix_app_identity.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/posix/posix_error.h"

namespace tumblot {
namespace {

// Finds the program's own folder and decides from its layout where its files go. The constructor
// works out the folder and the layout once, and both stay fixed for the object's life. The
// directory methods instead look at the environment and the folder's permissions on each call, and
// create a per-user folder before returning it. They throw when that folder cannot be made.
std::string ExecutablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) throw ErrnoError(Operation::ReadAttributes, "/proc/self/exe", errno);
        // readlink cuts a long path short without an error and adds no closing NUL. A completely
        // filled buffer may therefore hold a cut path, and is doubled for another try.
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

std::string FolderOfExecutable(const std::string& executablePath) {
    std::size_t last = executablePath.rfind('/');
    if (last == std::string::npos) return ".";
    // For "/tumblot" the cut below would give an empty text instead of the root.
    if (last == 0) return "/";
    return executablePath.substr(0, last);
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user's passwd entry is asked next.
    if (home != nullptr && *home != '\0') return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

// The XDG rules ignore an unset, empty or relative value.
const char* AbsoluteEnvironmentFolder(const char* name) {
    // The pointer leads into the environment itself; the callers pass it straight to Below, which
    // copies it.
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

// A folder below base, with one "/" between them: a home of "/" (HOME=/, or a user
// without a passwd entry) or a value ending in "/" would otherwise give "//".
std::string Below(std::string base, const char* rest) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + rest;
}

std::string UserConfigurationDirectory() {
    if (const char* configHome = AbsoluteEnvironmentFolder("XDG_CONFIG_HOME"))
        return Below(configHome, "tumblot");
    return Below(HomeDirectory(), ".config/tumblot");
}

std::string UserStateDirectory() {
    if (const char* stateHome = AbsoluteEnvironmentFolder("XDG_STATE_HOME"))
        return Below(stateHome, "tumblot");
    return Below(HomeDirectory(), ".local/state/tumblot");
}

std::string UserRuntimeDirectory() {
    if (const char* runtime = AbsoluteEnvironmentFolder("XDG_RUNTIME_DIR"))
        return Below(runtime, "tumblot");
    if (const char* cacheHome = AbsoluteEnvironmentFolder("XDG_CACHE_HOME"))
        return Below(cacheHome, "tumblot");
    return Below(HomeDirectory(), ".cache/tumblot");
}

// Creates a folder and its missing parents. When the folder is not there afterwards,
// throws for the first folder whose creation was refused, with its reason (a file in the
// folder would only say that the folder is missing).
void CreateFolders(const std::string& folder) {
    int refusal = 0;
    std::string refused = folder;
    auto create = [&refusal, &refused](const std::string& path) {
        // EEXIST is the normal answer for parents already there. Only the first other refusal is
        // kept, since later ones may merely follow from it, such as ENOENT below a parent that
        // could not be made.
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST && refusal == 0) {
            refusal = errno;
            refused = path;
        }
    };
    // Starting at 1 skips the root's slash, which would give an empty path. "/a/b/c" creates "/a"
    // and "/a/b" here and the whole path after the loop.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        create(folder.substr(0, slash));
    create(folder);
    struct stat info;
    // The result decides, not the mkdir calls: a refusal for a parent does no harm when the folder
    // exists. If a plain file stands at the folder's path, mkdir says EEXIST, no refusal is
    // recorded and ENOTDIR is reported.
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
    throw ErrnoError(Operation::Create, refused, refusal != 0 ? refusal : ENOTDIR);
}

std::string CreatedFolder(const std::string& folder) {
    CreateFolders(folder);
    return folder;
}

bool IsPortableLayout(const std::string& applicationDirectory) {
    struct stat status {};
    return ::stat((applicationDirectory + "/lnkforge").c_str(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

}  // namespace

PosixAppIdentity::PosixAppIdentity() : PosixAppIdentity(ExecutablePath()) {}

// portable_ is worked out from applicationDirectory_, so that member must stay declared first in
// the class.
PosixAppIdentity::PosixAppIdentity(const std::string& executablePath)
    : applicationDirectory_(FolderOfExecutable(executablePath)),
      portable_(IsPortableLayout(applicationDirectory_)) {}

std::string PosixAppIdentity::ApplicationDirectory() { return applicationDirectory_; }

std::string PosixAppIdentity::DataDirectory() {
    // Asked again on each call, so the answer can change while the program runs if the folder's
    // permissions do.
    if (portable_ && ::access(applicationDirectory_.c_str(), W_OK) == 0)
        return applicationDirectory_;
    return CreatedFolder(UserConfigurationDirectory());
}

std::string PosixAppIdentity::PathListDirectory() {
    // Going through DataDirectory gives a portable copy in an unwritable folder the same fallback
    // as its settings.
    return portable_ ? DataDirectory() : CreatedFolder(UserRuntimeDirectory());
}

std::string PosixAppIdentity::StateDirectory() {
    return portable_ ? DataDirectory() : CreatedFolder(UserStateDirectory());
}

std::string PosixAppIdentity::ShortcutMakerPath() {
    if (portable_) return applicationDirectory_ + "/lnkforge";
    namespace fs = std::filesystem;
    // lexically_normal resolves "." and ".." in the text alone, so this works even when lnkforge
    // is not there.
    return (fs::path(applicationDirectory_) / kInstalledShortcutMakerFolder / "lnkforge")
        .lexically_normal()
        .string();
}

// Unique only among running processes: the system may give the number out again after this one
// ends.
std::string PosixAppIdentity::InstanceId() { return std::to_string(::getpid()); }

}  // namespace tumblot
