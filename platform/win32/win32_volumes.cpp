// SPDX-License-Identifier: MIT
#include "platform/win32/win32_volumes.h"

#include "platform/win32/win32_api.h"

namespace tumblot {
namespace {

// The drive of the Windows folder, for when the drive mask cannot be read.
std::string SystemDriveRoot() {
    wchar_t folder[MAX_PATH];
    UINT length = GetSystemWindowsDirectoryW(folder, MAX_PATH);
    if (length >= 3 && length < MAX_PATH) return win32::Narrow(std::wstring_view(folder, 3));
    return "C:\\";
}

}  // namespace

std::vector<std::string> Win32Volumes::Roots() {
    DWORD drives = GetLogicalDrives();
    if (drives == 0) return {SystemDriveRoot()};
    std::vector<std::string> roots;
    for (int letter = 0; letter < 26; ++letter) {
        if (drives & (1u << letter))
            roots.push_back(std::string(1, static_cast<char>('A' + letter)) + ":\\");
    }
    return roots;
}

}  // namespace tumblot
