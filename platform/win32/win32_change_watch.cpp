// SPDX-License-Identifier: MIT
#include "platform/win32/win32_change_watch.h"

#include <algorithm>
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

using win32::SameName;

// The folder part of a record's name: everything before its last "\".
std::wstring_view FolderPartOf(std::wstring_view name) {
    std::size_t end = name.rfind(L'\\');
    return end == std::wstring_view::npos ? std::wstring_view() : name.substr(0, end);
}

// The entry a record names, within its folder.
std::wstring_view EntryOf(std::wstring_view name) {
    std::size_t end = name.rfind(L'\\');
    return end == std::wstring_view::npos ? name : name.substr(end + 1);
}

// A name in the form that compares equal for every spelling the file system takes for it.
std::wstring Folded(std::wstring_view name) {
    std::wstring folded(name);
    if (!folded.empty())
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.data(),
                      static_cast<int>(name.size()), folded.data(), static_cast<int>(folded.size()),
                      nullptr, nullptr, 0);
    return folded;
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

bool Win32ChangeWatch::TakeRecords(
    const std::function<void(std::wstring_view name, unsigned long action)>& take) {
    for (;;) {
        DWORD bytes = 0;
        if (!GetOverlappedResult(reading_->folder, &reading_->overlapped, &bytes, FALSE))
            return GetLastError() == ERROR_IO_INCOMPLETE;
        // No bytes: the records did not fit, and what changed is unknown.
        if (bytes == 0) return false;
        const auto* base = reinterpret_cast<const BYTE*>(reading_->records.data());
        for (DWORD at = 0;;) {
            const auto* record = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(base + at);
            take(std::wstring_view(record->FileName, record->FileNameLength / sizeof(WCHAR)),
                 record->Action);
            if (record->NextEntryOffset == 0) break;
            at += record->NextEntryOffset;
        }
        if (!Listen()) return false;
    }
}

bool Win32ChangeWatch::WatchFolder(const std::string&) { return reading_ != nullptr; }

bool Win32ChangeWatch::Changed() {
    if (changed_ || reading_ == nullptr) return true;
    if (!TakeRecords([this](std::wstring_view name, unsigned long action) {
            if (!IsOwnLateChange(name, action)) changed_ = true;
        }))
        changed_ = true;
    return changed_;
}

// A record that came after Absorb is the caller's own when it is in a folder the caller
// made entries in and names a copy's temporary file there, or the arrival of an entry the
// caller made there whose record had not come yet. Once it has come, any later record of
// that entry (its removal, say) counts as a change.
bool Win32ChangeWatch::IsOwnLateChange(std::wstring_view name, unsigned long action) {
    std::wstring_view folder = FolderPartOf(name);
    auto own = std::find_if(ownFolders_.begin(), ownFolders_.end(),
                            [&](const OwnFolder& known) { return SameName(known.folder, folder); });
    if (own == ownFolders_.end()) return false;
    std::wstring_view entry = EntryOf(name);
    if (win32::IsCopyTemporaryName(entry)) return true;
    return (action == FILE_ACTION_ADDED || action == FILE_ACTION_RENAMED_NEW_NAME) &&
           own->awaited.erase(Folded(entry)) > 0;
}

Win32ChangeWatch::OwnFolder& Win32ChangeWatch::OwnFolderNamed(const std::wstring& folder) {
    for (OwnFolder& own : ownFolders_)
        if (SameName(own.folder, folder)) return own;
    return ownFolders_.emplace_back(OwnFolder{folder, {}});
}

bool Win32ChangeWatch::Absorb(const std::string& prefix, const std::string& name) {
    if (changed_ || reading_ == nullptr || prefix.size() < rootPrefix_.size() ||
        prefix.compare(0, rootPrefix_.size(), rootPrefix_) != 0)
        return false;
    // The folder as the records name it: relative to the root, without a final "\".
    std::wstring folder = win32::Widen(prefix.substr(rootPrefix_.size()));
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    OwnFolder& own = OwnFolderNamed(folder);
    if (!name.empty()) own.awaited.insert(Folded(win32::Widen(name)));
    // Whatever changed in that folder so far is seen when the caller reads it again.
    if (!TakeRecords([&](std::wstring_view record, unsigned long action) {
            if (!IsOwnLateChange(record, action) && !SameName(FolderPartOf(record), folder))
                changed_ = true;
        }))
        changed_ = true;
    return !changed_;
}

void Win32ChangeWatch::End() {
    reading_.reset();
    ownFolders_.clear();
    changed_ = true;
}

}  // namespace tumblot
