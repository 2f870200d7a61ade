// SPDX-License-Identifier: MIT
#include "platform/win32/win32_file_system.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "platform/attributes.h"
#include "platform/path_guard.h"
#include "platform/win32/win32_api.h"
#include "platform/win32/win32_text_file.h"

namespace tumblot {

using win32::ThrowError;
using win32::ThrowLastError;
using win32::Widen;

namespace {

// Carries out the directory listing and the file operations with Win32 calls, widening each UTF-8
// path just before use and reporting failures as exceptions that name the path. A listing is
// shared state between calls: FirstName opens it, NextName continues it until it answers "", and
// EndListing drops it early, so one object runs one listing at a time. A copy is first written to
// a temporary file beside the target and then renamed over it, so the target never holds half a
// copy. A claim is a byte lock that lasts as long as the object ClaimFile returns.
constexpr DWORD kReportedAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                      FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
// Read-only is left out, so a read-only file is listed without being asked for.
constexpr DWORD kSpecialAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;

// Attributes hands the Windows bits to the caller without mapping them, which is right only while
// both sets of constants agree.
static_assert(FILE_ATTRIBUTE_READONLY == kAttrReadOnly && FILE_ATTRIBUTE_HIDDEN == kAttrHidden &&
              FILE_ATTRIBUTE_SYSTEM == kAttrSystem && FILE_ATTRIBUTE_DIRECTORY == kAttrDirectory);

// The admitted bits permit, they do not require: a plain file passes with any mask. With only
// hidden (0x2) admitted, a hidden read-only file (0x3) leaves 0 and passes, while a hidden system
// file (0x6) leaves 0x4 and is skipped.
bool IsAdmitted(DWORD attributes, int admittedAttributes) {
    return (attributes & kSpecialAttributes & ~static_cast<DWORD>(admittedAttributes)) == 0;
}

// "Folder\" lists every entry of the folder; FindFirstFileW wants a name pattern there.
std::wstring SearchPattern(const std::string& pattern) {
    std::wstring wide = Widen(pattern);
    // An empty pattern becomes "*", which lists the current folder.
    if (wide.empty() || wide.back() == L'\\' || wide.back() == L'/') wide += L'*';
    return wide;
}

// A missing folder counts as an empty listing, not as a failure.
bool MeansNoEntries(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_NO_MORE_FILES;
}

// A copy in progress: a uniquely named file beside the target, removed unless it has been
// renamed over the target. Clearing its attributes first lets a read-only copy go too.
class TemporaryFile {
  public:
    // GetTempFileNameW with the number 0 also creates the file, which reserves the name. The
    // target's own folder is used so that the later rename stays on one volume.
    explicit TemporaryFile(const std::string& target) {
        std::wstring folder = win32::FolderOfPath(Widen(target));
        // A bare file name has no folder part; its target lies in the current folder.
        if (folder.empty()) folder = L".";
        wchar_t name[MAX_PATH];
        if (GetTempFileNameW(folder.c_str(), win32::kCopyTemporaryPrefix, 0, name) == 0)
            ThrowLastError(Operation::Copy, target);
        path_ = name;
    }
    ~TemporaryFile() {
        if (path_.empty()) return;
        SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::wstring& path() const { return path_; }
    // To be called once the rename has succeeded: with the path empty, the destructor has nothing
    // left to delete.
    void Release() { path_.clear(); }

  private:
    std::wstring path_;
};

// What CopyFileExW's progress routine needs: the handler, and an exception it threw, which
// must not pass through the system's frames. It is thrown again once the copy is cancelled.
struct CopyProgress {
    // Only a reference, so the handler must outlive the CopyFileExW call; CopyFile keeps both in
    // the same scope.
    const BetweenCopyPieces& betweenPieces;
    std::exception_ptr abandoned;
};

// Called by CopyFileExW after each chunk it has written; the handler runs between two of
// them, and an exception it throws cancels the copy (CopyFileExW removes what it wrote).
DWORD CALLBACK CopyProgressRoutine(LARGE_INTEGER totalSize, LARGE_INTEGER transferred,
                                   LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD reason, HANDLE,
                                   HANDLE, LPVOID data) {
    auto* progress = static_cast<CopyProgress*>(data);
    // The last chunk is passed over because nothing follows it. A file copied in three chunks
    // calls the handler twice, and one copied in a single chunk not at all.
    if (reason != CALLBACK_CHUNK_FINISHED || transferred.QuadPart >= totalSize.QuadPart)
        return PROGRESS_CONTINUE;
    try {
        progress->betweenPieces();
    } catch (...) {
        progress->abandoned = std::current_exception();
        return PROGRESS_CANCEL;
    }
    return PROGRESS_CONTINUE;
}

// The error of opening a file for reading as a copy does; 0 when it opens.
DWORD ReadOpenError(const std::string& path) {
    // Sharing everything keeps this test from failing merely because another program has the file
    // open for writing, provided that program shares reading.
    HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    CloseHandle(file);
    return 0;
}

void ThrowIfUnreadable(const std::string& source) {
    if (DWORD error = ReadOpenError(source); error != 0) ThrowError(Operation::Copy, source, error);
}

// A failure to create or write the copy, named by the target.
[[noreturn]] void ThrowDestinationError(const std::string& target, DWORD error) {
    // Only these two codes get a kind of their own, so that a caller can tell a file too large for
    // the file system and a refused name from other trouble.
    Failure failure = error == ERROR_FILE_TOO_LARGE ? Failure::TooLarge
                      : error == ERROR_INVALID_NAME ? Failure::NameRefused
                                                    : Failure::Other;
    ThrowError(Operation::Copy, target, error, failure);
}

// A final path as GetFinalPathNameByHandleW gives it, without its \\?\ prefix.
std::wstring WithoutLongPathPrefix(const std::wstring& path) {
    constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\";
    constexpr std::wstring_view kLocal = L"\\\\?\\";
    // The UNC form must be tested first, since it also begins with the shorter prefix.
    // "\\?\UNC\server\share\a" becomes "\\server\share\a", and "\\?\C:\a" becomes "C:\a".
    if (path.starts_with(kUnc)) return L"\\\\" + path.substr(kUnc.size());
    if (path.starts_with(kLocal)) return path.substr(kLocal.size());
    return path;
}

}  // namespace

// One open search with what NextName needs to continue it: the mask to filter by and the pattern
// to name in an error. It owns the search handle and closes it when destroyed.
struct Win32FileSystem::Listing {
    HANDLE handle = INVALID_HANDLE_VALUE;
    int admitted = 0;
    std::string pattern;

