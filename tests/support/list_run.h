// SPDX-License-Identifier: MIT
#pragma once

#include "engine/output_methods.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {

// The run most engine tests start from: the target folder C:\music and the destination
// D:\lists, both there, and the list method chosen.
inline void PrepareListRun(MemoryPlatform& mp, FakeMainWindow& window) {
    mp.fs.AddFolder("C:\\music");
    mp.fs.AddFolder("D:\\lists");
    window.folderName = "C:\\music";
    window.toFolder = "D:\\lists";
    window.outIndex = IndexOfMethod(OutputMethod::List);
}

}  // namespace tumblot::test
