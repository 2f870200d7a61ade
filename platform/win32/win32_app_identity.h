// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "platform/app_identity.h"

namespace tumblot {

// The executable's folder from GetModuleFileNameW. When that folder is not writable (an
// installed copy under Program Files), the data live in %APPDATA%\Tumblot.
class Win32AppIdentity : public AppIdentity {
  public:
    std::string ApplicationDirectory() override;
    std::string DataDirectory() override;
    std::string StateDirectory() override;
    std::string ShortcutMakerPath() override;
    std::string InstanceId() override;

  private:
    std::optional<std::string> dataDirectory_;
};

}  // namespace tumblot
