// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tumblot {

inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002u;
inline constexpr std::uint32_t kRegSz = 1;     // a string
inline constexpr std::uint32_t kRegDword = 4;  // a 32-bit number, little-endian

// The system registry, read only, shaped after RegOpenKeyExA / RegQueryValueExA /
// RegCloseKey. On POSIX every look-up fails.
class Registry {
  public:
    using Key = std::uintptr_t;

    struct Value {
        std::uint32_t type = 0;
        std::vector<std::uint8_t> data;  // as stored, a string's terminating NUL included
    };

    virtual ~Registry() = default;
    // Opens a key below a root for reading; false when that fails.
    virtual bool OpenKey(std::uint32_t root, const std::string& keyName, Key& key) = 0;
    // Reads a value into a buffer of bufferSize bytes; false when that fails, a value
    // larger than the buffer included.
    virtual bool QueryValue(Key key, const std::string& valueName, std::size_t bufferSize,
                            Value& value) = 0;
    virtual void CloseKey(Key key) = 0;
};

}  // namespace tumblot
