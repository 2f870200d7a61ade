// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// Makes assistive tools hear a message box by its title as a word (SpokenBoxTitle) and its
// message as its value; what the box shows is unchanged. Installed once.
void InstallMessageBoxAccessible();

}  // namespace tumblot
