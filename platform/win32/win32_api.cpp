// SPDX-License-Identifier: MIT
#include "platform/win32/win32_api.h"

#include <algorithm>

namespace tumblot::win32 {
namespace {

// Converts texts between UTF-8, UTF-16 and the ANSI code page, turns Win32 error codes into
// PlatformError, and answers questions about paths and names. UTF-16 is the hub of the
// conversions: ANSI to UTF-8 and back both pass through it, on the two helpers that take a code
// page. The throwing functions build on each other, from the last error to the code to its text.
std::wstring ToWide(UINT codePage, std::string_view text) {
    if (text.empty()) return {};
    int size =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// Empty input returns early because the system call reports 0 for a failure, which must stay
// distinct from an empty result.
std::optional<std::string> FromWide(UINT codePage, std::wstring_view wide, bool strict) {
    if (wide.empty()) return std::string();
    // The UTF code pages reject the default-character arguments; they represent everything.
    bool checked = strict && codePage != CP_UTF8 && codePage != CP_UTF7;
    DWORD flags = checked ? WC_NO_BEST_FIT_CHARS : 0;
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = checked ? &usedDefault : nullptr;
    int length = static_cast<int>(wide.size());
    int size = WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, nullptr,
                                   usedDefaultOut);
    // The measuring pass already tells whether a character had to be replaced, so the second pass
    // need not ask again.
    if (size == 0 || usedDefault) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), length, text.data(), size, nullptr, nullptr);
    return text;
}

}  // namespace

std::wstring Widen(std::string_view utf8) { return ToWide(CP_UTF8, utf8); }

std::string Narrow(std::wstring_view wide) { return *FromWide(CP_UTF8, wide, false); }

std::optional<std::string> ToAnsi(std::string_view utf8) {
    // GetACP gives the real number of the code page, where CP_ACP would hide a UTF-8 one from the
    // comparison in FromWide.
    return FromWide(GetACP(), Widen(utf8), true);
}

std::string FromAnsi(std::string_view ansi) { return Narrow(ToWide(CP_ACP, ansi)); }

// The system allocates the buffer, hence the cast of the pointer's address and the LocalFree. A
// code without a text gives, for example, "error 12345".
std::string SystemReason(DWORD error) {
    wchar_t* buffer = nullptr;
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    if (text.empty()) return "error " + std::to_string(error);
    return Narrow(text);
}

void ThrowError(Operation operation, const std::string& path, DWORD error, Failure failure) {
    throw PlatformError(operation, path, SystemReason(error), failure);
}

// Call it straight after the failing call, since another Win32 call in between may overwrite the
// last error.
void ThrowLastError(Operation operation, const std::string& path) {
    ThrowError(operation, path, GetLastError());
}

std::wstring FolderOfPath(const std::wstring& path) {
    std::size_t last = path.find_last_of(L"\\/");
    // The separator is dropped too: "C:\a\b.txt" gives "C:\a", and "C:\b.txt" gives "C:".
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last);
}

bool SameName(std::wstring_view a, std::wstring_view b) {
    // The system refuses empty texts, which stand for the root here.
    if (a.empty() || b.empty()) return a.empty() && b.empty();
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool IsCopyTemporaryName(std::wstring_view name) {
    constexpr std::wstring_view prefix = kCopyTemporaryPrefix;
    constexpr std::wstring_view extension = L".tmp";
    // With a prefix of 3 and an extension of 4, names of 8 to 11 characters pass, such as
    // "tbt1A.tmp". The lower bound also keeps the digits from being empty, which all_of would
    // accept.
    if (name.size() <= prefix.size() + extension.size() ||
        name.size() > prefix.size() + 4 + extension.size())
        return false;
    std::wstring_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    auto isHexDigit = [](wchar_t c) {
        return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
    };
    return SameName(name.substr(0, prefix.size()), prefix) &&
           SameName(name.substr(name.size() - extension.size()), extension) &&
           std::all_of(digits.begin(), digits.end(), isHexDigit);
}

bool IsSymbolicLink(const std::wstring& path) {
    WIN32_FIND_DATAW entry;
    // The search reports the link's own entry, not its target's; a path it cannot find counts as
    // no link.
    HANDLE found = FindFirstFileW(path.c_str(), &entry);
    if (found == INVALID_HANDLE_VALUE) return false;
    FindClose(found);
    // The reparse tag is reported in dwReserved0 when the attribute is set.
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           entry.dwReserved0 == IO_REPARSE_TAG_SYMLINK;
}

}  // namespace tumblot::win32
