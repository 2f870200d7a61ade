// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// The soft limit of open descriptors raised to the hard one, once at start, as programs
// that hold many descriptors do: a desktop session's soft limit is often 1,024 while its
// hard one is far higher, and the folder index holds a descriptor per folder it checks by
// time (within half the soft limit measured when it does). Programs the process starts
// get the soft limit it started with back (RestoreDescriptorLimitInChild), since some
// still use select(), which cannot take a descriptor above 1,023. Nothing where the
// system has no such limit (Windows).
void RaiseDescriptorLimit();
// In a child after fork, before exec: the soft limit as the process started with it.
// Async-signal-safe.
void RestoreDescriptorLimitInChild();

}  // namespace tumblot
