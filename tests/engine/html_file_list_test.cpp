// SPDX-License-Identifier: MIT
#include "engine/html_file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/output_methods.h"
#include "engine/prefixes.h"
#include "engine/selection_run.h"
#include "platform/path_style.h"
#include "platform/paths.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/memory_platform.h"

#if TUMBLOT_HAVE_GUMBO
#include "tests/support/html/html_parse.h"
#endif
#if TUMBLOT_HAVE_URIPARSER
#include "tests/support/html/link_resolution.h"
#endif

namespace tumblot::test {
namespace {

// Keeps the lines a page is given; the real text files end each with CR LF.
class RecordingWriter : public TextWriter {
  public:
    void WriteLine(const std::string& line) override { lines.push_back(line); }
    void Close() override {}

    std::string Bytes() const {
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        return bytes;
    }

    std::vector<std::string> lines;
};

const WindowsPathStyle kWindows{};
const PosixPathStyle kPosix{};

std::string NamePart(const std::string& relativePath, const PathStyle& paths) {
    return FileNamePart(relativePath, paths.Separator());
}

std::string EntryFor(const std::string& linkTarget, const std::string& text) {
    return "<li><a href=\"" + linkTarget + "\">" + text + "</a>";
}

// One method 4 entry for the folder texts as a user types them.
std::string RelativeEntryLine(const std::string& targetFolder, const std::string& destinationFolder,
                              const std::string& relativePath, const PathStyle& paths) {
    RecordingWriter page;
    WriteRelativeEntry(page, FolderWithSep(targetFolder, paths.Separator()),
                       FolderWithSep(destinationFolder, paths.Separator()), relativePath,
                       NamePart(relativePath, paths), paths);
    EXPECT_EQ(page.lines.size(), 1u);
    return page.lines.empty() ? "" : page.lines.front();
}

// One method 3 entry.
std::string AbsoluteEntryLine(const std::string& targetFolder, const std::string& relativePath,
                              const PathStyle& paths) {
    RecordingWriter page;
    WriteAbsoluteEntry(page, FolderWithSep(targetFolder, paths.Separator()), relativePath,
                       NamePart(relativePath, paths), paths);
    EXPECT_EQ(page.lines.size(), 1u);
    return page.lines.empty() ? "" : page.lines.front();
}

struct RelativeCase {
    const char* targetFolder;
    const char* destinationFolder;
    const char* relativePath;
    const char* filesFolder;
    const char* linkTarget;
};

void ExpectRelativeLinks(const RelativeCase& c, const PathStyle& paths) {
    SCOPED_TRACE(std::string(c.targetFolder) + " -> " + c.destinationFolder);
    std::string name = NamePart(c.relativePath, paths);
    EXPECT_EQ(RelativeEntryLine(c.targetFolder, c.destinationFolder, c.relativePath, paths),
              EntryFor(c.linkTarget, name));
    std::string destinationPrefix = FolderWithSep(c.destinationFolder, paths.Separator());
    EXPECT_EQ(RelativeFolder(c.filesFolder, destinationPrefix, paths) + name, c.linkTarget);
}

const RelativeCase kDriveLetterLinks[] = {
    {"C:\\music", "C:\\music", "a.mp3", "C:\\music\\", "a.mp3"},
    {"C:\\music", "C:\\", "rock\\b.mp3", "C:\\music\\rock\\", "music/rock/b.mp3"},
    {"C:\\music", "c:\\MUSIC", "rock\\d.mp3", "C:\\music\\rock\\", "rock/d.mp3"},
    {"C:\\music", "C:\\music\\lists", "a.mp3", "C:\\music\\", "../a.mp3"},
    {"C:\\music", "C:\\music\\rock", "pop\\h.mp3", "C:\\music\\pop\\", "../pop/h.mp3"},
    {"C:\\a", "C:\\a\\b\\c", "x\\y\\f.txt", "C:\\a\\x\\y\\", "../../x/y/f.txt"},
    {"D:\\data", "D:\\out\\web", "img\\98\\c.jpg", "D:\\data\\img\\98\\",
     "../../data/img/98/c.jpg"},
    {"C:\\", "C:\\out", "f.mp3", "C:\\", "../f.mp3"},
    // Folder texts with and without a final separator, or with a doubled one, give the
    // same prefixes and the same links.
    {"C:\\music", "C:\\out\\", "a.mp3", "C:\\music\\", "../music/a.mp3"},
    {"C:\\\\music", "C:\\out", "a.mp3", "C:\\music\\", "../music/a.mp3"},
    // Windows paths ignore letter case: the common part of C:\Music and c:\music\out is
    // the whole target folder. The letter case of a link is that of the target folder
    // text and the names.
    {"C:\\Music", "c:\\music", "Rock\\E.MP3", "C:\\Music\\Rock\\", "Rock/E.MP3"},
    {"C:\\Music", "c:\\music\\out", "sub\\b.mp3", "C:\\Music\\sub\\", "../sub/b.mp3"},
};

TEST(WriteRelativeEntry, LinksDriveLetterFoldersOfEveryShape) {
    for (const auto& c : kDriveLetterLinks) ExpectRelativeLinks(c, kWindows);
}

// A whole run on the in-memory file system.
struct HtmlRun {
    // One run of the method over one file; the page's lines.
    std::vector<std::string> RunOne(OutputMethod method, const std::string& targetFolder,
                                    const std::string& destinationFolder,
                                    const std::string& relativePath) {
        mp.fs.AddFile(FolderWithSep(targetFolder, "\\") + relativePath, 1);
        mp.fs.AddFolder(FolderWithSep(destinationFolder, "\\"));
        window.folderName = targetFolder;
        window.toFolder = destinationFolder;
        // The file's own name as the pattern, so the page is never a candidate itself.
        window.ext = NamePart(relativePath, kWindows);
        window.subValue = relativePath.find('\\') == std::string::npos ? 0 : 1;
        window.counter = "1";
        window.outIndex = IndexOfMethod(method);
        mp.dialogs.textAnswers = {"Index.html"};
        RunSelection(window, mp.Services());
        return mp.fs.Lines(FolderWithSep(destinationFolder, "\\") + "Index.html");
    }

