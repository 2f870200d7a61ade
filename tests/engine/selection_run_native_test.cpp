// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/error_message.h"
#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/japanese_texts.h"
#include "tests/support/manual_clock.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/platform_builder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ticking_random.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Runs whole selections with the real POSIX file system and process starter inside a temporary
// folder, while dialogs, random numbers and the window are scripted. The fixture builds a small
// music tree and default settings, a case adjusts them, and Run hands everything to RunSelection.
// Results are then read from disk, from the boxes shown and from the window's caption. Cases that
// depend on permission bits run in a child process, which reports back as text. File lists are
// compared as sets because the order of the drawn files is not fixed.
std::set<std::string> AsSet(const std::vector<std::string>& items) {
    return {items.begin(), items.end()};
}

// Lists direct children only, dot entries and folders included, without telling files from
// folders. The set sorts the names, so text built from it is predictable. A missing folder makes
// directory_iterator throw.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A target tree with the entries the POSIX layer treats specially: a dot-file (hidden,
// counted), a dot-folder (hidden, not entered), a link to a folder (not entered) and a
// link to a file (a candidate).
class SelectionRunNativeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target = temp.MakeFolder("music");
        destination = temp.MakeFolder("out");
        app.dataDirectory = temp.MakeFolder("app");
        app.shortcutMakerPath = TUMBLOT_LNKFORGE_PATH;
        temp.WriteFile("music/a.mp3", "a");
        temp.WriteFile("music/.hidden.mp3", "hidden");
        temp.WriteFile("music/live/b.mp3", "live b");
        temp.WriteFile("music/.dotdir/c.mp3", "c");
        fs::create_directory_symlink(temp.PathOf("music/live"), temp.PathOf("music/linkdir"));
        fs::create_symlink(temp.PathOf("music/a.mp3"), temp.PathOf("music/alias.mp3"));

        window.folderName = target;
        window.toFolder = destination;
        // Tree mode: subfolders are walked as well. Cases that want the top folder alone set it to
        // 0.
        window.subValue = 1;
        // Well above the four candidates, so a run takes all of them and the expected results do
        // not depend on the draw.
        window.counter = "100";
        // The answer for methods that ask for a name; the others leave it unused.
        dialogs.textAnswers = {"List.txt"};
    }

    // The native services without the index, with scripted draws and a settings folder of
    // the test's own.
    void Run() {
        RunSelection(
            window,
            PlatformBuilder(native, dialogs).Random(random).App(app).WithoutIndex().Build());
    }

    // Keeps only boxes with the error title, so overwrite questions and cancel notices do not
    // count as errors.
    std::vector<std::string> ErrorBoxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : dialogs.Messages())
            if (shown.title == kErrorTitle) texts.push_back(shown.text);
        return texts;
    }

    // Root passes every permission check: a permission case runs in a child bound by the
    // permission bits (the ordinary user when the tests run as root), which owns the
    // temporary folder. It answers the destination's entries, the caption and the error
    // boxes, each followed by a line feed.
    std::string RunBoundByPermissions() {
        // What the run changes in dialogs and window stays in the child's memory, so everything
        // the parent wants to check has to be in the returned text.
        return InChildBoundByPermissions(temp.Path(), [this] {
            Run();
            std::string outcome = "entries: ";
            // A space follows each name, so an empty destination gives "entries: " and two files
            // give "entries: x y ".
            for (const std::string& name : NamesIn(destination)) outcome += name + " ";
            outcome += "\ncaption: " + window.startCaption + "\n";
            for (const std::string& text : ErrorBoxes()) outcome += text + "\n";
            return outcome;
        });
    }

    // The ordinary user may be unable to reach the build folder (a checkout in root's
    // home, mode 0700), so a run in such a child starts a copy of the shortcut maker
    // inside the temporary folder it is handed.
    std::string CopyOfTheShortcutMaker() {
        std::string copy = temp.PathOf("bin/lnkforge");
        fs::create_directories(temp.PathOf("bin"));
        // copy_file without options fails when the target exists, so this can be called once per
        // temporary folder.
        fs::copy_file(TUMBLOT_LNKFORGE_PATH, copy);
        return copy;
    }

    // The shortcut maker runs on its own: wait until its links are all there.
    static bool WaitForEntries(const std::string& folder, std::size_t count) {
        // 200 tries 25 ms apart give up after about 5 seconds. Extra entries also satisfy the
        // count, so callers compare the exact names afterwards.
        for (int i = 0; i < 200; ++i) {
            if (NamesIn(folder).size() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    TempFolder temp;
    std::string target;
    std::string destination;
    NativeServices native;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    FakeAppIdentity app;
    FakeMainWindow window;
};

TEST_F(SelectionRunNativeTest, ListMethodTakesDotFilesAndFileLinksButEntersNoDotOrLinkedFolder) {
    window.outIndex = IndexOfMethod(OutputMethod::List);
    Run();
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(AsSet(CrLfLines(ReadWholeFile(destination + "/List.txt"))),
              (std::set<std::string>{target + "/a.mp3", target + "/.hidden.mp3",
                                     target + "/live/b.mp3", target + "/alias.mp3"}));
    EXPECT_EQ(window.startCaption, kIdleCaption);
}

TEST_F(SelectionRunNativeTest, FlatListTakesTheFolderItselfOnly) {
    window.outIndex = IndexOfMethod(OutputMethod::List);
    window.subValue = 0;
    window.ext = "*.MP3";
    window.folderName = target + "/";
    Run();
    EXPECT_EQ(
        AsSet(CrLfLines(ReadWholeFile(destination + "/List.txt"))),
        (std::set<std::string>{target + "/a.mp3", target + "/.hidden.mp3", target + "/alias.mp3"}));
}

TEST_F(SelectionRunNativeTest, RelativePathsRemoveOnlyTheLeadingTargetPrefix) {
    // The target prefix stands a second time inside this file's path.
    std::string inner = "x" + target + "/deep.mp3";
    temp.WriteFile("music/" + inner, "deep");
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    Run();
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(ReadWholeFile(destination + "/deep.mp3"), "deep");

    window.outIndex = IndexOfMethod(OutputMethod::List);
    Run();
    std::vector<std::string> lines = CrLfLines(ReadWholeFile(destination + "/List.txt"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), target + "/" + inner), lines.end());
}

TEST_F(SelectionRunNativeTest, CopyFlattensTheTreeAndKeepsNamesAlreadyThere) {
    temp.WriteFile("out/a.mp3", "mine");
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    Run();
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(NamesIn(destination),
              (std::set<std::string>{"a.mp3", ".hidden.mp3", "b.mp3", "alias.mp3"}));
    EXPECT_EQ(ReadWholeFile(destination + "/a.mp3"), "mine");
    EXPECT_EQ(ReadWholeFile(destination + "/b.mp3"), "live b");
    EXPECT_EQ(ReadWholeFile(destination + "/alias.mp3"), "a");
}

// A name found taken in the destination is refused from memory while the destination's
// time stands (set well back here, so that it vouches); someone else's removal there moves
// the time, and the next draw of the name copies it. Two files of that name, so that the
// run goes on after the first is refused.
TEST_F(SelectionRunNativeTest, AFileRemovedFromTheDestinationDuringACopyRunIsCopiedAgain) {
    fs::remove_all(target);
    temp.WriteFile("music/one/a.mp3", "new");
    temp.WriteFile("music/two/a.mp3", "new");
    temp.WriteFile("out/a.mp3", "old");
    fs::last_write_time(destination, fs::file_time_type::clock::now() - std::chrono::seconds(10));
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    const float first = ScriptedRandom::ValueFor(1, 2);
    random.values = {first, first, first, ScriptedRandom::ValueFor(2, 2)};
    ManualClock clock;
    TickingRandom ticking(random, [&clock] { clock.Advance(std::chrono::milliseconds(50)); });
    int passes = 0;
    dialogs.onProcessEvents = [&] {
        if (++passes == 2) fs::remove(destination + "/a.mp3");
    };
    RunSelection(window,
                 PlatformBuilder(native, dialogs).Random(ticking).App(app).Clock(clock).Build());
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(NamesIn(destination), (std::set<std::string>{"a.mp3"}));
    EXPECT_EQ(ReadWholeFile(destination + "/a.mp3"), "new");
}

TEST_F(SelectionRunNativeTest, NamesHoldingWildcardCharactersExistOnlyAsThemselves) {
    // Names the listing would read as patterns: each matches a file already in the
    // destination, yet no file of its own name is there.
    temp.WriteFile("music/what?.mp3", "q");
    temp.WriteFile("music/star*.mp3", "s");
    temp.WriteFile("out/whatx.mp3", "mine");
    temp.WriteFile("out/star-old.mp3", "mine");
    temp.WriteFile("out/list-old.txt", "mine");
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    window.subValue = 0;
    Run();
    EXPECT_EQ(ReadWholeFile(destination + "/what?.mp3"), "q");
    EXPECT_EQ(ReadWholeFile(destination + "/star*.mp3"), "s");

    // A typed name is only asked about when a file of that very name is there.
    window.outIndex = IndexOfMethod(OutputMethod::List);
    dialogs.textAnswers = {"list*.txt", "what?.mp3"};
    dialogs.messageAnswers = {MessageAnswer::Cancel};
    Run();
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(ReadWholeFile(destination + "/list-old.txt"), "mine");
    EXPECT_TRUE(fs::exists(destination + "/list*.txt"));
    Run();
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].title, "what?.mp3は既に存在します。");
    EXPECT_EQ(ReadWholeFile(destination + "/what?.mp3"), "q");
}

