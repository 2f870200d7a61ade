// SPDX-License-Identifier: MIT
// Every output method over a tree of names that break careless code: markup and quote
// characters, what a URL reads as an escape, a fragment, a query or a scheme, line breaks,
// tabs, invalid UTF-8, 255-byte names, a folder chain at the depth limit, link loops and
// a FIFO.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/output_methods.h"
#include "platform/platform_error.h"
#include "tests/reliability/native_run.h"
#include "tests/support/japanese_texts.h"
#ifdef TUMBLOT_HAVE_GUMBO
#include "tests/support/html/html_parse.h"
#endif
#ifdef TUMBLOT_HAVE_URIPARSER
#include "tests/support/html/link_resolution.h"
#endif

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

const std::string kLongName = std::string(251, 'n') + ".txt";  // 255 bytes
const std::string kLongFolder = std::string(255, 'f');
const std::string kPageName = "page <&>\"#%.html";
const std::string kListName = "list <&>\" #%.txt";
constexpr const char* kDepthSentence = "フォルダの階層が深すぎます。";
constexpr const char* kListSentence = "フォルダの内容を読み取れませんでした。";

// A chain of `levels` nested folders "d" below `base`; its deepest folder.
std::string NestedChain(const std::string& base, int levels) {
    std::string folder = base;
    for (int level = 0; level < levels; ++level) folder += "/d";
    fs::create_directories(folder);
    return folder;
}

void WriteFileAt(const std::string& path, const std::string& contents) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string NamePart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A listing that fails for one folder as an unreadable folder does, whoever runs the test
// (root reads every folder whatever its permission bits).
class UnreadableFolderListing : public DirectoryListing {
  public:
    UnreadableFolderListing(DirectoryListing& inner, std::string folderPrefix)
        : inner_(inner), folderPrefix_(std::move(folderPrefix)) {}

    std::string FirstName(const std::string& pattern, int admittedAttributes) override {
        if (pattern.substr(0, pattern.rfind('/') + 1) == folderPrefix_)
            throw PlatformError(Operation::List, folderPrefix_, std::strerror(EACCES));
        return inner_.FirstName(pattern, admittedAttributes);
    }
    std::string NextName() override { return inner_.NextName(); }
    void EndListing() override { inner_.EndListing(); }

  private:
    DirectoryListing& inner_;
    std::string folderPrefix_;
};

class HostileNamesTest : public ::testing::Test, public NativeRun {
  protected:
    void SetUp() override {
        root = temp.MakeFolder("tree \"<&>#% -x");
        destination = temp.MakeFolder("out <&> \"#%");
        hostileFolder = root + "/sub \"q\" <&> #% -x";
        for (const std::string& name :
             {std::string("double\"quote.txt"), std::string("single'quote.txt"),
              std::string("<angle>.txt"), std::string("a&b.txt"), std::string("&amp;.txt"),
              std::string("hash#tag.txt"), std::string("per%25cent.txt"),
              std::string("two  spaces .txt"), std::string(" leading blank.txt"),
              std::string("-leading-dash.txt"), std::string("--help"),
              std::string("<img src=x onerror=alert(1)>.txt"), std::string("\xff\xfe bad.txt"),
              std::string("\xc3\x28.txt"), std::string("cut \xe3\x81.txt"),
              std::string("日本語の名前.jpg"), kLongName})
            AddCandidate(root + "/" + name);
        // What a link would otherwise take for an escape (a%41 for aA), a query, a
        // separator, a scheme or a blank to trim; a tab and a bell a browser drops.
        for (const char* name :
             {"query?x=1.txt", "a%41.txt", "aA.txt", "back\\slash.txt", "tab\there.txt",
              "bell\x07.txt", "javascript:alert(1);x.txt", "trailing blank.txt "})
            AddCandidate(root + "/" + name);
        AddCandidate(hostileFolder + "/inner&\"file<.txt");
        AddCandidate(root + "/" + kLongFolder + "/in-long-folder.txt");
        AddCandidate(NestedChain(root + "/chain", 254) + "/at-depth-255.txt");

        // Never candidates: line breaks in a name, special files, links that loop or dangle.
        for (const char* name : {"line\rbreak.txt", "line\nbreak.txt", "ends in cr\r"})
            WriteFileAt(root + "/" + name, "x");
        WriteFileAt(root + "/lf\ndir/behind-lf.txt", "x");
        EXPECT_EQ(::mkfifo((root + "/pipe.txt").c_str(), 0644), 0);
        fs::create_directory_symlink(".", root + "/loop");
        fs::create_symlink("self.txt", root + "/self.txt");
        fs::create_symlink("pong.txt", root + "/ping.txt");
        fs::create_symlink("ping.txt", root + "/pong.txt");
        fs::create_symlink("nowhere.txt", root + "/dangling.txt");
        // A link to a file is a candidate, judged by its target.
        fs::create_symlink("a&b.txt", root + "/link to a&b.txt");
        candidates.insert(root + "/link to a&b.txt");

        window.folderName = root;
        window.toFolder = destination;
        window.subValue = 1;
        window.counter = "1000";
        dialogs.textAnswers = {kListName};
    }

