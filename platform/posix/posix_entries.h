// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string_view>

namespace tumblot {

// How the POSIX listing judges a directory entry, shared by the one-at-a-time listing and
// the one-pass folder reader so both leave out and classify the same entries.

// The attributes the listing reports for an entry not otherwise known.
int AttributesOfMode(mode_t mode, std::string_view name);

// The value ListedAttributes gives for an entry the listing leaves out.
inline constexpr int kNotListed = -1;

// The attributes of the entry `name` of type `type` (a d_type value) in the folder open
// as folderFd, or kNotListed for an entry the listing leaves out: "." and "..", names
// holding CR or LF, special files, links to folders and dangling links. The entry's type
// answers without touching the inode; only links and entries of unknown type (some file
// systems give DT_UNKNOWN) cost a stat.
int ListedAttributes(int folderFd, unsigned char type, const char* name);

// Whether a walk enters the entry of these listed attributes: a plain folder, neither
// hidden nor system.
bool IsEnteredFolder(int attributes);

}  // namespace tumblot
