// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/app_identity.h"

namespace tumblot {

// The program's folder from /proc/self/exe, and where its files go, by its layout:
// - a portable copy (lnkforge beside the executable) keeps the settings and the path list
//   beside it, or in $XDG_CONFIG_HOME/tumblot (by default ~/.config/tumblot) when that
//   folder is not writable;
// - an installed copy (lnkforge in the libexec folder) never writes into its program
//   folder, whoever runs it: the settings go to $XDG_CONFIG_HOME/tumblot, the path list to
//   $XDG_RUNTIME_DIR/tumblot or, without one, $XDG_CACHE_HOME/tumblot (~/.cache/tumblot),
//   the draw history to $XDG_STATE_HOME/tumblot (~/.local/state/tumblot).
// The folders are created on first use.
class PosixAppIdentity : public AppIdentity {
  public:
    PosixAppIdentity();
    // For tests: the identity of a program at executablePath.
    explicit PosixAppIdentity(const std::string& executablePath);

    std::string ApplicationDirectory() override;
    std::string DataDirectory() override;
    std::string PathListDirectory() override;
    std::string StateDirectory() override;
    std::string ShortcutMakerPath() override;
    std::string InstanceId() override;

  private:
    std::string applicationDirectory_;
    bool portable_;
};

}  // namespace tumblot
