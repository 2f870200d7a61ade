// SPDX-License-Identifier: MIT
#include "platform/win32/win32_app_identity.h"

#include "platform/win32/win32_api.h"

// After <windows.h>, which it builds on.
#include <shlobj.h>

namespace tumblot {
namespace {

// A result that fills the whole buffer was cut short, so the buffer doubles, from 260 to 520 and
// on, until the length is smaller than its size.
std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) win32::ThrowLastError(Operation::Open, "GetModuleFileNameW");
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// Whether a file can be created in a folder. The attributes say nothing about the
// folder's access rights, so this tries: a unique file made and removed at once.
bool IsWritableFolder(const std::wstring& folder) {
    wchar_t probe[MAX_PATH];
    // Passing 0 makes the call create the file and not just invent a name, which is the actual
    // test. Any failure counts as not writable.
    if (GetTempFileNameW(folder.c_str(), L"tbt", 0, probe) == 0) return false;
    DeleteFileW(probe);
    return true;
}

// The Tumblot folder in the per-user known folder, made when missing; shown by its
// variable (such as %APPDATA%) when the system does not name it.
std::string PerUserFolder(REFKNOWNFOLDERID known, const char* variable) {
    wchar_t* appData = nullptr;
    HRESULT result = SHGetKnownFolderPath(known, KF_FLAG_CREATE, nullptr, &appData);
    std::wstring folder = SUCCEEDED(result) ? std::wstring(appData) + L"\\Tumblot" : std::wstring();
    CoTaskMemFree(appData);
    if (folder.empty())
        throw PlatformError(Operation::Create, std::string(variable) + "\\Tumblot",
                            win32::SystemReason(result));
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        win32::ThrowLastError(Operation::Create, win32::Narrow(folder));
    return win32::Narrow(folder);
}

}  // namespace

std::string Win32AppIdentity::ApplicationDirectory() {
    return win32::Narrow(win32::FolderOfPath(ExecutablePath()));
}

std::string Win32AppIdentity::DataDirectory() {
    if (!dataDirectory_) {
        std::string application = ApplicationDirectory();
        dataDirectory_ = IsWritableFolder(win32::Widen(application))
                             ? application
                             : PerUserFolder(FOLDERID_RoamingAppData, "%APPDATA%");
    }
    return *dataDirectory_;
}

// Beside the program when the settings are; otherwise the local, not roaming, folder.
std::string Win32AppIdentity::StateDirectory() {
    const std::string data = DataDirectory();
    if (data == ApplicationDirectory()) return data;
    return PerUserFolder(FOLDERID_LocalAppData, "%LOCALAPPDATA%");
}

std::string Win32AppIdentity::ShortcutMakerPath() {
    return ApplicationDirectory() + "\\lnkforge.exe";
}

// Unique among running processes only; the system may reuse the number after this one ends.
std::string Win32AppIdentity::InstanceId() { return std::to_string(GetCurrentProcessId()); }

}  // namespace tumblot
