// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/build_info.h"

namespace tumblot {

inline constexpr const char* kApplicationTitle = "Tumblot";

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
    // The folder for the path list handed to the shortcut maker. Where no other place is
    // set aside for short-lived files, the data folder.
    virtual std::string PathListDirectory() { return DataDirectory(); }
    // The folder for what is kept between runs without being a setting (the draw history).
    // Where no other place is set aside for it, the data folder.
    virtual std::string StateDirectory() { return DataDirectory(); }
    // The shortcut maker: lnkforge (POSIX) or lnkforge.exe (Win32).
    virtual std::string ShortcutMakerPath() = 0;
    // Tells this running copy of the program apart from every other one running at the
    // same time (its process id), for names of short-lived files no other copy may touch.
    virtual std::string InstanceId() = 0;
};

}  // namespace tumblot
