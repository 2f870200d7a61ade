// SPDX-License-Identifier: MIT
#include "tests/reliability/native_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "app/error_message.h"
#include "engine/selection_run.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/platform_builder.h"

namespace tumblot::test {
namespace fs = std::filesystem;

// Wires the native services, scripted dialogs and fake window into one selection run, and provides
// the checks tests make on what a run leaves behind. Services builds a new Platform on each call
// and ClickStart asks for one per click, so a test can change the listing or app fields between
// clicks. The free functions keep no state: they inspect a file's text, a folder, or this
// machine's processes and descriptors. FileSizeCap changes a limit of the whole process until it
// is destroyed.
NativeRun::NativeRun() : listing(&native.Listing()) {
    app.applicationDirectory = temp.MakeFolder("data");
    app.dataDirectory = app.applicationDirectory;
    app.shortcutMakerPath = TUMBLOT_LNKFORGE_PATH;
}

Platform NativeRun::Services() {
    PlatformBuilder builder(native, dialogs);
    builder.App(app);
    // A wrapped listing injects faults, which the reader would go round.
    if (listing != &native.Listing()) builder.Listing(*listing).WithoutFolderReader();
    return builder.Build();
}

void NativeRun::ClickStart() { RunSelection(window, Services()); }

// Only boxes titled kErrorTitle count, so information boxes and questions are left out.
std::vector<std::string> NativeRun::ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.Messages())
        if (shown.title == kErrorTitle) texts.push_back(shown.text);
    return texts;
}

bool HasOnlyWholeCrLfLines(const std::string& contents) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // Each half of a pair checks its neighbour, so "a\rb" fails here and "a\nb" fails at the
        // next test.
        if (contents[i] == '\r' && (i + 1 == contents.size() || contents[i + 1] != '\n'))
            return false;
        if (contents[i] == '\n' && (i == 0 || contents[i - 1] != '\r')) return false;
    }
    // The loop accepts "a\r\nb" because its one pair is whole; this rejects it for the unfinished
    // last line. Empty contents pass.
    return contents.empty() || contents.ends_with("\r\n");
}

std::vector<std::string> LeftoverTemporaries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // The path list keeps its name between runs; it is no temporary.
        bool copyTemporary = name.starts_with(".tumblot-");
        bool saveTemporary = name.ends_with(".tmp") && name != "Output.tmp";
        if (copyTemporary || saveTemporary) names.push_back(name);
    }
    return names;
}

// A multiset keeps one entry per descriptor, so a second descriptor on a file already open still
// changes the result.
std::multiset<std::string> OpenDescriptors() {
    std::multiset<std::string> open;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        fs::path target = fs::read_symlink(entry.path(), error);
        // The iterator's own descriptor is gone by the time its link is read.
        if (!error) open.insert(target.string());
    }
    return open;
}

std::string LeftoverChild() {
    // While children run without having exited, waitpid returns 0 and the loop polls again, for
    // about 100 ms in all. A child that exits during that time is reported as a zombie too.
    for (int attempt = 0; attempt < 50; ++attempt) {
        int status = 0;
        pid_t pid = ::waitpid(-1, &status, WNOHANG);
        if (pid < 0 && errno == ECHILD) return "";
        if (pid > 0) return "a zombie child " + std::to_string(pid) + " was left";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return "a child process is still running";
}

namespace {

bool AnyProgramWithArgument(const std::string& argument) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        std::string commandLine = ReadWholeFile((entry.path() / "cmdline").string());
        std::size_t start = 0;
        // Arguments in cmdline end with a NUL and are compared whole. For
        // "maker\0/d/Output.tmp\0", start goes from 0 to 6 and then to 20, the size, which ends
        // the loop.
        while (start < commandLine.size()) {
            std::size_t end = commandLine.find('\0', start);
            if (end == std::string::npos) end = commandLine.size();
            if (commandLine.compare(start, end - start, argument) == 0) return true;
            start = end + 1;
        }
    }
    return false;
}

}  // namespace

// The program must already be visible in /proc when this is called, since an absent one counts as
// finished.
bool WaitForProgramsWithArgument(const std::string& argument) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (!AnyProgramWithArgument(argument)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

bool IsValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Stays -1 for a byte that cannot lead a sequence, such as a stray continuation byte 0x81.
        int extra = -1;
        if (byte < 0x80)
            extra = 0;
        else if ((byte >> 5) == 0x6)
            extra = 1;
        else if ((byte >> 4) == 0xE)
            extra = 2;
        else if ((byte >> 3) == 0x1E)
            extra = 3;
        // Checked before the continuation bytes are read: "E3 81" has extra 2 and size 2, so 0 + 2
        // >= 2 rejects the cut sequence.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

FileSizeCap::FileSizeCap(std::uint64_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Ignored before the cap is set, because the signal's default action would end the process.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved_;
    // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    capped.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &capped);
}

// The limit is restored first, so the old handler returns only once the cap is gone.
FileSizeCap::~FileSizeCap() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

}  // namespace tumblot::test
