#pragma once

#include <string>

#include "platform/app_identity.h"

namespace tumblot {

// The program's folder from /proc/self/exe. When that folder is not writable (an
// installed copy), the data live in $XDG_CONFIG_HOME/tumblot, by default
// ~/.config/tumblot, created on first use.
class PosixAppIdentity : public AppIdentity {
  public:
    PosixAppIdentity();
    // For tests: the identity of a program at executablePath.
    explicit PosixAppIdentity(const std::string& executablePath);

    std::string ApplicationDirectory() override;
    std::string DataDirectory() override;
    std::string ShortcutMakerPath() override;

  private:
    std::string applicationDirectory_;
};

}  // namespace tumblot
