// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// Whether listings return names holding a carriage return or a line feed. The program's
// line-based files cannot hold such a name, so by default they are no entries at all; a
// caller writing NUL-ended paths (the command line's -0) admits them before it lists.
void AdmitLineBreakNames(bool admit);
bool LineBreakNamesAdmitted();

}  // namespace tumblot