    MemoryPlatform mp;
    FakeMainWindow window;
};

TEST(HtmlRun, EachDriveLetterCaseLinksItsFile) {
    for (const auto& c : kDriveLetterLinks) {
        SCOPED_TRACE(std::string(c.targetFolder) + " -> " + c.destinationFolder);
        HtmlRun run;
        std::vector<std::string> lines = run.RunOne(OutputMethod::HtmlRelative, c.targetFolder,
                                                    c.destinationFolder, c.relativePath);
        ASSERT_EQ(lines.size(), 8u + 1u + 4u);
        EXPECT_EQ(lines[8], EntryFor(c.linkTarget, NamePart(c.relativePath, kWindows)));
    }
}

TEST(HtmlRun, LinksOfDriveLetterFoldersEncodeOnlyPercentAndNumberSign) {
    const char* const name = "50% #1.mp3";
    HtmlRun absolute;
    EXPECT_EQ(absolute.RunOne(OutputMethod::HtmlAbsolute, "C:\\music", "D:\\out", name).at(8),
              EntryFor("C:\\music\\50%25 %231.mp3", name));
    HtmlRun relative;
    EXPECT_EQ(relative.RunOne(OutputMethod::HtmlRelative, "C:\\music", "C:\\", name).at(8),
              EntryFor("music/50%25 %231.mp3", name));
}

TEST(HtmlRun, ARunWithoutEntriesWritesTheHeaderThenTheFooter) {
    const char* const counters[] = {"10", "0"};  // no candidate; the first file ends the run
    for (const char* counter : counters) {
        HtmlRun run;
        if (std::string(counter) == "0") run.mp.fs.AddFile("C:\\music\\a.mp3", 1);
        run.mp.fs.AddFolder("C:\\music");
        run.mp.fs.AddFolder("D:\\out");
        run.window.folderName = "C:\\music";
        run.window.toFolder = "D:\\out";
        run.window.counter = counter;
        run.window.outIndex = IndexOfMethod(OutputMethod::HtmlAbsolute);
        run.mp.dialogs.textAnswers = {"Index.html"};
        RunSelection(run.window, run.mp.Services());
        RecordingWriter expected;
        WriteHtmlHeader(expected, "Index.html");
        WriteHtmlFooter(expected);
        EXPECT_EQ(run.mp.fs.Contents("D:\\out\\Index.html"), expected.Bytes()) << counter;
    }
}

TEST(WriteRelativeEntry, GivesTheSameShapesForPosixFolders) {
    const RelativeCase cases[] = {
        // The destination is the file's folder.
        {"/home/me/music", "/home/me/music", "a.mp3", "/home/me/music/", "a.mp3"},
        {"/home/me/music/", "/home/me/music/", "a.mp3", "/home/me/music/", "a.mp3"},
        // ... above it.
        {"/home/me/music", "/home/me", "rock/b.mp3", "/home/me/music/rock/", "music/rock/b.mp3"},
        {"/home/me/music", "/", "rock/b.mp3", "/home/me/music/rock/", "home/me/music/rock/b.mp3"},
        // ... below it.
        {"/home/me/music", "/home/me/music/lists", "a.mp3", "/home/me/music/", "../a.mp3"},
        {"/a", "/a/b/c/", "x/y/f.txt", "/a/x/y/", "../../x/y/f.txt"},
        // ... beside it.
        {"/data", "/out/web", "img/98/c.jpg", "/data/img/98/", "../../data/img/98/c.jpg"},
        {"/home/me/music", "/home/me/musicbox", "a.mp3", "/home/me/music/", "../music/a.mp3"},
        // A root target folder.
        {"/", "/out", "f.mp3", "/", "../f.mp3"},
        {"/", "/", "x/f.mp3", "/x/", "x/f.mp3"},
        // The destination's path stands again further inside the file's folder: only a
        // leading occurrence is the destination.
        {"/a/x/a/b", "/a/b", "f.txt", "/a/x/a/b/", "../x/a/b/f.txt"},
        {"/a", "/a/b", "x/a/b/f.txt", "/a/x/a/b/", "../x/a/b/f.txt"},
        {"/m/a/m", "/m", "f.txt", "/m/a/m/", "a/m/f.txt"},
        // POSIX paths are case-sensitive: /x/Music and /x/music are two folders.
        {"/x/Music", "/x/music/out", "sub/b.mp3", "/x/Music/sub/", "../../Music/sub/b.mp3"},
        {"/x/Music", "/x/music", "b.mp3", "/x/Music/", "../Music/b.mp3"},
        {"/x/music", "/X", "b.mp3", "/x/music/", "../x/music/b.mp3"},
    };
    for (const auto& c : cases) ExpectRelativeLinks(c, kPosix);
}

TEST(RelativeFolder, DependsOnlyOnItsArguments) {
    // A file whose folder shares no level with the destination is linked the same way
    // whatever was linked before it.
    std::string first = RelativeFolder("x/y/", "/a/b/", kPosix);
    RelativeFolder("/a/c/", "/a/b/", kPosix);
    EXPECT_EQ(RelativeFolder("x/y/", "/a/b/", kPosix), first);
    EXPECT_EQ(first, "../../../x/y/");
}

TEST(WriteAbsoluteEntry, LinksTheFullPathWithItsSeparators) {
    EXPECT_EQ(AbsoluteEntryLine("C:\\music", "rock\\b.mp3", kWindows),
              EntryFor("C:\\music\\rock\\b.mp3", "b.mp3"));
    EXPECT_EQ(AbsoluteEntryLine("/home/me", "rock/b.mp3", kPosix),
              EntryFor("/home/me/rock/b.mp3", "b.mp3"));
}

TEST(WriteRelativeEntry, NeverWritesABackslashForDriveLetterFolders) {
    const RelativeCase cases[] = {
        {"C:\\music", "C:\\", "a\\b\\c\\d.mp3", "", ""},
        {"C:\\music", "C:\\x\\y", "a\\b\\d.mp3", "", ""},
        {"C:\\music\\deep\\er", "C:\\music\\other", "d.mp3", "", ""},
    };
    for (const auto& c : cases) {
        std::string line =
            RelativeEntryLine(c.targetFolder, c.destinationFolder, c.relativePath, kWindows);
        EXPECT_EQ(line.find('\\'), std::string::npos) << line;
    }
}

// A file in the target folder /m (absolute link) and in the destination folder itself
// (relative link): the link targets as written, and the visible text, which is the name.
struct EncodingCase {
    const char* name;
    const char* absoluteTarget;
    const char* relativeTarget;
};

TEST(LinkTargets, PercentEncodeWhatABrowserWouldReadAsSomethingElse) {
    const EncodingCase posix[] = {
        // An escape, a fragment, a query.
        {"per%41cent.txt", "/m/per%2541cent.txt", "per%2541cent.txt"},
        {"hash#tag.txt", "/m/hash%23tag.txt", "hash%23tag.txt"},
        {"what?.txt", "/m/what%3F.txt", "what%3F.txt"},
        // A separator, control characters, bytes that are not UTF-8.
        {"back\\slash.txt", "/m/back%5Cslash.txt", "back%5Cslash.txt"},
        {"tab\there.txt", "/m/tab%09here.txt", "tab%09here.txt"},
        {"bell\x07\x7F.txt", "/m/bell%07%7F.txt", "bell%07%7F.txt"},
        {"\xFF\xFE bad.txt", "/m/%FF%FE bad.txt", "%FF%FE bad.txt"},
        {"cut \xE3\x81.txt", "/m/cut %E3%81.txt", "cut %E3%81.txt"},
        // A blank at an end of the target, which a URL parser trims.
        {" leading.txt", "/m/ leading.txt", "%20leading.txt"},
        {"trailing.txt ", "/m/trailing.txt%20", "trailing.txt%20"},
        // A colon that would make the first name of a relative target a scheme.
        {"javascript:alert(1);x.txt", "/m/javascript:alert(1);x.txt",
         "javascript%3Aalert(1);x.txt"},
        // Nothing else changes.
        {"été 日本 Москва.txt", "/m/été 日本 Москва.txt", "été 日本 Москва.txt"},
        {"two  spaces .txt", "/m/two  spaces .txt", "two  spaces .txt"},
        {"it's (1) [2] +~=@,;!$*.txt", "/m/it's (1) [2] +~=@,;!$*.txt",
         "it's (1) [2] +~=@,;!$*.txt"},
    };
    for (const auto& c : posix) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AbsoluteEntryLine("/m", c.name, kPosix), EntryFor(c.absoluteTarget, c.name));
        EXPECT_EQ(RelativeEntryLine("/m", "/m", c.name, kPosix),
                  EntryFor(c.relativeTarget, c.name));
    }
    // Only the first level of a relative target can be read as a scheme.
    EXPECT_EQ(RelativeEntryLine("/m", "/m", "c:d/e:f.txt", kPosix),
              EntryFor("c%3Ad/e:f.txt", "e:f.txt"));
    EXPECT_EQ(RelativeEntryLine("/m/c:d", "/m/x", "e:f.txt", kPosix),
              EntryFor("../c:d/e:f.txt", "e:f.txt"));

