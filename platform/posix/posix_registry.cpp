// SPDX-License-Identifier: MIT
#include "platform/posix/posix_registry.h"

namespace tumblot {

// Both look-ups return false at once and leave the caller's output argument unwritten.
bool PosixRegistry::OpenKey(std::uint32_t, const std::string&, Key&) { return false; }

bool PosixRegistry::QueryValue(Key, const std::string&, std::size_t, Value&) { return false; }

// OpenKey hands out no key, so there is nothing to release.
void PosixRegistry::CloseKey(Key) {}

}  // namespace tumblot
