// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ordinary_user.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Runs the lnkforge program as a child process and checks the symbolic links it makes, its exit
// status and its error text. Each test builds sources, a list file and an output folder in its own
// TempFolder, starts the program through RunLnkforge and reads the links back with LinkTarget. An
// Outcome whose status is still -1 means the program did not start or did not exit normally.
struct Outcome {
    int exitStatus = -1;
    std::string errors;  // what lnkforge wrote to stderr
};

Outcome RunLnkforge(const TempFolder& temp, std::vector<std::string> arguments,
                    const std::string& program = LNKFORGE_PATH) {
    std::string errorsPath = temp.PathOf("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The redirection happens in the child, so the test's own stderr is untouched. Truncating
    // keeps the errors of an earlier run in the same folder out of this one.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // argv points into the strings of arguments, so the vector must not change from here until the
    // spawn; the program name had to be inserted first.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid;
    Outcome outcome;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Waiting for the child makes sure its error file is complete before it is read.
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.errors = ReadWholeFile(errorsPath);
    return outcome;
}

std::string LinkTarget(const std::string& path) {
    // A missing path or an ordinary file gives an empty string, so the comparison fails with a
    // readable message where read_symlink would throw.
    return fs::is_symlink(path) ? fs::read_symlink(path).string() : "";
}

TEST(Lnkforge, LinksEveryListedFileWithoutOverwriting) {
    TempFolder temp;
    std::string a1 = temp.WriteFile("music/live/a.mp3", "live");
    std::string a2 = temp.WriteFile("music/studio/a.mp3", "studio");
    std::string b = temp.WriteFile("music/b 1.mp3", "b");
    std::string kept = temp.WriteFile("out/a.mp3", "already here");
    // The list mixes CR LF and LF on purpose; a carriage return left on a name would show in the
    // link targets below.
    std::string list = temp.WriteFile("Output.tmp", a1 + "\r\n" + a2 + "\r\n" + b + "\n");

    Outcome outcome = RunLnkforge(temp, {list, temp.Prefix() + "out/"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errors;
    EXPECT_EQ(ReadWholeFile(kept), "already here");
    // The ordinary file a.mp3 holds the plain name, so the two sources of that name get the
    // numbers 2 and 3 in list order.
    EXPECT_EQ(LinkTarget(temp.PathOf("out/a (2).mp3")), a1);
    EXPECT_EQ(LinkTarget(temp.PathOf("out/a (3).mp3")), a2);
    EXPECT_EQ(LinkTarget(temp.PathOf("out/b 1.mp3")), b);
    EXPECT_EQ(ReadWholeFile(temp.PathOf("out/a (2).mp3")), "live");

    // A second run with the same list adds links, never replaces one.
    EXPECT_EQ(RunLnkforge(temp, {list, temp.PathOf("out")}).exitStatus, 0);
    EXPECT_EQ(LinkTarget(temp.PathOf("out/a (4).mp3")), a1);
    EXPECT_EQ(LinkTarget(temp.PathOf("out/b 1 (2).mp3")), b);
}

TEST(Lnkforge, FailingLinkIsReportedAndTheRestAreMade) {
    TempFolder temp;
    std::string good = temp.WriteFile("good.jpg");
    temp.MakeFolder("out");
    // The entry "dir/" ends in a separator and so has no file name to link under. It stands first,
    // so the good link shows that the run goes on after a failure.
    std::string list = temp.WriteFile("Output.tmp", temp.Prefix() + "dir/\n" + good + "\n");

    Outcome outcome = RunLnkforge(temp, {list, temp.Prefix() + "out/"});
    EXPECT_NE(outcome.exitStatus, 0);
    EXPECT_NE(outcome.errors.find(temp.Prefix() + "dir/"), std::string::npos) << outcome.errors;
    EXPECT_EQ(LinkTarget(temp.PathOf("out/good.jpg")), good);

    Outcome missingFolder = RunLnkforge(temp, {list, temp.Prefix() + "nowhere/"});
    EXPECT_NE(missingFolder.exitStatus, 0);
    EXPECT_NE(missingFolder.errors.find("No such file or directory"), std::string::npos);
}

TEST(Lnkforge, UnreadableListOrWrongArgumentsFail) {
    TempFolder temp;
    temp.MakeFolder("out");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The rows are a list that does not exist, a folder given as the list, a missing destination
    // and an empty one.
    const Case cases[] = {
        {{temp.PathOf("missing.tmp"), temp.PathOf("out")}, temp.PathOf("missing.tmp")},
        {{temp.PathOf("out"), temp.PathOf("out")}, "Is a directory"},
        {{temp.PathOf("missing.tmp")}, "usage"},
        {{temp.PathOf("missing.tmp"), ""}, "usage"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunLnkforge(temp, c.arguments);
        EXPECT_NE(outcome.exitStatus, 0) << c.message;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
    }
    EXPECT_TRUE(fs::is_empty(temp.PathOf("out")));
}

TEST(Lnkforge, AClashOfANameNearTheLengthLimitShortensTheStem) {
    TempFolder temp;
    const std::string a = "あ";
    // The clash adds " (2)", 4 bytes, so 4 letters must go: 247 + 4 + 4 = 255.
    std::string ascii = std::string(251, 'x') + ".txt";  // 255 bytes, the most a name holds
    std::string wide;
    for (int i = 0; i < 83; ++i) wide += a;
    // 83 letters of 3 bytes and the extension make 253, and the number brings that to 257.
    // Dropping 2 bytes would split a letter, so a whole one goes: 82 * 3 + 4 + 4 = 254.
    wide += ".txt";  // 253 bytes
    std::string list;
    for (const std::string& name : {ascii, wide}) {
        list += temp.WriteFile("music/" + name, "source") + "\n";
        temp.WriteFile("out/" + name, "already here");
    }
    std::string listPath = temp.WriteFile("Output.tmp", list);

    Outcome outcome = RunLnkforge(temp, {listPath, temp.Prefix() + "out/"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.errors;
    std::string shortAscii = std::string(247, 'x') + " (2).txt";
    std::string shortWide;
    for (int i = 0; i < 82; ++i) shortWide += a;
    shortWide += " (2).txt";
    EXPECT_EQ(LinkTarget(temp.PathOf("out/" + shortAscii)), temp.PathOf("music/" + ascii));
    EXPECT_EQ(LinkTarget(temp.PathOf("out/" + shortWide)), temp.PathOf("music/" + wide));
}

TEST(Lnkforge, ADestinationItMayNotWriteToIsReportedOnce) {
    TempFolder temp;
    std::string list;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        list += temp.WriteFile(std::string("music/") + name) + "\n";
    std::string listPath = temp.WriteFile("Output.tmp", list);
    std::string out = temp.MakeFolder("out");
    // The owner may list and enter the folder but not create entries in it.
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
    // Root passes every permission check, so the case runs as the ordinary user, who may
    // be unable to reach the build folder (a checkout in root's home, mode 0700): it
    // starts a copy of lnkforge inside the folder it is handed.
    std::string program = temp.PathOf("lnkforge");
    fs::copy_file(LNKFORGE_PATH, program);

    // The child's findings come back as one string, and the comparison outside checks them all at
    // once.
    std::string seen = InChildBoundByPermissions(temp.Path(), [&] {
        Outcome outcome = RunLnkforge(temp, {listPath, out}, program);
        return "status " + std::to_string(outcome.exitStatus) + "\n" + outcome.errors +
               (fs::is_empty(out) ? "" : "out is not empty\n");
    });
    // The exact text proves a single message for three files; a line for each would fail. The
    // separator after the folder is added by the program, as the argument has none.
    EXPECT_EQ(seen, "status 1\nlnkforge: " + out + "/: Permission denied\n");
}

}  // namespace
}  // namespace tumblot::test
