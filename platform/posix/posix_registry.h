// SPDX-License-Identifier: MIT
#pragma once

#include "platform/registry.h"

namespace tumblot {

// There is no registry on POSIX: every look-up fails.
class PosixRegistry : public Registry {
  public:
    bool OpenKey(std::uint32_t root, const std::string& keyName, Key& key) override;
    bool QueryValue(Key key, const std::string& valueName, std::size_t bufferSize,
                    Value& value) override;
    void CloseKey(Key key) override;
};

}  // namespace tumblot
