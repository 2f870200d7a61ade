// SPDX-License-Identifier: MIT
#pragma once

// The Windows headers for the Win32 layer, and the conversions between the engine's UTF-8
// texts and the UTF-16 and ANSI texts of the Win32 calls.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// <windows.h> maps these names to their A/W functions; they are also members of
// FileOperations, which must keep their own names.
#undef CopyFile
#undef ReplaceFile

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform_error.h"

namespace tumblot::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

// UTF-8 to the ANSI code page, with no best-fit substitutes: empty when the text holds a
// character that the code page cannot represent.
std::optional<std::string> ToAnsi(std::string_view utf8);
std::string FromAnsi(std::string_view ansi);

// The system's text for an error code (FormatMessageW), in UTF-8, without a line end.
std::string SystemReason(DWORD error);

[[noreturn]] void ThrowError(Operation operation, const std::string& path, DWORD error,
                             Failure failure = Failure::Other);
[[noreturn]] void ThrowLastError(Operation operation, const std::string& path);

// The folder part of a path: everything before its last "\" or "/" ("" when it has none).
std::wstring FolderOfPath(const std::wstring& path);

// Whether two names are the same as the file system compares them, ignoring letter case.
bool SameName(std::wstring_view a, std::wstring_view b);

// A copy is made under a temporary name beside its target (GetTempFileNameW: this prefix,
// up to four hexadecimal digits, ".tmp") and renamed into place once whole.
inline constexpr wchar_t kCopyTemporaryPrefix[] = L"tbt";
bool IsCopyTemporaryName(std::wstring_view name);

// Whether a symbolic link (not another kind of reparse point) stands at the path.
bool IsSymbolicLink(const std::wstring& path);

}  // namespace tumblot::win32