TEST_F(SelectionRunNativeTest, ShortcutMethodMakesRealLinksThroughTheShortcutMaker) {
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    window.toFolder = destination;  // no trailing separator: the maker still gets one
    Run();
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(CrLfLines(ReadWholeFile(app.dataDirectory + "/Output.tmp")).size(), 4u);
    ASSERT_TRUE(WaitForEntries(destination, 4));
    std::set<std::string> names = NamesIn(destination);
    EXPECT_EQ(names, (std::set<std::string>{"a.mp3", ".hidden.mp3", "b.mp3", "alias.mp3"}));
    for (const std::string& name : names) {
        fs::path link = fs::path(destination) / name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        EXPECT_TRUE(fs::exists(link)) << name;  // the link resolves
    }
    EXPECT_EQ(ReadWholeFile(destination + "/b.mp3"), "live b");
}

TEST_F(SelectionRunNativeTest, MissingShortcutMakerGivesTheErrorBoxAfterThePathList) {
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    app.shortcutMakerPath = temp.PathOf("app/lnkforge");
    Run();
    std::vector<std::string> errors = ErrorBoxes();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("プログラムを起動できませんでした。", 0), 0u);
    EXPECT_NE(errors[0].find(app.shortcutMakerPath), std::string::npos);
    EXPECT_EQ(CrLfLines(ReadWholeFile(app.dataDirectory + "/Output.tmp")).size(), 4u);
    EXPECT_EQ(window.startCaption, kIdleCaption);
}