    // Windows names are text without "\" or control characters (the system refuses
    // them): only % and # are encoded.
    const EncodingCase windows[] = {
        {"50% #1.txt", "C:\\m\\50%25 %231.txt", "50%25 %231.txt"},
        {"tab\there.txt", "C:\\m\\tab\there.txt", "tab\there.txt"},
        {"été 日本.txt", "C:\\m\\été 日本.txt", "été 日本.txt"},
    };
    for (const auto& c : windows) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AbsoluteEntryLine("C:\\m", c.name, kWindows), EntryFor(c.absoluteTarget, c.name));
        EXPECT_EQ(RelativeEntryLine("C:\\m", "C:\\m", c.name, kWindows),
                  EntryFor(c.relativeTarget, c.name));
    }
}

TEST(HtmlPage, HeaderAndFooterAloneMakeTheEmptyPage) {
    RecordingWriter page;
    WriteHtmlHeader(page, "Index.html");
    WriteHtmlFooter(page);
    EXPECT_EQ(page.Bytes(),
              "<html>\r\n"
              "<head>\r\n"
              "<title>Index.html</title>\r\n"
              "</head>\r\n"
              "<body>\r\n"
              "<h1>File list</h1>\r\n"
              "<h3></h3><hr>\r\n"
              "<ul>\r\n"
              "</ul>\r\n"
              "<hr>\r\n"
              "<div Align = right>Created by Tumblot\xE3\x80\x80(C) 2026 Tumblot "
              "developers</div>\r\n"
              "</body></html>\r\n");
}

