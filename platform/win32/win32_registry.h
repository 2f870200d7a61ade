// SPDX-License-Identifier: MIT
#pragma once

#include "platform/registry.h"

namespace tumblot {

// The system registry through RegOpenKeyExA / RegQueryValueExA / RegCloseKey. Key and value
// names go to the registry in the ANSI code page; string values come back in UTF-8.
class Win32Registry : public Registry {
  public:
    bool OpenKey(std::uint32_t root, const std::string& keyName, Key& key) override;
    bool QueryValue(Key key, const std::string& valueName, std::size_t bufferSize,
                    Value& value) override;
    void CloseKey(Key key) override;
};

}  // namespace tumblot
