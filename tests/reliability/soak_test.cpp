// SPDX-License-Identifier: MIT
// A thousand runs of random methods, modes, patterns and limits in one process over a
// small real tree. After every run nothing may be left behind: no open descriptor, no
// child process, no temporary file, and every output whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/output_methods.h"
#include "tests/reliability/native_run.h"
#include "tests/support/japanese_texts.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Drives one fixture through many randomly drawn selection runs and checks the traces of each
// before the next begins. Each round draws inputs into the shared window and dialogs, clicks
// start, compares descriptors, children and temporaries with a clean state, then checks the output
// itself. Copies and shortcuts are deleted after their check, so each is judged for one run alone,
// while the list and page stay and are overwritten by later runs. The loop stops at the first
// failing run.
constexpr int kRuns = 1000;

// Counts direct entries only; a subfolder would count as one.
std::size_t EntryCount(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

std::string Names(const std::string& folder) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(folder))
        names += entry.path().filename().string() + " ";
    return names;
}

// The folder itself stays, because later runs write to the same path.
void EmptyFolder(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

class SoakTest : public ::testing::Test, public NativeRun {
  protected:
    void SetUp() override {
        target = temp.MakeFolder("tree");
        destination = temp.MakeFolder("out");
        copies = temp.MakeFolder("copies");
        links = temp.MakeFolder("links");
        // Names are unique across the tree, so a flattening copy never collides.
        const std::vector<std::pair<std::string, std::size_t>> files = {
            {"a.txt", 1000},     {"b.bin", 12000},          {"c.txt", 100},
            {"x y.txt", 3000},   {".dot.txt", 10},          {"sub1/d.txt", 7000},
            {"sub1/e.bin", 500}, {"sub1/deep/f.txt", 2500}, {"sub2/g.bin", 40000},
            {"sub2/h.txt", 1},   {".hidden/i.txt", 5},
        };
        // The sizes all differ, so a copy holding another file's contents shows in its size. The
        // 11 files add up to 66,116 bytes: limits of "100" files or "1" MB exceed the whole tree,
        // while "3" or "0.005" can end a run early.
        for (const auto& [name, size] : files)
            temp.WriteFile("tree/" + name, std::string(size, 'z'));
        window.folderName = target;
    }

    // Draws the inputs of one run, as a user might set them between two clicks.
    void ChooseInputs(std::mt19937& random) {
        // The generator is captured by reference so that each pick advances the one sequence; a
        // copy would leave the caller's generator unmoved.
        auto pick = [&random](const std::vector<std::string>& choices) {
            return choices[random() % choices.size()];
        };
        window.outIndex = static_cast<int>(random() % 5);
        window.subValue = static_cast<int>(random() % 2);
        window.ext = pick({"*.*", "*.txt", "?.bin", "*", "nothing.matches"});
        // Depends on the method drawn above. Copies and shortcuts get folders of their own, so
        // that every entry there can be checked and then deleted without touching the list or
        // page.
        window.toFolder = window.outIndex == IndexOfMethod(OutputMethod::Copy)       ? copies
                          : window.outIndex == IndexOfMethod(OutputMethod::Shortcut) ? links
                                                                                     : destination;
        if (random() % 2 == 0) {
            window.limitUnit = "Files";
            window.selectedOption = 0;
            window.counter = pick({"-1", "0", "1", "3", "7", "100"});
        } else {
            window.limitUnit = "MB";
            window.selectedOption = 1;
            window.counter = pick({"0", "0.005", "0.02", "1"});
        }
        // One set of dialogs serves all runs, so earlier records are dropped and the answers below
        // are replaced, not appended to.
        dialogs.shown.clear();
        // These names must match the files CheckOutput opens.
        dialogs.textAnswers = {window.outIndex == IndexOfMethod(OutputMethod::List) ? "List.txt"
                                                                                    : "Index.html"};
        dialogs.messageAnswers = {MessageAnswer::Yes};  // replace the output of a run before
    }

    std::string Describe(int run) const {
        return "run " + std::to_string(run) + ": method " + std::to_string(window.outIndex) +
               ", subfolders " + std::to_string(window.subValue) + ", pattern " + window.ext +
               ", limit " + window.counter + " " + window.limitUnit;
    }

    void CheckOutput() {
        switch (MethodAtIndex(window.outIndex)) {
            case OutputMethod::Copy:
                // Each copy is matched to its source by file name alone, since a copy lies flat
                // whatever subfolder it came from.
                for (const auto& entry : fs::directory_iterator(copies))
                    EXPECT_EQ(fs::file_size(entry.path()),
                              SourceSize(entry.path().filename().string()))
                        << entry.path();
                // Emptied so that the next copy run meets no file of the same name.
                EmptyFolder(copies);
                break;
            case OutputMethod::Shortcut:
                CheckShortcuts();
                break;
            case OutputMethod::List:
                CheckLines(destination + "/List.txt");
                break;
            default: {
                std::string page = ReadWholeFile(destination + "/Index.html");
                EXPECT_TRUE(HasOnlyWholeCrLfLines(page));
                // The closing tags come last, so finding them at the end shows that the page was
                // not cut short.
                EXPECT_TRUE(page.ends_with("</body></html>\r\n"));
            }
        }
    }

    // The list's lines: whole, distinct, no more than a file-count limit allows.
    std::size_t CheckLines(const std::string& path) {
        std::string contents = ReadWholeFile(path);
        EXPECT_TRUE(HasOnlyWholeCrLfLines(contents));
        std::vector<std::string> lines = CrLfLines(contents);
        // A set drops repeated lines, so the sizes differ if a file was listed twice.
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
        // A count of "-1" becomes 0 and allows no lines; "3" allows up to three. Only this branch
        // can use stoi and compare with a number of lines, as the other limit is a size such as
        // "0.005".
        if (window.selectedOption == 0) {
            EXPECT_LE(lines.size(),
                      static_cast<std::size_t>(std::max(0, std::stoi(window.counter))));
        }
        for (const std::string& line : lines) EXPECT_TRUE(fs::is_regular_file(line)) << line;
        return lines.size();
    }

    // The maker runs on its own: wait until it is done, or the next shortcut run would
    // rewrite the path list under it.
    void CheckShortcuts() {
        const std::string pathList = app.dataDirectory + "/Output.tmp";
        // The line count taken from the path list is the number of shortcuts to expect, one for
        // each listed file.
        std::size_t expected = CheckLines(pathList);
        EXPECT_TRUE(WaitForProgramsWithArgument(pathList));
        // Counted only after the wait, as a maker still at work would have left fewer entries.
        EXPECT_EQ(EntryCount(links), expected) << Names(links);
        EmptyFolder(links);
    }

    // Returns the first match, which is enough because names are unique in the tree. An unknown
    // name gives 0, a size no source file has.
    std::uintmax_t SourceSize(const std::string& name) const {
        for (const auto& entry : fs::recursive_directory_iterator(target))
            if (entry.path().filename() == name) return entry.file_size();
        return 0;
    }

    std::string target;
    std::string destination;  // list and page
    std::string copies;
    std::string links;
};

TEST_F(SoakTest, ThousandRandomRunsLeaveNothingBehind) {
    // The fixed seed repeats the same draws each time, so the run number in a failure message
    // identifies the same inputs again.
    std::mt19937 random(20240611);
    // Taken after SetUp and before the first click, so whatever the test process already holds
    // open is part of the baseline.
    const std::multiset<std::string> descriptors = OpenDescriptors();
    for (int run = 0; run < kRuns && !HasFailure(); ++run) {
        ChooseInputs(random);
        SCOPED_TRACE(Describe(run));
        ClickStart();
        EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
        EXPECT_EQ(window.startCaption, kIdleCaption);
        EXPECT_FALSE(window.State().RunActive);
        EXPECT_EQ(OpenDescriptors(), descriptors);
        // A shortcut maker may still be working at this point; it is detached and so is not
        // counted as a child.
        EXPECT_EQ(LeftoverChild(), "");
        for (const std::string& folder : {destination, copies, links, app.dataDirectory})
            EXPECT_TRUE(LeftoverTemporaries(folder).empty()) << folder;
        // Comes last because it empties the copies and links folders, which would also remove
        // temporaries the loop above looks for.
        CheckOutput();
    }
}

}  // namespace
}  // namespace tumblot::test
