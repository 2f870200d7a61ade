// SPDX-License-Identifier: MIT
#include "platform/native_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/selection_run.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

// The program's own services, joined by Bind: a run through them draws the whole tree
// (through the folder reader and the watch Bind joins in) and shows its boxes through the
// dialogs it was given.
TEST(PosixNativeServices, ARunThroughTheBoundServicesCopiesTheTreeAndShowsItsBoxes) {
    TempFolder temp;
    for (const char* name : {"pics/a.jpg", "pics/98/x.jpg", "pics/old/o.jpg", "pics/old/夏/海.jpg"})
        temp.WriteFile(name, name);
    NativeServices services;
    ScriptedDialogs dialogs;
    FakeMainWindow window;
    window.folderName = temp.PathOf("pics");
    window.toFolder = temp.MakeFolder("out");
    window.subValue = 1;
    window.counter = "100";
    window.outIndex = 0;
    RunSelection(window, services.Bind(dialogs));
    EXPECT_TRUE(dialogs.Messages().empty());
    std::vector<std::string> copied;
    for (const auto& entry : std::filesystem::directory_iterator(window.toFolder))
        copied.push_back(entry.path().filename().string());
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"a.jpg", "o.jpg", "x.jpg", "海.jpg"}));
    EXPECT_EQ(ReadWholeFile(window.toFolder + "/海.jpg"), "pics/old/夏/海.jpg");

    window.folderName = temp.PathOf("missing");
    RunSelection(window, services.Bind(dialogs));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].title, kErrorTitle);
}

TEST(PosixNativeServices, EveryRegistryLookUpFails) {
    NativeServices services;
    Registry& registry = services.SystemRegistry();
    Registry::Key key = 0;
    Registry::Value value;
    EXPECT_FALSE(registry.OpenKey(kHkeyLocalMachine, "SOFTWARE\\Microsoft", key));
    // The open above has failed, so this query and the close below run without an opened key and
    // have to cope with that.
    EXPECT_FALSE(registry.QueryValue(key, "Path", 1024, value));
    registry.CloseKey(key);
}

}  // namespace
}  // namespace tumblot::test
