// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "platform/win32/win32_api.h"

namespace tumblot::test {

// A fresh folder under the temporary folder for one test, removed with everything in it
// (read-only, hidden and system entries too) when the test ends. Paths are UTF-8.
class Win32TestFolder {
  public:
    Win32TestFolder() {
        static std::atomic<int> counter{0};
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = win32::Narrow(temp) + "tumblot-test-" + std::to_string(GetCurrentProcessId()) +
                "-" + std::to_string(counter++);
        Remove(win32::Widen(path_));
        CreateDirectoryW(win32::Widen(path_).c_str(), nullptr);
    }
    ~Win32TestFolder() { Remove(win32::Widen(path_)); }
    Win32TestFolder(const Win32TestFolder&) = delete;
    Win32TestFolder& operator=(const Win32TestFolder&) = delete;

    // The folder, without a trailing separator.
    const std::string& path() const { return path_; }
    std::string Prefix() const { return path_ + "\\"; }

    // A folder or file below this one (relative names joined by "\"), given the
    // attributes; returns its full path.
    std::string MakeFolder(const std::string& relative, DWORD attributes = 0) const {
        std::string full = Prefix() + relative;
        CreateDirectoryW(win32::Widen(full).c_str(), nullptr);
        if (attributes != 0) SetFileAttributesW(win32::Widen(full).c_str(), attributes);
        return full;
    }
    std::string MakeFile(const std::string& relative, const std::string& bytes = "",
                         DWORD attributes = 0) const {
        std::string full = Prefix() + relative;
        HANDLE file = CreateFileW(win32::Widen(full).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (!bytes.empty())
            WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        if (attributes != 0) SetFileAttributesW(win32::Widen(full).c_str(), attributes);
        return full;
    }

    // The bytes of a file, or "<missing>".
    static std::string Contents(const std::string& path) {
        HANDLE file = CreateFileW(win32::Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return "<missing>";
        std::string bytes;
        char chunk[4096];
        DWORD read = 0;
        while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
            bytes.append(chunk, read);
        CloseHandle(file);
        return bytes;
    }

    // The bytes of a file that another process writes and then renames into place, once
    // it is there; "<missing>" when it has not come within half a minute.
    static std::string AwaitContents(const std::string& path) {
        for (int attempt = 0; attempt < 1500; ++attempt) {
            if (GetFileAttributesW(win32::Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES)
                return Contents(path);
            Sleep(20);
        }
        return "<missing>";
    }

    // The names in a folder (FindFirstFileW, "." and ".." left out), sorted.
    static std::vector<std::string> NamesIn(const std::string& folder) {
        std::vector<std::string> names;
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileW(win32::Widen(folder + "\\*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE) return names;
        do {
            std::wstring name = entry.cFileName;
            if (name != L"." && name != L"..") names.push_back(win32::Narrow(name));
        } while (FindNextFileW(find, &entry));
        FindClose(find);
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    static void Remove(const std::wstring& path) {
        DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            DeleteFileW(path.c_str());
            return;
        }
        WIN32_FIND_DATAW entry;
        HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = entry.cFileName;
                if (name != L"." && name != L"..") Remove(path + L"\\" + name);
            } while (FindNextFileW(find, &entry));
            FindClose(find);
        }
        RemoveDirectoryW(path.c_str());
    }

    std::string path_;
};

}  // namespace tumblot::test
