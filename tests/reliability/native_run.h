// SPDX-License-Identifier: MIT
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/directory_listing.h"
#include "platform/native_services.h"
#include "platform/platform.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {

// A selection run on real temporary folders through the native file layer, process
// starter and generator, with scripted dialogs and an in-memory window. The data folder
// (path list, settings file) is a temporary folder too, and the shortcut maker is the
// real one built beside the tests.
class NativeRun {
  public:
    NativeRun();

    Platform Services();
    // A click of the start button: one selection run.
    void ClickStart();
    // The texts of the error boxes shown so far, in order.
    std::vector<std::string> ErrorBoxes() const;

    TempFolder temp;
    NativeServices native;
    ScriptedDialogs dialogs;
    FakeAppIdentity app;
    FakeMainWindow window;
    // The listing the run uses; a test may put a fault-injecting wrapper in front of it.
    DirectoryListing* listing;
};

// True when the contents are whole CR LF lines: no lone CR or LF, nothing after the last
// line ending.
bool HasOnlyWholeCrLfLines(const std::string& contents);
// Names in a folder that are temporaries of a copy or a save, left behind.
std::vector<std::string> LeftoverTemporaries(const std::string& folder);
// What the file descriptors of this process are open on ("/proc/self/fd" link targets).
std::multiset<std::string> OpenDescriptors();
// "" when this process has no child, running or zombie, after a short settle; otherwise
// what was found. Reaps a zombie it finds.
std::string LeftoverChild();
// Waits until no process of the machine has `argument` among its command-line arguments
// (a detached program this process started has finished); false after about 5 seconds.
bool WaitForProgramsWithArgument(const std::string& argument);
// True when every byte sequence of text is valid UTF-8.
bool IsValidUtf8(const std::string& text);

// Caps the size any file of this process may grow to, as a full disk would stop it:
// writes beyond fail (EFBIG) instead of raising SIGXFSZ. The old cap comes back when the
// object goes.
class FileSizeCap {
  public:
    explicit FileSizeCap(std::uint64_t bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

  private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

}  // namespace tumblot::test
