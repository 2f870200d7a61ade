// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/change_watch.h"

namespace tumblot {

// The change watch through a directory change notification on the root, with its whole
// subtree in tree mode (FindFirstChangeNotificationW); the folders the walk enters need
// no watch of their own. The notification handle is open only between Begin and End.
class Win32ChangeWatch : public ChangeWatch {
  public:
    Win32ChangeWatch() = default;
    ~Win32ChangeWatch() override;
    Win32ChangeWatch(const Win32ChangeWatch&) = delete;
    Win32ChangeWatch& operator=(const Win32ChangeWatch&) = delete;

    bool Begin(const std::string& rootPrefix, bool subtree) override;
    bool WatchFolder(const std::string& prefix) override;
    bool Changed() override;
    void End() override;

  private:
    void* handle_ = nullptr;  // the notification HANDLE, or nullptr
    bool changed_ = true;
};

}  // namespace tumblot