    ~Listing() {
        if (handle != INVALID_HANDLE_VALUE) FindClose(handle);
    }
};

Win32FileSystem::Win32FileSystem() = default;
// Defined here, where Listing is complete, because destroying the unique_ptr needs the full type.
Win32FileSystem::~Win32FileSystem() = default;

std::string Win32FileSystem::FirstName(const std::string& pattern, int admittedAttributes) {
    // The earlier listing ends before anything can throw, so after a failed or empty start
    // NextName reports an ended listing instead of continuing an old one.
    listing_.reset();
    listingEnded_ = true;
    // The Win32 calls take the path up to its first NUL, so a name with one inside would reach a
    // different file.
    RefuseNulPath(Operation::List, pattern);
    auto listing = std::make_unique<Listing>();
    listing->admitted = admittedAttributes;
    listing->pattern = pattern;

    WIN32_FIND_DATAW entry;
    listing->handle = FindFirstFileExW(SearchPattern(pattern).c_str(), FindExInfoBasic, &entry,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (listing->handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        if (MeansNoEntries(error)) return "";
        ThrowError(Operation::List, pattern, error);
    }
    // The listing must be in place before NextName is called below, which goes on from its handle
    // when the first entry is not admitted.
    listing_ = std::move(listing);
    listingEnded_ = false;
    if (IsAdmitted(entry.dwFileAttributes, admittedAttributes))
        return win32::Narrow(entry.cFileName);
    return NextName();
}

std::string Win32FileSystem::NextName() {
    if (listingEnded_) {
        throw PlatformError(Operation::List, listing_ ? listing_->pattern : std::string(),
                            "the listing has already ended");
    }
    WIN32_FIND_DATAW entry;
    while (FindNextFileW(listing_->handle, &entry)) {
        if (IsAdmitted(entry.dwFileAttributes, listing_->admitted))
            return win32::Narrow(entry.cFileName);
    }
    // Read before the reset, because closing the search handle may change the last error. The
    // pattern is copied for the same reason of order: it goes away with the listing.
    DWORD error = GetLastError();
    listingEnded_ = true;
    std::string pattern = listing_->pattern;
    listing_.reset();
    if (error != ERROR_NO_MORE_FILES) ThrowError(Operation::List, pattern, error);
    return "";
}

void Win32FileSystem::EndListing() {
    listing_.reset();
    listingEnded_ = true;
}

int Win32FileSystem::Attributes(const std::string& path) {
    RefuseNulPath(Operation::ReadAttributes, path);
    DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) ThrowLastError(Operation::ReadAttributes, path);
    return static_cast<int>(attributes & kReportedAttributes);
}

std::int64_t Win32FileSystem::FileLength(const std::string& path) {
    RefuseNulPath(Operation::ReadLength, path);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data))
        ThrowLastError(Operation::ReadLength, path);
    // The low half is unsigned, so it widens without a sign: high 1 and low 5 give 4294967301.
    return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// CopyFileExW does not say which side failed. A source that opens for reading before and
// after it is not to blame, so the failure is the destination's (full, write-protected,
// access denied), and the run stops there instead of passing sources over as unreadable.
void Win32FileSystem::CopyFile(const std::string& source, const std::string& target,
                               const BetweenCopyPieces& betweenPieces) {
    RefuseNulPath(Operation::Copy, source);
    RefuseNulPath(Operation::Copy, target);
    // Checked before the temporary file is made, so an unreadable source leaves the target's
    // folder untouched.
    ThrowIfUnreadable(source);
    TemporaryFile temporary(target);
    CopyProgress progress{betweenPieces, nullptr};
    // The flags are 0, which allows overwriting; the temporary file already exists, so a copy that
    // refused existing files would fail here.
    if (!CopyFileExW(Widen(source).c_str(), temporary.path().c_str(),
                     betweenPieces ? CopyProgressRoutine : nullptr, &progress, nullptr, 0)) {
        // Saved at once, since opening the source again below overwrites the last error.
        DWORD error = GetLastError();
        // This comes first because a cancelled copy also reports an error, which would otherwise
        // be blamed on the target.
        if (progress.abandoned) std::rethrow_exception(progress.abandoned);
        ThrowIfUnreadable(source);
        ThrowDestinationError(target, error);
    }
    // Until this succeeds an existing target keeps its old contents; on failure the temporary file
    // is removed by its destructor.
    if (!MoveFileExW(temporary.path().c_str(), Widen(target).c_str(), MOVEFILE_REPLACE_EXISTING))
        ThrowDestinationError(target, GetLastError());
    temporary.Release();
}

// Windows keeps every name as FAT, exFAT and NTFS do, whatever the file system.
void Win32FileSystem::CreateFolder(const std::string& path) {
    const std::wstring wide = win32::Widen(path);
    if (CreateDirectoryW(wide.c_str(), nullptr)) return;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    // A folder that is already there is a success, but a file of that name is still an error.
    if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return;
    // The attribute query may have changed the last error, and ThrowLastError is to report the one
    // from CreateDirectoryW.
    SetLastError(error);
    win32::ThrowLastError(Operation::Create, path);
}

VolumeSpace Win32FileSystem::SpaceOf(const std::string& folder) {
    const std::wstring wide = win32::Widen(folder);
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(wide.c_str(), &available, nullptr, nullptr))
        win32::ThrowLastError(Operation::ReadAttributes, folder);
    wchar_t root[MAX_PATH + 1];
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    // Stays 1 when the volume's geometry cannot be read, so the free space is still reported and
    // the cluster size is never zero.
    std::int64_t cluster = 1;
    if (GetVolumePathNameW(wide.c_str(), root, MAX_PATH + 1) &&
        GetDiskFreeSpaceW(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        cluster = std::max<std::int64_t>(1, std::int64_t{sectorsPerCluster} * bytesPerSector);
    // The system's count is unsigned; capping it keeps a huge value from turning negative.
    const auto freeBytes = static_cast<std::int64_t>(
        std::min<ULONGLONG>(available.QuadPart, std::numeric_limits<std::int64_t>::max()));
    return {freeBytes, cluster};
}

bool Win32FileSystem::RefusesReservedNames(const std::string&) { return true; }

std::unique_ptr<TextWriter> Win32FileSystem::CreateTextFile(const std::string& path) {
    RefuseNulPath(Operation::Create, path);
    return std::make_unique<Win32TextWriter>(path, TextEncoding::CodePage);
}

std::unique_ptr<TextWriter> Win32FileSystem::CreateUtf8TextFile(const std::string& path) {
    RefuseNulPath(Operation::Create, path);
    return std::make_unique<Win32TextWriter>(path, TextEncoding::Utf8);
}

std::unique_ptr<TextReader> Win32FileSystem::OpenTextFile(const std::string& path) {
    RefuseNulPath(Operation::Open, path);
    return std::make_unique<Win32TextReader>(path, TextEncoding::CodePage);
}

std::unique_ptr<TextReader> Win32FileSystem::OpenUtf8TextFile(const std::string& path) {
    RefuseNulPath(Operation::Open, path);
    return std::make_unique<Win32TextReader>(path, TextEncoding::Utf8);
}

std::string Win32FileSystem::ResolveLink(const std::string& path) {
    RefuseNulPath(Operation::ReadAttributes, path);
    const std::wstring wide = Widen(path);
    if (!win32::IsSymbolicLink(wide)) return path;
    // Asking for no access is enough to query the path, and backup semantics let a link to a
    // folder open too. The open follows the link, so the handle is the target's.
    HANDLE file =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // A link whose target is missing is taken as it stands.
    if (file == INVALID_HANDLE_VALUE) return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = 0;
    for (;;) {
        length = GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        // When the buffer is too small the call returns the size it needs, and the loop tries
        // again with that much. A failure returns 0, which also leaves the loop and is handled
        // after the handle is closed.
        if (length < final.size()) break;
        final.resize(length + 1);
    }
    DWORD error = GetLastError();
    CloseHandle(file);
    if (length == 0) ThrowError(Operation::ReadAttributes, path, error);
    final.resize(length);
    return win32::Narrow(WithoutLongPathPrefix(final));
}

void Win32FileSystem::ReplaceFile(const std::string& source, const std::string& target) {
    RefuseNulPath(Operation::Rename, source);
    RefuseNulPath(Operation::Rename, target);
    // Without leave to copy, a move to another volume fails instead of turning into a copy that
    // could stop halfway.
    if (!MoveFileExW(Widen(source).c_str(), Widen(target).c_str(), MOVEFILE_REPLACE_EXISTING))
        ThrowLastError(Operation::Rename, target);
}

namespace {

// The byte offset of the lock: beyond any file this program writes.
constexpr DWORD kClaimOffsetHigh = 0x7FFFFFFF;

// Owns the handle that holds the lock. Closing it releases the claim and leaves the file on disk.
class LockedFileClaim : public FileClaim {
  public:
    explicit LockedFileClaim(HANDLE file) : file_(file) {}
    ~LockedFileClaim() override { CloseHandle(file_); }
    LockedFileClaim(const LockedFileClaim&) = delete;
    LockedFileClaim& operator=(const LockedFileClaim&) = delete;

  private:
    HANDLE file_;
};

}  // namespace

// Creates the file when it is missing. Returns null when someone else holds the claim and throws
// on other failures, so callers must tell the two apart.
std::unique_ptr<FileClaim> Win32FileSystem::ClaimFile(const std::string& path) {
    RefuseNulPath(Operation::Create, path);
    const std::wstring wide = Widen(path);
    // A link at the name is replaced, as CreateTextFile replaces it.
    if (win32::IsSymbolicLink(wide)) RemoveFile(path);
    // Read access is all a lock needs, and lets the text file be written over it, which
    // shares nothing but reading.
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) ThrowError(Operation::Create, path, GetLastError());
    OVERLAPPED at{};
    at.OffsetHigh = kClaimOffsetHigh;
    // Fails at once instead of waiting for the holder. Locking past the end of the file is allowed
    // and does not make it grow.
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return std::make_unique<LockedFileClaim>(file);
    DWORD error = GetLastError();
    CloseHandle(file);
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return nullptr;
    ThrowError(Operation::Create, path, error);
}

void Win32FileSystem::RemoveFile(const std::string& path) {
    RefuseNulPath(Operation::Remove, path);
    if (DeleteFileW(Widen(path).c_str())) return;
    DWORD error = GetLastError();
    // A file that is already gone counts as removed, so the call can be repeated.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        ThrowError(Operation::Remove, path, error);
}

}  // namespace tumblot
