// SPDX-License-Identifier: MIT
#include "platform/descriptor_limit.h"

namespace tumblot {

// Windows has no per-process limit of open handles to raise.
void RaiseDescriptorLimit() {}

void RestoreDescriptorLimitInChild() {}

}  // namespace tumblot
