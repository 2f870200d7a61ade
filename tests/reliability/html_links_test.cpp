// SPDX-License-Identifier: MIT
// The links of the HTML pages on real folders, followed as a browser follows them from the
// page to the file: the pictures tree seen from every place a destination can stand, and
// folders whose names differ only in letter case.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/output_methods.h"
#include "tests/reliability/native_run.h"
#include "tests/support/html/html_parse.h"
#include "tests/support/html/link_resolution.h"

namespace tumblot::test {
namespace {

class HtmlLinksTest : public ::testing::Test, public NativeRun {
  protected:
    // Every file of the target drawn by the method into a page in the destination (both
    // folders below the temporary folder); the files its links lead to.
    std::multiset<std::string> LinkedFiles(OutputMethod method, const std::string& target,
                                           const std::string& destination, int subValue) {
        window.folderName = FolderOf(target);
        window.toFolder = FolderOf(destination);
        window.subValue = subValue;
        window.outIndex = IndexOfMethod(method);
        window.counter = "100";
        dialogs.textAnswers = {"Index.html"};
        dialogs.messageAnswers = {MessageAnswer::Yes};  // the page of an earlier run
        ClickStart();
        EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
        std::string page = FolderOf(destination) + "/Index.html";
        std::multiset<std::string> files;
        for (const ParsedLink& link : ParseHtmlPage(ReadWholeFile(page)).links) {
            std::optional<std::string> file = LinkedFilePath(FileUrlOf(page), link.href);
            EXPECT_TRUE(file.has_value()) << link.href;
            if (file) files.insert(*file);
        }
        return files;
    }

    // A folder below the temporary folder; "" is the temporary folder itself.
    std::string FolderOf(const std::string& relative) const {
        return relative.empty() ? temp.Path() : temp.PathOf(relative);
    }

    std::multiset<std::string> PathsOf(const std::set<std::string>& relativePaths) const {
        std::multiset<std::string> paths;
        for (const std::string& path : relativePaths) paths.insert(temp.PathOf(path));
        return paths;
    }
};

TEST_F(HtmlLinksTest, ThePicturesTreeIsLinkedFromEveryPlaceOfTheDestination) {
    for (const char* name :
         {"98/x.jpg", "98/y.jpg", "a.jpg", "b.jpg", "misc/m.jpg", "old/deep/d.jpg", "old/o.jpg"})
        temp.WriteFile(std::string("pics/") + name, name);
    window.ext = "*.jpg";
    const std::set<std::string> tree = {"pics/98/x.jpg", "pics/98/y.jpg",   "pics/a.jpg",
                                        "pics/b.jpg",    "pics/misc/m.jpg", "pics/old/deep/d.jpg",
                                        "pics/old/o.jpg"};
    const std::set<std::string> flat = {"pics/a.jpg", "pics/b.jpg"};
    // The target folder itself, above it, one and two levels below it, beside it, and
    // beside it under a name that begins with the target's.
    for (const char* destination :
         {"pics", "", "pics/misc", "pics/old/deep", "out/web", "picsbox"}) {
        temp.MakeFolder(destination);
        for (OutputMethod method : {OutputMethod::HtmlAbsolute, OutputMethod::HtmlRelative}) {
            SCOPED_TRACE(std::string(destination) + " method " +
                         std::to_string(IndexOfMethod(method)));
            EXPECT_EQ(LinkedFiles(method, "pics", destination, 1), PathsOf(tree));
            EXPECT_EQ(LinkedFiles(method, "pics", destination, 0), PathsOf(flat));
        }
    }
}

TEST_F(HtmlLinksTest, FolderNamesThatDifferInLetterCaseAreTwoFolders) {
    temp.WriteFile("x/Music/sub/b.mp3", "b");
    temp.WriteFile("x/Music/c.mp3", "c");
    window.ext = "*.mp3";
    for (const char* destination : {"x/music/out", "x/music"}) {
        temp.MakeFolder(destination);
        for (OutputMethod method : {OutputMethod::HtmlAbsolute, OutputMethod::HtmlRelative}) {
            SCOPED_TRACE(std::string(destination) + " method " +
                         std::to_string(IndexOfMethod(method)));
            EXPECT_EQ(LinkedFiles(method, "x/Music", destination, 1),
                      PathsOf({"x/Music/sub/b.mp3", "x/Music/c.mp3"}));
        }
    }
}

}  // namespace
}  // namespace tumblot::test
