// SPDX-License-Identifier: MIT
#include "platform/win32/win32_change_watch.h"

#include <vector>

#include "platform/win32/win32_api.h"

namespace tumblot {
namespace {

// Names added, removed or renamed, and attribute changes (a folder made hidden is no
// longer entered); writes into files change none of these.
constexpr DWORD kEntryChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES;
// Records are DWORD-aligned; 64 KB is the most a network share delivers at once.
constexpr std::size_t kRecordWords = 64 * 1024 / sizeof(DWORD);

// The folder part of a record's name: everything before its last "\".
std::wstring_view FolderPartOf(std::wstring_view name) {
    std::size_t end = name.rfind(L'\\');
    return end == std::wstring_view::npos ? std::wstring_view() : name.substr(0, end);
}

// Names compare as the file system compares them, ignoring letter case.
bool SameName(std::wstring_view a, std::wstring_view b) {
    // The system refuses empty texts, which stand for the root here.
    if (a.empty() || b.empty()) return a.empty() && b.empty();
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

struct Win32ChangeWatch::Reading {
    HANDLE folder = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped{};
    std::vector<DWORD> records = std::vector<DWORD>(kRecordWords);

    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() {
        if (folder != INVALID_HANDLE_VALUE) {
            // The system must be done with the buffer before it goes.
            CancelIoEx(folder, &overlapped);
            DWORD bytes = 0;
            GetOverlappedResult(folder, &overlapped, &bytes, TRUE);
            CloseHandle(folder);
        }
        if (overlapped.hEvent != nullptr) CloseHandle(overlapped.hEvent);
    }
};

Win32ChangeWatch::Win32ChangeWatch() = default;

Win32ChangeWatch::~Win32ChangeWatch() { End(); }

bool Win32ChangeWatch::Begin(const std::string& rootPrefix, bool subtree) {
    End();
    auto reading = std::make_unique<Reading>();
    reading->folder =
        CreateFileW(win32::Widen(rootPrefix).c_str(), FILE_LIST_DIRECTORY,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (reading->folder == INVALID_HANDLE_VALUE) return false;
    reading->overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (reading->overlapped.hEvent == nullptr) return false;
    reading_ = std::move(reading);
    rootPrefix_ = rootPrefix;
    subtree_ = subtree;
    if (!Listen()) {
        End();
        return false;
    }
    changed_ = false;
    return true;
}

bool Win32ChangeWatch::Listen() {
    ResetEvent(reading_->overlapped.hEvent);
    return ReadDirectoryChangesW(reading_->folder, reading_->records.data(),
                                 static_cast<DWORD>(reading_->records.size() * sizeof(DWORD)),
                                 subtree_ ? TRUE : FALSE, kEntryChanges, nullptr,
                                 &reading_->overlapped, nullptr) != FALSE;
}

bool Win32ChangeWatch::TakeRecords(const std::function<void(std::wstring_view name)>& take) {
    for (;;) {
        DWORD bytes = 0;
        if (!GetOverlappedResult(reading_->folder, &reading_->overlapped, &bytes, FALSE))
            return GetLastError() == ERROR_IO_INCOMPLETE;
        // No bytes: the records did not fit, and what changed is unknown.
        if (bytes == 0) return false;
        const auto* base = reinterpret_cast<const BYTE*>(reading_->records.data());
        for (DWORD at = 0;;) {
            const auto* record = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(base + at);
            take(std::wstring_view(record->FileName, record->FileNameLength / sizeof(WCHAR)));
            if (record->NextEntryOffset == 0) break;
            at += record->NextEntryOffset;
        }
        if (!Listen()) return false;
    }
}

bool Win32ChangeWatch::WatchFolder(const std::string&) { return reading_ != nullptr; }

bool Win32ChangeWatch::Changed() {
    if (changed_ || reading_ == nullptr) return true;
    if (!TakeRecords([this](std::wstring_view) { changed_ = true; })) changed_ = true;
    return changed_;
}

bool Win32ChangeWatch::Absorb(const std::string& prefix) {
    if (changed_ || reading_ == nullptr || prefix.size() < rootPrefix_.size() ||
        prefix.compare(0, rootPrefix_.size(), rootPrefix_) != 0)
        return false;
    // The folder as the records name it: relative to the root, without a final "\".
    std::wstring folder = win32::Widen(prefix.substr(rootPrefix_.size()));
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    if (!TakeRecords([&](std::wstring_view name) {
            if (!SameName(FolderPartOf(name), folder)) changed_ = true;
        }))
        changed_ = true;
    return !changed_;
}

void Win32ChangeWatch::End() {
    reading_.reset();
    changed_ = true;
}

}  // namespace tumblot
