// SPDX-License-Identifier: MIT
#include "platform/win32/win32_registry.h"

#include <algorithm>

#include "platform/win32/win32_api.h"

namespace tumblot {
namespace {

// The predefined roots are 32-bit values that a 64-bit handle holds sign-extended
// (HKEY_LOCAL_MACHINE is (HKEY)(ULONG_PTR)(LONG)0x80000002).
HKEY RootHandle(std::uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY KeyHandle(Registry::Key key) { return reinterpret_cast<HKEY>(key); }

bool IsString(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// A string value read through the A function is in the ANSI code page; the engine's texts
// are UTF-8. The terminating NUL, when stored, stays.
std::vector<std::uint8_t> StringInUtf8(const std::vector<std::uint8_t>& ansi) {
    std::string_view text(reinterpret_cast<const char*>(ansi.data()), ansi.size());
    std::string utf8 = win32::FromAnsi(text);
    return std::vector<std::uint8_t>(utf8.begin(), utf8.end());
}

}  // namespace

bool Win32Registry::OpenKey(std::uint32_t root, const std::string& keyName, Key& key) {
    std::optional<std::string> ansiName = win32::ToAnsi(keyName);
    if (!ansiName) return false;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(RootHandle(root), ansiName->c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    key = reinterpret_cast<Key>(opened);
    return true;
}

bool Win32Registry::QueryValue(Key key, const std::string& valueName, std::size_t bufferSize,
                               Value& value) {
    std::optional<std::string> ansiName = win32::ToAnsi(valueName);
    if (!ansiName) return false;
    // Never a null buffer: RegQueryValueExA would then report the size and succeed.
    std::vector<std::uint8_t> buffer(std::max<std::size_t>(bufferSize, 1));
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(bufferSize);
    // ERROR_MORE_DATA (a value larger than the buffer) is a failure like any other.
    if (RegQueryValueExA(KeyHandle(key), ansiName->c_str(), nullptr, &type, buffer.data(), &size) !=
        ERROR_SUCCESS)
        return false;
    buffer.resize(size);
    value.type = type;
    value.data = IsString(type) ? StringInUtf8(buffer) : std::move(buffer);
    return true;
}

void Win32Registry::CloseKey(Key key) { RegCloseKey(KeyHandle(key)); }

}  // namespace tumblot