TEST_F(SelectionRunNativeTest, UnwritableDestinationGivesTheErrorBox) {
    window.outIndex = IndexOfMethod(OutputMethod::List);
    window.toFolder = temp.PathOf("missing/folder");
    Run();
    std::vector<std::string> errors = ErrorBoxes();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("ファイルを作成できませんでした。", 0), 0u);
    EXPECT_EQ(window.startCaption, kIdleCaption);
}

TEST_F(SelectionRunNativeTest, RelativeHtmlLinksResolveFromThePageFolderToTheDrawnFiles) {
    window.outIndex = IndexOfMethod(OutputMethod::HtmlRelative);
    window.toFolder = temp.MakeFolder("out/pages");
    dialogs.textAnswers = {"Index.html"};
    Run();
    EXPECT_TRUE(ErrorBoxes().empty());
    std::string page = ReadWholeFile(window.toFolder + "/Index.html");
    std::regex href("href=\"([^\"]*)\"");
    std::set<std::string> resolved;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), href);
         it != std::sregex_iterator(); ++it) {
        fs::path file = fs::path(window.toFolder) / (*it)[1].str();
        ASSERT_TRUE(fs::exists(file)) << (*it)[1].str();
        resolved.insert(fs::weakly_canonical(file).string());
    }
    std::set<std::string> expected;
    for (const char* name : {"a.mp3", ".hidden.mp3", "live/b.mp3", "alias.mp3"})
        expected.insert(fs::weakly_canonical(fs::path(target) / name).string());
    EXPECT_EQ(resolved, expected);
}

TEST_F(SelectionRunNativeTest, AShortcutRunIntoAReadOnlyDestinationShowsTheMakersMessage) {
    app.shortcutMakerPath = CopyOfTheShortcutMaker();
    fs::permissions(destination, fs::perms::owner_read | fs::perms::owner_exec);
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    EXPECT_EQ(RunBoundByPermissions(), "entries: \ncaption: " + std::string(kIdleCaption) +
                                           "\nショートカットを作成できませんでした。\nlnkforge: " +
                                           destination + "/: " + std::strerror(EACCES) + "\n");
}

TEST_F(SelectionRunNativeTest, AShortcutRunIntoAMissingDestinationShowsTheMakersMessage) {
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    window.toFolder = temp.PathOf("nowhere");
    Run();
    EXPECT_EQ(ErrorBoxes(),
              std::vector<std::string>{"ショートカットを作成できませんでした。\nlnkforge: " +
                                       window.toFolder + "/: " + std::strerror(ENOENT)});
    EXPECT_FALSE(fs::exists(window.toFolder));
}

TEST_F(SelectionRunNativeTest, CopyPassesOverAnUnreadableFileAndDeliversTheRest) {
    // alias.mp3 is a link to a.mp3, so it cannot be read either.
    fs::permissions(target + "/a.mp3", fs::perms::none);
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    std::string outcome = RunBoundByPermissions();
    std::string delivered =
        "entries: .hidden.mp3 b.mp3 \ncaption: " + std::string(kIdleCaption) + "\n";
    ASSERT_EQ(outcome.rfind(delivered, 0), 0u) << outcome;
    std::string error = outcome.substr(delivered.size());
    EXPECT_EQ(error.rfind("読み取れなかったため、フォルダ 0 個とファイル 2 個を飛ばしました。\n"
                          "最初に飛ばしたもの:\n" +
                              target + "/a",
                          0),
              0u)
        << error;
    EXPECT_TRUE(error.ends_with(std::string("\n") + std::strerror(EACCES) + "\n")) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 4) << "one error box: " << error;
}

TEST_F(SelectionRunNativeTest, CopyRefusesANameThatAFolderInTheDestinationHolds) {
    temp.MakeFolder("out/b.mp3");
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    Run();
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_TRUE(fs::is_directory(destination + "/b.mp3"));
    EXPECT_EQ(NamesIn(destination),
              (std::set<std::string>{"a.mp3", ".hidden.mp3", "b.mp3", "alias.mp3"}));
}

}  // namespace
}  // namespace tumblot::test
