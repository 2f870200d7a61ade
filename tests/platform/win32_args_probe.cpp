// SPDX-License-Identifier: MIT
// A stand-in for a started program: writes the arguments it received after the first,
// one per line in UTF-8, into the file its first argument names; started without
// arguments, it writes an empty "probe-report.txt" beside itself. The file is written
// under another name and renamed, so a waiting test never reads it half-written.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// After <windows.h>, which it builds on.
#include <shellapi.h>

#include <string>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) return 2;
    std::wstring report;
    for (int i = 2; i < count; ++i) report += std::wstring(arguments[i]) + L"\n";
    std::string bytes(static_cast<std::size_t>(report.size() * 4 + 1), '\0');
    int size = WideCharToMultiByte(CP_UTF8, 0, report.data(), static_cast<int>(report.size()),
                                   bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    std::wstring target = count >= 2 ? std::wstring(arguments[1]) : std::wstring();
    if (target.empty()) {
        target = arguments[0];
        target = target.substr(0, target.find_last_of(L"\\/") + 1) + L"probe-report.txt";
    }
    std::wstring partial = target + L".part";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(size), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
