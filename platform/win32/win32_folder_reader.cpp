// SPDX-License-Identifier: MIT
#include "platform/win32/win32_folder_reader.h"

#include <cstdint>
#include <string_view>

#include "platform/attributes.h"
#include "platform/win32/win32_api.h"

namespace tumblot {
namespace {

// Folder times count in 100 ns from 1601; the difference to the Unix epoch in seconds.
constexpr std::int64_t kEpochDifference = 11'644'473'600;
// FAT keeps 2 s; other volumes update a folder's time lazily enough not to trust less.
constexpr std::int64_t kGranularity = 2'000'000'000;
// Subfolders with either attribute are not reported; files with them are.
constexpr DWORD kSubfolderAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

std::int64_t Nanoseconds(const FILETIME& time) {
    std::int64_t ticks =
        (static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // 116444736000000000 ticks, the start of 1970, give 0, and one tick more gives 100.
    return (ticks - kEpochDifference * 10'000'000) * 100;
}

std::int64_t Now() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return Nanoseconds(now);
}

// Reported as subfolders, these two would lead a walk back into the same folder or its parent.
bool IsDotName(const wchar_t* name) {
    return std::wstring_view(name) == L"." || std::wstring_view(name) == L"..";
}

bool MeansNoEntries(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_NO_MORE_FILES;
}

// Calls step for every entry of the listing of pattern; false when the folder is missing.
template <typename Step>
bool ForEachEntry(const std::string& pattern, const std::string& prefix, Step step) {
    WIN32_FIND_DATAW entry;
    HANDLE handle = FindFirstFileExW(win32::Widen(pattern).c_str(), FindExInfoBasic, &entry,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        // A missing file means the folder exists but nothing matched, which is an empty success;
        // the other codes answer false.
        if (MeansNoEntries(error)) return error == ERROR_FILE_NOT_FOUND;
        win32::ThrowError(Operation::List, prefix, error);
    }
    // Closes the search on every way out, including an exception from step or from ThrowError.
    struct Closer {
        HANDLE handle;
        ~Closer() { FindClose(handle); }
    } closer{handle};
    // The opening call has already filled in the first entry, so it is handled before asking for
    // the next.
    do {
        if (!IsDotName(entry.cFileName)) step(entry);
    } while (FindNextFileW(handle, &entry));
    DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES) win32::ThrowError(Operation::List, prefix, error);
    return true;
}

}  // namespace

// Subfolders are reported whatever their names, while files must match the pattern. With "*.txt"
// the first pass reports the folder "docs" and the second the file "a.txt"; a pattern that matches
// every name needs just one pass.
std::optional<FolderTime> Win32FolderReader::ReadFolder(const std::string& prefix,
                                                        const std::string& namePattern,
                                                        const EntryStep& take) {
    // Read before the listing, so an entry added meanwhile leaves the folder with a newer time
    // than the one returned, not an older listing under a newer time.
    std::optional<FolderTime> time = TimeOfFolder(prefix);
    if (time) time->granularity = kGranularity;
    bool everyName = namePattern.empty() || namePattern == "*" || namePattern == "*.*";
    bool found = ForEachEntry(prefix + "*", prefix, [&](const WIN32_FIND_DATAW& entry) {
        DWORD attributes = entry.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            if ((attributes & kSubfolderAttributes) == 0)
                take(win32::Narrow(entry.cFileName), Kind::Subfolder);
        } else if (everyName) {
            take(win32::Narrow(entry.cFileName), Kind::File);
        }
    });
    // With a missing folder there is nothing left to search, and with every name wanted the files
    // have already been reported.
    if (!found || everyName) return time;
    ForEachEntry(prefix + namePattern, prefix, [&](const WIN32_FIND_DATAW& entry) {
        // A folder such as "old.txt" may match too, but the first pass has already dealt with
        // folders.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            take(win32::Narrow(entry.cFileName), Kind::File);
    });
    return time;
}

std::optional<FolderTime> Win32FolderReader::TimeOfFolder(const std::string& prefix) {
    // The clock is read before the folder's time, so a change made between the two calls can carry
    // a time later than now.
    std::int64_t now = Now();
    WIN32_FILE_ATTRIBUTE_DATA data;
    // A path that cannot be read and one that names a file both give no time, without throwing.
    if (!GetFileAttributesExW(win32::Widen(prefix).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return std::nullopt;
    return FolderTime{Nanoseconds(data.ftLastWriteTime), now, 0};
}

}  // namespace tumblot
