// SPDX-License-Identifier: MIT
// Outputs where a symbolic link stands: the shortcut method leaves links to source files
// in its destination, so a later list or page under the same name meets one. Every output
// replaces the link with its own file and leaves whatever the link points to as it was;
// only the settings file is saved through its link.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/output_methods.h"
#include "settings/settings_file.h"
#include "tests/reliability/native_run.h"
#include "tests/support/japanese_texts.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFileCount = 5;

struct LinkCase {
    const char* name;
    OutputMethod method;
    const char* outputName;  // below the destination, or the path list in the data folder
    bool inDataFolder;
    bool dangling;  // else the link points to the source file of the same name
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class OutputsOverLinksTest : public ::testing::TestWithParam<LinkCase>, public NativeRun {
  protected:
    void SetUp() override {
        target = temp.MakeFolder("music");
        destination = temp.MakeFolder("out");
        for (int i = 1; i <= kFileCount; ++i)
            temp.WriteFile("music/f" + std::to_string(i) + ".mp3", "sound");
        window.folderName = target;
        window.toFolder = destination;
        window.ext = "*.mp3";
        window.counter = "100";
    }

    std::string target;
    std::string destination;
};

TEST_P(OutputsOverLinksTest, ReplaceTheLinkAndLeaveItsTargetAlone) {
    const LinkCase& c = GetParam();
    const std::string output =
        (c.inDataFolder ? app.dataDirectory : destination) + "/" + c.outputName;
    const std::string pointsTo =
        c.dangling ? temp.PathOf("elsewhere/") + c.outputName : target + "/" + c.outputName;
    temp.MakeFolder("elsewhere");
    if (!c.dangling) temp.WriteFile("music/" + std::string(c.outputName), "the user's original");
    fs::create_symlink(pointsTo, output);
    window.outIndex = IndexOfMethod(c.method);
    dialogs.textAnswers = {c.outputName};
    dialogs.messageAnswers = {MessageAnswer::Yes};  // the overwrite question, when asked

    ClickStart();
    EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
    EXPECT_EQ(window.startCaption, kIdleCaption);
    EXPECT_FALSE(fs::is_symlink(output));
    EXPECT_TRUE(fs::is_regular_file(output));
    if (c.method == OutputMethod::List || c.method == OutputMethod::Shortcut) {
        EXPECT_EQ(CrLfLines(ReadWholeFile(output)).size(), static_cast<std::size_t>(kFileCount));
    } else {
        EXPECT_NE(ReadWholeFile(output).find("f1.mp3"), std::string::npos);
    }
    if (c.dangling) {
        EXPECT_TRUE(fs::is_empty(temp.PathOf("elsewhere")));
    } else {
        EXPECT_EQ(ReadWholeFile(pointsTo), "the user's original");
    }
    if (c.method == OutputMethod::Shortcut) {
        EXPECT_TRUE(WaitForProgramsWithArgument(output));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputsOverLinksTest,
    ::testing::Values(
        LinkCase{"ListOverALinkToItsSource", OutputMethod::List, "List.txt", false, false},
        LinkCase{"ListOverADanglingLink", OutputMethod::List, "List.txt", false, true},
        LinkCase{"PageOverALinkToItsSource", OutputMethod::HtmlAbsolute, "Index.html", false,
                 false},
        LinkCase{"RelativePageOverADanglingLink", OutputMethod::HtmlRelative, "Index.html", false,
                 true},
        LinkCase{"PathListOverADanglingLink", OutputMethod::Shortcut, "Output.tmp", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings file is the one output that goes through its link: a Setting.ini linked
// to a file kept elsewhere (a folder of dotfiles) is saved into that file, atomically
// beside it, and stays a link.
TEST(SettingsOverALink, SavedThroughToTheFileItPointsTo) {
    struct Case {
        const char* name;
        const char* linkText;  // as the link holds it, from the data folder
        bool targetExists;
    };
    const Case cases[] = {
        {"Absolute", "", true},
        {"Relative", "../dotfiles/tumblot.ini", true},
        {"ThroughASecondLink", "../dotfiles/second-link.ini", true},
        {"Dangling", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NativeRun run;
        const std::string dotfiles = run.temp.MakeFolder("dotfiles");
        const std::string kept = dotfiles + "/tumblot.ini";
        if (c.targetExists) run.temp.WriteFile("dotfiles/tumblot.ini", "old settings\r\n");
        fs::create_symlink("tumblot.ini", dotfiles + "/second-link.ini");
        const std::string settings = run.app.dataDirectory + "/Setting.ini";
        const std::string linkText = *c.linkText != '\0' ? c.linkText : kept;
        fs::create_symlink(linkText, settings);
        run.window.folderName = "/saved/through";

        SaveSettings(run.window, run.Services());
        EXPECT_TRUE(run.ErrorBoxes().empty());
        EXPECT_TRUE(fs::is_symlink(settings));
        EXPECT_EQ(fs::read_symlink(settings).string(), linkText);
        const std::vector<std::string> lines = CrLfLines(ReadWholeFile(kept));
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[0], "/saved/through");
        EXPECT_TRUE(LeftoverTemporaries(dotfiles).empty());
        EXPECT_TRUE(LeftoverTemporaries(run.app.dataDirectory).empty());
    }
}

}  // namespace
}  // namespace tumblot::test