    void AddCandidate(const std::string& path) {
        WriteFileAt(path, path);
        candidates.insert(path);
    }

    void ExpectCleanEnd() {
        EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
        EXPECT_EQ(window.startCaption, kIdleCaption);
        EXPECT_FALSE(window.State().RunActive);
        EXPECT_TRUE(LeftoverTemporaries(destination).empty());
        EXPECT_EQ(LeftoverChild(), "");
    }

    // The lines of a list or path list: whole CR LF lines, each naming a candidate once.
    void ExpectEveryCandidateListed(const std::string& path) {
        std::string contents = ReadWholeFile(path);
        EXPECT_TRUE(HasOnlyWholeCrLfLines(contents));
        std::vector<std::string> lines = CrLfLines(contents);
        EXPECT_EQ(lines.size(), candidates.size());
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), candidates);
    }

    std::set<std::string> NameParts() const {
        std::set<std::string> parts;
        for (const std::string& path : candidates) parts.insert(NamePart(path));
        return parts;
    }

    std::string root;
    std::string destination;
    std::string hostileFolder;
    std::set<std::string> candidates;
};

TEST_F(HostileNamesTest, ListHoldsEveryCandidateOnAWholeLineInTreeAndFlatMode) {
    window.outIndex = IndexOfMethod(OutputMethod::List);
    ClickStart();
    ExpectCleanEnd();
    ExpectEveryCandidateListed(destination + "/" + kListName);

    window.subValue = 0;
    dialogs.textAnswers = {kListName};
    dialogs.messageAnswers = {MessageAnswer::Yes};  // replace the list of the first run
    std::erase_if(candidates, [this](const std::string& path) {
        return path.find('/', root.size() + 1) != std::string::npos;
    });
    ClickStart();
    ExpectCleanEnd();
    ExpectEveryCandidateListed(destination + "/" + kListName);
}

TEST_F(HostileNamesTest, CopyDeliversEveryCandidateWholeUnderItsOwnName) {
    window.outIndex = IndexOfMethod(OutputMethod::Copy);
    ClickStart();
    ExpectCleanEnd();
    EXPECT_EQ(NamesIn(destination), NameParts());
    for (const std::string& path : candidates) {
        // A link is copied as the file it points to.
        std::string source = fs::is_symlink(path) ? root + "/a&b.txt" : path;
        EXPECT_EQ(ReadWholeFile(destination + "/" + NamePart(path)), source) << path;
    }
}

TEST_F(HostileNamesTest, ShortcutMakerLinksEveryCandidateFromThePathList) {
    window.outIndex = IndexOfMethod(OutputMethod::Shortcut);
    ClickStart();
    ExpectCleanEnd();
    ExpectEveryCandidateListed(app.dataDirectory + "/Output.tmp");
    // The maker runs on its own: wait until it is done.
    EXPECT_TRUE(WaitForProgramsWithArgument(app.dataDirectory + "/Output.tmp"));
    EXPECT_EQ(NamesIn(destination), NameParts());
    for (const std::string& path : candidates) {
        fs::path link = fs::path(destination) / NamePart(path);
        EXPECT_TRUE(fs::is_symlink(link) && fs::exists(link)) << path;
    }
}

