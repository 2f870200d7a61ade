// Outputs where a symbolic link stands: the shortcut method leaves links to source files
// in its destination, so a later list or page under the same name meets one. Every output
// replaces the link with its own file and leaves whatever the link points to as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/captions.h"
#include "engine/output_methods.h"
#include "tests/reliability/native_run.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

constexpr int kFileCount = 5;

struct LinkCase {
    const char* name;
    int method;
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
    window.outIndex = c.method;
    dialogs.textAnswers = {c.outputName};
    dialogs.messageAnswers = {MessageAnswer::Yes};  // the overwrite question, when asked

    ClickStart();
    EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
    EXPECT_EQ(window.startCaption, kIdleCaption);
    EXPECT_FALSE(fs::is_symlink(output));
    EXPECT_TRUE(fs::is_regular_file(output));
    if (c.method == kMethodList || c.method == kMethodShortcut) {
        EXPECT_EQ(CrLfLines(ReadWholeFile(output)).size(), static_cast<std::size_t>(kFileCount));
    } else {
        EXPECT_NE(ReadWholeFile(output).find("f1.mp3"), std::string::npos);
    }
    if (c.dangling) {
        EXPECT_TRUE(fs::is_empty(temp.PathOf("elsewhere")));
    } else {
        EXPECT_EQ(ReadWholeFile(pointsTo), "the user's original");
    }
    if (c.method == kMethodShortcut) {
        EXPECT_TRUE(WaitForProgramsWithArgument(output));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputsOverLinksTest,
    ::testing::Values(
        LinkCase{"ListOverALinkToItsSource", kMethodList, "List.txt", false, false},
        LinkCase{"ListOverADanglingLink", kMethodList, "List.txt", false, true},
        LinkCase{"PageOverALinkToItsSource", kMethodHtmlAbsolute, "Index.html", false, false},
        LinkCase{"RelativePageOverADanglingLink", kMethodHtmlRelative, "Index.html", false, true},
        LinkCase{"PathListOverADanglingLink", kMethodShortcut, "Output.tmp", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tumblot::test
