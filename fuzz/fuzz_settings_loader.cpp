// SPDX-License-Identifier: MIT
// The settings loader on arbitrary bytes as Setting.ini, followed by a save.
#include <string>

#include "fuzz/fuzz_check.h"
#include "settings/settings_file.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/memory_platform.h"

namespace {

using tumblot::fuzz::Check;

// Loads the file into a fresh window and saves it again; the saved bytes.
std::string LoadAndSave(tumblot::test::MemoryPlatform& platform, const std::string& path) {
    tumblot::test::FakeMainWindow window;
    tumblot::LoadSettings(window, platform.Services());
    tumblot::SaveSettings(window, platform.Services());
    Check(platform.dialogs.shown.empty(), "loading and saving show no box");
    return platform.fs.Contents(path);
}

// Exactly eleven lines, each ended by CR LF, no CR or LF inside a line.
bool HasElevenCrLfLines(const std::string& bytes) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++lines;
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            return false;
        }
    }
    return lines == 11 && bytes.ends_with("\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tumblot::test::MemoryPlatform platform;
    const std::string path = platform.app.dataDirectory + "\\Setting.ini";
    platform.fs.AddFile(path, std::string(reinterpret_cast<const char*>(data), size));

    std::string saved = LoadAndSave(platform, path);
    Check(HasElevenCrLfLines(saved), "a saved file has eleven CR LF lines", saved);
    // What was saved loads back to the same settings.
    Check(LoadAndSave(platform, path) == saved, "a saved file loads back unchanged", saved);
    return 0;
}
