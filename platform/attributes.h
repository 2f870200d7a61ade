// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// File attribute bits as the directory listing and the attribute read report them.
inline constexpr int kAttrNormal = 0;
inline constexpr int kAttrReadOnly = 1;
inline constexpr int kAttrHidden = 2;
inline constexpr int kAttrSystem = 4;
inline constexpr int kAttrDirectory = 16;

// The attribute sets the system lists with.
inline constexpr int kListNamedFile = 0;  // existence test of a named file
inline constexpr int kListCandidates = kAttrReadOnly | kAttrHidden | kAttrSystem;  // 7
inline constexpr int kListSubfolders = kAttrDirectory;                             // 16

}  // namespace tumblot
