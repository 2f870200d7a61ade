// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace tumblot::test {

// Keys below HKEY_LOCAL_MACHINE holding named values; it honours the reader's buffer
// size the way the system does and records which keys were opened. Empty, it fails every
// look-up as the POSIX registry does.
class FakeRegistry : public Registry {
  public:
    std::map<std::string, std::map<std::string, Value>> keys;
    std::vector<std::string> opened;
    int openKeys = 0;

    bool OpenKey(std::uint32_t root, const std::string& keyName, Key& key) override {
        opened.push_back(keyName);
        auto found = keys.find(keyName);
        if (root != kHkeyLocalMachine || found == keys.end()) return false;
        key = reinterpret_cast<Key>(&found->second);
        ++openKeys;
        return true;
    }
    bool QueryValue(Key key, const std::string& valueName, std::size_t bufferSize,
                    Value& value) override {
        const auto& values = *reinterpret_cast<const std::map<std::string, Value>*>(key);
        auto found = values.find(valueName);
        if (found == values.end() || found->second.data.size() > bufferSize) return false;
        value = found->second;
        return true;
    }
    void CloseKey(Key) override { --openKeys; }
};

}  // namespace tumblot::test