TEST_F(HostileNamesTest, HtmlPagesStayWellFormedAndLinkEveryCandidate) {
    for (OutputMethod method : {OutputMethod::HtmlAbsolute, OutputMethod::HtmlRelative}) {
        SCOPED_TRACE(IndexOfMethod(method));
        window.outIndex = IndexOfMethod(method);
        dialogs.textAnswers = {kPageName};
        dialogs.messageAnswers = {MessageAnswer::Yes};
        ClickStart();
        ExpectCleanEnd();
        std::string page = ReadWholeFile(destination + "/" + kPageName);
        EXPECT_TRUE(HasOnlyWholeCrLfLines(page));
        std::vector<std::string> lines = CrLfLines(page);
        ASSERT_EQ(lines.size(), 8 + candidates.size() + 4);
        EXPECT_EQ(lines.back(), "</body></html>");
        // With & < > " written as references, an entry holds only its own markup.
        for (std::size_t i = 8; i < 8 + candidates.size(); ++i) {
            const std::string& entry = lines[i];
            EXPECT_TRUE(entry.starts_with("<li><a href=\"") && entry.ends_with("</a>")) << entry;
            EXPECT_EQ(std::count(entry.begin(), entry.end(), '<'), 3) << entry;
            EXPECT_EQ(std::count(entry.begin(), entry.end(), '>'), 3) << entry;
            EXPECT_EQ(std::count(entry.begin(), entry.end(), '"'), 2) << entry;
        }
#ifdef TUMBLOT_HAVE_GUMBO
        ParsedPage parsed = ParseHtmlPage(page);
        EXPECT_EQ(parsed.title, kPageName);
        EXPECT_TRUE(parsed.unexpectedElements.empty()) << parsed.unexpectedElements.front();
        ASSERT_EQ(parsed.links.size(), candidates.size());
        std::set<std::string> texts;
        for (const ParsedLink& link : parsed.links) texts.insert(link.text);
        // A parser turns invalid UTF-8 and control characters other than the tab into
        // replacement characters or drops them: only the other names can be compared
        // byte for byte.
        auto textSurvives = [](const std::string& name) {
            return IsValidUtf8(name) && std::none_of(name.begin(), name.end(), [](char c) {
                       return c != '\t' && static_cast<unsigned char>(c) < 0x20;
                   });
        };
        for (const std::string& path : candidates) {
            if (textSurvives(path)) {
                EXPECT_TRUE(texts.contains(NamePart(path))) << path;
            }
        }
#ifdef TUMBLOT_HAVE_URIPARSER
        // Every link, followed as a browser follows it from the page, reaches its file.
        std::set<std::string> linked;
        for (const ParsedLink& link : parsed.links) {
            std::optional<std::string> file =
                LinkedFilePath(FileUrlOf(destination + "/" + kPageName), link.href);
            EXPECT_TRUE(file && candidates.contains(*file)) << link.href;
            if (file) linked.insert(*file);
        }
        EXPECT_EQ(linked, candidates);
#endif
#endif
    }
}

// The walk's limits and failures end the run with the error box and a finished output.
class HostileNamesFailureTest : public HostileNamesTest, public ::testing::WithParamInterface<int> {
  protected:
    void ExpectFinishedOutput(OutputMethod method) {
        EXPECT_EQ(window.startCaption, kIdleCaption);
        EXPECT_TRUE(LeftoverTemporaries(destination).empty());
        EXPECT_EQ(LeftoverChild(), "");
        if (method == OutputMethod::Copy) {
            EXPECT_TRUE(NamesIn(destination).empty());
            return;
        }
        if (method == OutputMethod::Shortcut) {
            // The maker is still handed the path list written so far (here: none).
            EXPECT_TRUE(WaitForProgramsWithArgument(app.dataDirectory + "/Output.tmp"));
        }
        std::string output = method == OutputMethod::Shortcut ? app.dataDirectory + "/Output.tmp"
                             : method == OutputMethod::List   ? destination + "/" + kListName
                                                              : destination + "/" + kPageName;
        ASSERT_TRUE(fs::exists(output));
        std::string contents = ReadWholeFile(output);
        EXPECT_TRUE(HasOnlyWholeCrLfLines(contents));
        if (method == OutputMethod::HtmlAbsolute || method == OutputMethod::HtmlRelative) {
            // The failure comes at the count: header and footer, no entry.
            EXPECT_EQ(CrLfLines(contents).size(), 8u + 4u);
            EXPECT_TRUE(contents.ends_with("</body></html>\r\n"));
        }
    }
};

TEST_P(HostileNamesFailureTest, FolderAtDepth256ShowsTheErrorBoxAndFinishesTheOutput) {
    OutputMethod method = MethodAtIndex(GetParam());
    window.outIndex = GetParam();
    dialogs.textAnswers = {method == OutputMethod::List ? kListName : kPageName};
    NestedChain(root + "/too deep", 255);
    ClickStart();
    std::vector<std::string> errors = ErrorBoxes();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(kDepthSentence)) << errors[0];
    ExpectFinishedOutput(method);
}

INSTANTIATE_TEST_SUITE_P(Methods, HostileNamesFailureTest,
                         ::testing::Range(IndexOfMethod(OutputMethod::Copy),
                                          IndexOfMethod(OutputMethod::HtmlRelative) + 1),
                         [](const auto& info) { return "Method" + std::to_string(info.param); });

// A folder that cannot be listed is passed over like an empty one: the run lists every
// other candidate.
TEST_F(HostileNamesTest, UnreadableFolderIsPassedOverAndTheRunGoesOn) {
    UnreadableFolderListing unreadable(*listing, hostileFolder + "/");
    listing = &unreadable;
    candidates.erase(hostileFolder + "/inner&\"file<.txt");
    window.outIndex = IndexOfMethod(OutputMethod::List);
    ClickStart();
    EXPECT_EQ(window.startCaption, kIdleCaption);
    ExpectEveryCandidateListed(destination + "/" + kListName);
}

}  // namespace
}  // namespace tumblot::test
