// SPDX-License-Identifier: MIT
// lnkforge <path-list> <destination-folder>
//
// Makes, in the destination folder, a shortcut (.lnk) to each file the path list names,
// named after the file: "a.jpg.lnk". An existing name is never replaced: the shortcut
// takes the first free name of "a.jpg.lnk", "a (2).jpg.lnk", ... A shortcut that cannot
// be made is reported and the others are still made; so is a file whose path is too long
// for a shortcut to hold. The path list is in the ANSI code page, as Tumblot writes it.
#include "platform/win32/win32_api.h"

// After <windows.h>, which they build on.
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/lnkforge/lnkforge_options.h"
#include "tools/lnkforge/shortcut_names.h"

namespace {

using tumblot::FileNamePart;
using tumblot::kMaxShortcutNumber;
using tumblot::NumberedName;
using tumblot::win32::FromAnsi;
using tumblot::win32::Narrow;
using tumblot::win32::SystemReason;
using tumblot::win32::Widen;

void Report(const std::wstring& path, const std::string& reason) {
    std::fprintf(stderr, "lnkforge: %s: %s\n", Narrow(path).c_str(), reason.c_str());
}

bool ReadWholeFile(const std::wstring& path, std::string& contents) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    char block[64 * 1024];
    DWORD read = 0;
    bool ok = true;
    while ((ok = ReadFile(file, block, sizeof block, &read, nullptr)) && read > 0)
        contents.append(block, read);
    DWORD error = GetLastError();
    CloseHandle(file);
    SetLastError(error);
    return ok;
}

// A shortcut must not depend on the folder lnkforge ran in.
std::wstring AbsolutePath(const std::wstring& path) {
    DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring absolute(size, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), size, absolute.data(), nullptr);
    absolute.resize(length);
    return absolute;
}

// Reserves the first free name for a shortcut by creating it empty; CREATE_NEW fails
// for a name that exists, so a name is never taken from another file.
bool ReserveShortcutName(const std::wstring& destinationPrefix, const std::wstring& fileName,
                         std::wstring& shortcut) {
    for (int number = 1; number <= kMaxShortcutNumber; ++number) {
        std::wstring name = Widen(NumberedName(Narrow(fileName), number));
        shortcut = destinationPrefix + name + L".lnk";
        HANDLE file = CreateFileW(shortcut.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            Report(shortcut, SystemReason(error));
            return false;
        }
    }
    Report(destinationPrefix + fileName, "every name for its shortcut is taken");
    return false;
}

// A shortcut keeps its target in a buffer of MAX_PATH characters, the final NUL included:
// a longer path is saved cut short (an empty target, an item list ending inside a folder
// name), so such a file gets no shortcut and is reported instead.
constexpr std::size_t kLongestTarget = MAX_PATH - 1;

bool SameText(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Whether the link holds the whole target it was given, as the shell reads it back.
bool HoldsWholeTarget(IShellLinkW& link, const std::wstring& target) {
    wchar_t held[MAX_PATH] = {};
    return SUCCEEDED(link.GetPath(held, MAX_PATH, nullptr, SLGP_RAWPATH)) && SameText(held, target);
}

bool SaveShortcut(const std::wstring& target, const std::wstring& shortcut) {
    IShellLinkW* link = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, reinterpret_cast<void**>(&link));
    if (SUCCEEDED(result)) {
        result = link->SetPath(target.c_str());
        if (SUCCEEDED(result) && !HoldsWholeTarget(*link, target)) {
            link->Release();
            Report(target, "the shortcut cannot hold the whole path; no shortcut was made");
            DeleteFileW(shortcut.c_str());
            return false;
        }
        std::wstring folder = target.substr(0, target.find_last_of(L"\\/") + 1);
        if (SUCCEEDED(result)) result = link->SetWorkingDirectory(folder.c_str());
        IPersistFile* file = nullptr;
        if (SUCCEEDED(result))
            result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
        if (SUCCEEDED(result)) {
            result = file->Save(shortcut.c_str(), TRUE);
            file->Release();
        }
        link->Release();
    }
    if (FAILED(result)) {
        Report(shortcut, SystemReason(static_cast<DWORD>(result)));
        DeleteFileW(shortcut.c_str());
        return false;
    }
    return true;
}

bool MakeShortcut(const std::wstring& path, const std::wstring& destinationPrefix) {
    std::wstring fileName = Widen(FileNamePart(Narrow(path), "\\/"));
    if (fileName.empty()) {
        Report(path, "the path names no file");
        return false;
    }
    std::wstring target = AbsolutePath(path);
    if (target.size() > kLongestTarget) {
        Report(target, "the path is longer than the " + std::to_string(kLongestTarget) +
                           " characters a shortcut can hold; no shortcut was made");
        return false;
    }
    std::wstring shortcut;
    return ReserveShortcutName(destinationPrefix, fileName, shortcut) &&
           SaveShortcut(target, shortcut);
}

// The arguments as the C runtime would split them, in UTF-16, so that names outside the
// ANSI code page arrive whole.
std::vector<std::wstring> Arguments() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 0; words != nullptr && i < count; ++i) arguments.emplace_back(words[i]);
    LocalFree(words);
    return arguments;
}

}  // namespace

int main() {
    std::vector<std::wstring> arguments = Arguments();
    if (arguments.size() == 2 && tumblot::AnswerInformationOption(Narrow(arguments[1]))) return 0;
    if (arguments.size() != 3 || arguments[2].empty()) {
        std::fprintf(stderr, "%s\n", tumblot::kLnkforgeUsage);
        return 2;
    }
    std::string contents;
    if (!ReadWholeFile(arguments[1], contents)) {
        std::fprintf(stderr, "lnkforge: cannot read the path list %s: %s\n",
                     Narrow(arguments[1]).c_str(), SystemReason(GetLastError()).c_str());
        return 1;
    }
    std::wstring destinationPrefix = arguments[2];
    if (destinationPrefix.back() != L'\\' && destinationPrefix.back() != L'/')
        destinationPrefix += L'\\';

    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fprintf(stderr, "lnkforge: the shell's shortcut service is unavailable\n");
        return 1;
    }
    int failures = 0;
    for (const std::string& line : tumblot::PathListLines(contents))
        if (!MakeShortcut(Widen(FromAnsi(line)), destinationPrefix)) ++failures;
    CoUninitialize();
    return failures == 0 ? 0 : 1;
}
