#include "engine/html_file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/output_methods.h"
#include "engine/selection_run.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/memory_platform.h"
#include "text/folder_prefix.h"

#if TUMBLOT_HAVE_GUMBO
#include "tests/support/html/html_parse.h"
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

std::string FileNamePart(const std::string& relativePath, const std::string& separator) {
    std::size_t last = relativePath.rfind(separator);
    return last == std::string::npos ? relativePath : relativePath.substr(last + separator.size());
}

std::string EntryFor(const std::string& linkTarget, const std::string& text) {
    return "<li><a href=\"" + linkTarget + "\">" + text + "</a>";
}

// One method 4 entry for the folder texts as a user types them.
std::string RelativeEntryLine(const std::string& targetFolder, const std::string& destinationFolder,
                              const std::string& relativePath, const std::string& separator) {
    RecordingWriter page;
    WriteRelativeEntry(page, FolderWithSep(targetFolder, separator),
                       FolderWithSep(destinationFolder, separator), relativePath,
                       FileNamePart(relativePath, separator), separator);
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

const char* const kWindows = "\\";
const char* const kPosix = "/";

const RelativeCase kWorkedExamples[] = {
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
    // The letter case of a link is that of the target folder text and the names.
    {"C:\\Music", "c:\\music", "Rock\\E.MP3", "C:\\Music\\Rock\\", "Rock/E.MP3"},
};

TEST(WriteRelativeEntry, GivesTheDocumentedLinksForDriveLetterFolders) {
    for (const auto& c : kWorkedExamples) {
        SCOPED_TRACE(std::string(c.targetFolder) + " -> " + c.destinationFolder);
        std::string name = FileNamePart(c.relativePath, kWindows);
        EXPECT_EQ(RelativeEntryLine(c.targetFolder, c.destinationFolder, c.relativePath, kWindows),
                  EntryFor(c.linkTarget, name));
        EXPECT_EQ(
            RelativeFolder(c.filesFolder, FolderWithSep(c.destinationFolder, kWindows), kWindows) +
                name,
            c.linkTarget);
    }
}

// A whole run on the in-memory file system.
struct HtmlRun {
    // The relative method over the one file of a worked example; the page's lines.
    std::vector<std::string> RunRelative(const RelativeCase& c) {
        std::string file = FolderWithSep(c.targetFolder, kWindows) + c.relativePath;
        mp.fs.AddFile(file, 1);
        mp.fs.AddFolder(FolderWithSep(c.destinationFolder, kWindows));
        window.folderName = c.targetFolder;
        window.toFolder = c.destinationFolder;
        // The file's own name as the pattern, so the page is never a candidate itself.
        window.ext = FileNamePart(c.relativePath, kWindows);
        window.subValue = std::string(c.relativePath).find('\\') == std::string::npos ? 0 : 1;
        window.counter = "1";
        window.outIndex = kMethodHtmlRelative;
        mp.dialogs.textAnswers = {"Index.html"};
        RunSelection(window, mp.Services());
        return mp.fs.Lines(FolderWithSep(c.destinationFolder, kWindows) + "Index.html");
    }

    MemoryPlatform mp;
    FakeMainWindow window;
};

TEST(HtmlRun, EveryWorkedExampleLinksAsDocumented) {
    for (const auto& c : kWorkedExamples) {
        SCOPED_TRACE(std::string(c.targetFolder) + " -> " + c.destinationFolder);
        HtmlRun run;
        std::vector<std::string> lines = run.RunRelative(c);
        ASSERT_EQ(lines.size(), 8u + 1u + 4u);
        EXPECT_EQ(lines[8], EntryFor(c.linkTarget, FileNamePart(c.relativePath, kWindows)));
    }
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
        run.window.outIndex = kMethodHtmlAbsolute;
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
        // A backslash is an ordinary character of a POSIX name.
        {"/data", "/data", "a\\b.txt", "/data/", "a\\b.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.targetFolder) + " -> " + c.destinationFolder);
        std::string name = FileNamePart(c.relativePath, kPosix);
        EXPECT_EQ(RelativeEntryLine(c.targetFolder, c.destinationFolder, c.relativePath, kPosix),
                  EntryFor(c.linkTarget, name));
        EXPECT_EQ(
            RelativeFolder(c.filesFolder, FolderWithSep(c.destinationFolder, kPosix), kPosix) +
                name,
            c.linkTarget);
    }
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
    RecordingWriter page;
    WriteAbsoluteEntry(page, FolderWithSep("C:\\music", kWindows), "rock\\b.mp3", "b.mp3");
    WriteAbsoluteEntry(page, FolderWithSep("/home/me", kPosix), "rock/b.mp3", "b.mp3");
    EXPECT_EQ(page.lines, (std::vector<std::string>{
                              "<li><a href=\"C:\\music\\rock\\b.mp3\">b.mp3</a>",
                              "<li><a href=\"/home/me/rock/b.mp3\">b.mp3</a>",
                          }));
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

TEST(HtmlPage, MarkupCharactersBecomeReferencesAndNothingElseChanges) {
    RecordingWriter page;
    WriteHtmlHeader(page, "a&b <\"x\">.html");
    WriteAbsoluteEntry(page, "C:\\m&m\\", "<b>\\\"q\".mp3", "\"q\".mp3");
    WriteRelativeEntry(page, "/m/", "/m/", "#1 50% été & <i>.mp3", "#1 50% été & <i>.mp3", kPosix);
    EXPECT_EQ(page.lines[2], "<title>a&amp;b &lt;&quot;x&quot;&gt;.html</title>");
    EXPECT_EQ(page.lines[8],
              "<li><a href=\"C:\\m&amp;m\\&lt;b&gt;\\&quot;q&quot;.mp3\">&quot;q&quot;.mp3</a>");
    EXPECT_EQ(page.lines[9],
              "<li><a href=\"#1 50% été &amp; &lt;i&gt;.mp3\">#1 50% été &amp; &lt;i&gt;.mp3</a>");
}

#if TUMBLOT_HAVE_GUMBO
TEST(HtmlPage, AnHtmlParserReadsBackTheNamesOnDisk) {
    const std::vector<std::string> names = {
        "a&b.mp3",   "#track 1.mp3",   "100%.jpg", "with space.txt", "été Москва 日本.txt",
        "<b>x.txt",  "say \"hi\".txt", "a>b.txt",  "&amp;.txt",      "it's.txt",
        "&#x41;.txt"};
    RecordingWriter page;
    const std::string title = "List & <Index> \"1\".html";
    WriteHtmlHeader(page, title);
    for (const auto& name : names) {
        WriteAbsoluteEntry(page, "/srv/m&m/", "sub/" + name, name);
        WriteRelativeEntry(page, "/srv/m&m/", "/srv/", "sub/" + name, name, kPosix);
    }
    WriteHtmlFooter(page);

    ParsedPage parsed = ParseHtmlPage(page.Bytes());
    EXPECT_EQ(parsed.title, title);
    EXPECT_TRUE(parsed.unexpectedElements.empty()) << parsed.unexpectedElements.front();
    ASSERT_EQ(parsed.links.size(), 2 * names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(parsed.links[2 * i].href, "/srv/m&m/sub/" + names[i]);
        EXPECT_EQ(parsed.links[2 * i].text, names[i]);
        EXPECT_EQ(parsed.links[2 * i + 1].href, "m&m/sub/" + names[i]);
        EXPECT_EQ(parsed.links[2 * i + 1].text, names[i]);
    }
}
#endif

}  // namespace
}  // namespace tumblot::test
