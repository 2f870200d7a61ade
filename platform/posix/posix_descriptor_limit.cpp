// SPDX-License-Identifier: MIT
#include <sys/resource.h>

#include "platform/descriptor_limit.h"

namespace tumblot {
namespace {

// The limits the process started with; rlim_cur stays RLIM_INFINITY until raised.
struct rlimit startLimit = {RLIM_INFINITY, RLIM_INFINITY};
bool raised = false;

}  // namespace

void RaiseDescriptorLimit() {
    struct rlimit limit;
    if (raised || ::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    startLimit = limit;
    limit.rlim_cur = limit.rlim_max;
    raised = ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

void RestoreDescriptorLimitInChild() {
    if (raised) ::setrlimit(RLIMIT_NOFILE, &startLimit);
}

}  // namespace tumblot
