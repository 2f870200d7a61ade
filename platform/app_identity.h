#pragma once

#include <string>

namespace tumblot {

inline constexpr const char* kApplicationTitle = "Tumblot";
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 5;
inline constexpr int kVersionRevision = 0;
inline constexpr int kVersionBuild = 25;

// Where the program lives and where it keeps its files.
class AppIdentity {
  public:
    virtual ~AppIdentity() = default;
    // The folder of the program's executable, without a trailing separator.
    virtual std::string ApplicationDirectory() = 0;
    // The folder for the settings file and the path list: the application directory,
    // or, when that is not writable, the per-user configuration folder (created on demand;
    // throws PlatformError with the system's reason when it cannot be made).
    virtual std::string DataDirectory() = 0;
    // The shortcut maker beside the executable: lnkforge (POSIX) or lnkforge.exe (Win32).
    virtual std::string ShortcutMakerPath() = 0;
};

}  // namespace tumblot
