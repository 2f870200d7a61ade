// SPDX-License-Identifier: MIT
#include "platform/win32/win32_change_watch.h"

#include "platform/win32/win32_api.h"

namespace tumblot {
namespace {

// Names added, removed or renamed, and attribute changes (a folder made hidden is no
// longer entered); writes into files change none of these.
constexpr DWORD kEntryChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES;

}  // namespace

Win32ChangeWatch::~Win32ChangeWatch() { End(); }

bool Win32ChangeWatch::Begin(const std::string& rootPrefix, bool subtree) {
    End();
    HANDLE handle = FindFirstChangeNotificationW(win32::Widen(rootPrefix).c_str(),
                                                 subtree ? TRUE : FALSE, kEntryChanges);
    if (handle == INVALID_HANDLE_VALUE) return false;
    handle_ = handle;
    changed_ = false;
    return true;
}

bool Win32ChangeWatch::WatchFolder(const std::string&) { return handle_ != nullptr; }

bool Win32ChangeWatch::Changed() {
    if (changed_ || handle_ == nullptr) return true;
    // Signalled once anything changed; a failed wait vouches for nothing either.
    if (WaitForSingleObject(static_cast<HANDLE>(handle_), 0) != WAIT_TIMEOUT) changed_ = true;
    return changed_;
}

void Win32ChangeWatch::End() {
    if (handle_ != nullptr) FindCloseChangeNotification(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
    changed_ = true;
}

}  // namespace tumblot