TEST(HtmlPage, MarkupCharactersBecomeReferencesInTitleTargetsAndTexts) {
    RecordingWriter page;
    WriteHtmlHeader(page, "a&b <\"x\"> #%?.html");
    WriteAbsoluteEntry(page, "C:\\m&m\\", "<b>\\\"q\".mp3", "\"q\".mp3", kWindows);
    WriteRelativeEntry(page, "/m/", "/m/", "#1 50% été & <i>.mp3", "#1 50% été & <i>.mp3", kPosix);
    EXPECT_EQ(page.lines[2], "<title>a&amp;b &lt;&quot;x&quot;&gt; #%?.html</title>");
    EXPECT_EQ(page.lines[8],
              "<li><a href=\"C:\\m&amp;m\\&lt;b&gt;\\&quot;q&quot;.mp3\">&quot;q&quot;.mp3</a>");
    EXPECT_EQ(
        page.lines[9],
        "<li><a href=\"%231 50%25 été &amp; &lt;i&gt;.mp3\">#1 50% été &amp; &lt;i&gt;.mp3</a>");
}

#if TUMBLOT_HAVE_GUMBO && TUMBLOT_HAVE_URIPARSER
TEST(HtmlPage, ABrowserReadsTheNamesBackAndFollowsTheLinksToThem) {
    struct Name {
        std::string name;
        bool textSurvivesParsing;  // a parser replaces bytes that are not UTF-8
    };
    const std::vector<Name> names = {
        {"a&b.mp3", true},
        {"#track 1.mp3", true},
        {"100%.jpg", true},
        {"per%41cent.txt", true},
        {"what?.txt", true},
        {"with space.txt", true},
        {"été Москва 日本.txt", true},
        {"<b>x.txt", true},
        {"say \"hi\".txt", true},
        {"a>b.txt", true},
        {"&amp;.txt", true},
        {"it's.txt", true},
        {"&#x41;.txt", true},
        {"back\\slash.txt", true},
        {"tab\there.txt", true},
        {" leading.txt", true},
        {"trailing.txt ", true},
        {"c:colon.txt", true},
        {"\xFF bad.txt", false},
        {"cut \xE3\x81.txt", false},
    };
    RecordingWriter page;
    const std::string title = "List & <Index> \"1\" #%?.html";
    WriteHtmlHeader(page, title);
    for (const auto& [name, textSurvives] : names) {
        WriteAbsoluteEntry(page, "/srv/m&m/", "sub/" + name, name, kPosix);
        WriteRelativeEntry(page, "/srv/m&m/", "/srv/m&m/sub/", "sub/" + name, name, kPosix);
        WriteRelativeEntry(page, "/srv/m&m/", "/srv/", "sub/" + name, name, kPosix);
    }
    WriteHtmlFooter(page);

    ParsedPage parsed = ParseHtmlPage(page.Bytes());
    EXPECT_EQ(parsed.title, title);
    EXPECT_TRUE(parsed.unexpectedElements.empty()) << parsed.unexpectedElements.front();
    ASSERT_EQ(parsed.links.size(), 3 * names.size());
    const std::string pages[] = {FileUrlOf("/srv/Index.html"), FileUrlOf("/srv/m&m/sub/Index.html"),
                                 FileUrlOf("/srv/Index.html")};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].name);
        for (std::size_t link = 0; link < 3; ++link) {
            const ParsedLink& parsedLink = parsed.links[3 * i + link];
            EXPECT_EQ(LinkedFilePath(pages[link], parsedLink.href), "/srv/m&m/sub/" + names[i].name)
                << parsedLink.href;
            if (names[i].textSurvivesParsing) {
                EXPECT_EQ(parsedLink.text, names[i].name);
            }
        }
    }
}
#endif

}  // namespace
}  // namespace tumblot::test
