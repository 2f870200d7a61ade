// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/app_identity.h"

namespace tumblot::test {

// The application's places on the in-memory file system's drive.
class FakeAppIdentity : public AppIdentity {
  public:
    std::string applicationDirectory = "C:\\Tumblot";
    // Settings tests spell out paths below this default; pointing it at a folder that does not
    // exist makes a save fail.
    std::string dataDirectory = "C:\\Tumblot";
    std::string shortcutMakerPath = "C:\\Tumblot\\lnkforge.exe";
    // Part of the temporary's name, so copies that run at once need different ids to keep their
    // half-written files apart.
    std::string instanceId = "1";

    std::string ApplicationDirectory() override { return applicationDirectory; }
    std::string DataDirectory() override { return dataDirectory; }
    std::string ShortcutMakerPath() override { return shortcutMakerPath; }
    std::string InstanceId() override { return instanceId; }
};

}  // namespace tumblot::test
