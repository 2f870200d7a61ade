// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <linux/magic.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/folder_walk.h"
#include "platform/posix/posix_change_watch.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folder_reader.h"
#include "platform/posix/posix_read_ahead.h"
#include "tests/support/mounted_volume.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Two walks over the same folders: one keeping an index behind inotify (or, unwatched,
// behind the folders' times alone), one listing the folders afresh at every lookup. The
// run's inputs are fields a test may edit.
struct WalkPair {
    explicit WalkPair(bool watched = true,
                      PosixFolderReader::ReadAhead readAhead = PosixFolderReader::ReadAhead::AtOnce)
        : reader(readAhead), indexed{files,
                                     files,
                                     [this] { return pattern; },
                                     "/",
                                     watched ? &watch : nullptr,
                                     &reader} {}

    PosixFileSystem files;
    PosixChangeWatch watch;
    PosixFolderReader reader;
    std::string pattern = "*.*";
    FolderWalk indexed;
    FolderWalk reference{files, files, [this] { return pattern; }, "/"};

    std::int32_t Count(FolderWalk& walk, const std::string& root, bool tree) {
        return tree ? walk.CountTreeFiles(root) : walk.CountFolderFiles(root + pattern);
    }
    std::string Find(FolderWalk& walk, const std::string& root, bool tree, std::int32_t n) {
        return tree ? walk.FindTreeFile(root, n) : walk.FindFolderFile(root + pattern, n);
    }
    // The first number from -1 to the count + 1 on which the walks disagree, as text.
    std::string Disagreement(const std::string& root, bool tree) {
        std::int32_t count = Count(reference, root, tree);
        for (std::int32_t n = -1; n <= count + 1; ++n) {
            std::string a = Find(indexed, root, tree, n);
            std::string b = Find(reference, root, tree, n);
            if (a != b) return std::to_string(n) + ": " + a + " against " + b;
        }
        return "";
    }
};

bool IsInotifyInstance(const fs::path& descriptor) {
    std::error_code error;
    return fs::read_symlink(descriptor, error) == "anon_inode:inotify";
}

// The descriptors open besides the change watches' own: a watch keeps its descriptor from
// its making to its end, holding no watch between runs (InotifyWatches).
int OpenDescriptors() {
    int count = 0;
    for (auto it = fs::directory_iterator("/proc/self/fd"); it != fs::directory_iterator(); ++it)
        count += !IsInotifyInstance(it->path());
    return count;
}

// The inotify watches this process holds, as /proc/self/fdinfo lists them.
int InotifyWatches() {
    int watches = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        if (!IsInotifyInstance(entry.path())) continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        for (std::string line; std::getline(info, line);)
            watches += line.starts_with("inotify wd:");
    }
    return watches;
}

// The threads of the process. ThreadSanitizer's runtime starts a thread of its own with the
// program's first thread, so one is started and joined before the first count.
int Threads() {
    [[maybe_unused]] static const bool runtimeThreadsStarted = [] {
        std::thread([] {}).join();
        return true;
    }();
    int count = 0;
    for (auto it = fs::directory_iterator("/proc/self/task"); it != fs::directory_iterator(); ++it)
        ++count;
    return count;
}

// A tree drawn from a seed: plain and hidden folders, folders named like the pattern,
// empty folders, chains, wide folders, links to folders and files, dangling links.
void DrawTree(TempFolder& temp, std::mt19937& random) {
    std::vector<std::string> folders = {"t"};
    temp.MakeFolder("t");
    const char* const names[] = {"a", "B", "x.jpg", "song", ".hidden", "q.txt", "日本"};
    int serial = 0;
    for (int entries = 20 + random() % 40; entries > 0; --entries) {
        std::string parent = folders[random() % folders.size()];
        std::string name = names[random() % 7] + std::to_string(++serial);
        switch (random() % 9) {
            case 0:
            case 1:
            case 2:
            case 3:
                temp.WriteFile(parent + "/" + name + (random() % 2 ? ".jpg" : ".txt"), "x");
                break;
            case 4:
                folders.push_back(
                    temp.MakeFolder(parent + "/" + name).substr(temp.Prefix().size()));
                break;
            case 5: {
                std::string chain = parent;
                for (int depth = 0; depth < 3 + static_cast<int>(random() % 5); ++depth)
                    chain += "/c" + std::to_string(depth);
                temp.WriteFile(chain + "/bottom.jpg", "x");
                break;
            }
            case 6:
                for (int i = 0; i < 30; ++i)
                    temp.WriteFile(
                        parent + "/wide" + std::to_string(serial) + "-" + std::to_string(i), "x");
                break;
            case 7:
                fs::create_directory_symlink(temp.PathOf(folders[random() % folders.size()]),
                                             temp.PathOf(parent + "/link" + name));
                break;
            default:
                fs::create_symlink(random() % 2 ? "nowhere" : "../t",
                                   temp.PathOf(parent + "/ln" + name));
                break;
        }
    }
}

TEST(FolderWalkNativeTest, IndexAndWalkAgreeOnGeneratedTreesAndChangesBetweenLookups) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        bool watched = seed % 2 == 0;
        SCOPED_TRACE("seed " + std::to_string(seed) + (watched ? ", watched" : ", by times"));
        TempFolder temp;
        std::mt19937 random(seed);
        DrawTree(temp, random);
        temp.WriteFile("t/swap/inner/s.jpg", "x");
        WalkPair walks(watched);
        std::string root = temp.PathOf("t") + "/";
        ASSERT_EQ(walks.Count(walks.indexed, root, true), walks.Count(walks.reference, root, true));
        ASSERT_EQ(walks.Disagreement(root, true), "");

        // Changes to the folders between lookups, and edits of the run's inputs.
        std::vector<std::pair<std::string, std::function<void()>>> changes = {
            {"file added", [&] { temp.WriteFile("t/added.jpg", "x"); }},
            {"file renamed",
             [&] { fs::rename(temp.PathOf("t/added.jpg"), temp.PathOf("t/renamed.jpg")); }},
            {"file removed", [&] { fs::remove(temp.PathOf("t/renamed.jpg")); }},
            // Beyond any local file system's timestamp granularity since the count.
            {"file added later",
             [&] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                 temp.WriteFile("t/later.jpg", "x");
             }},
            // Another folder of the same name put in place, its time set to the old one's:
            // what is below it must be looked at again, not taken for what it replaced.
            {"folder replaced",
             [&] {
                 fs::rename(temp.PathOf("t/swap"), temp.PathOf("swapped"));
                 temp.WriteFile("t/swap/inner/other.jpg", "x");
                 fs::last_write_time(temp.PathOf("t/swap"),
                                     fs::last_write_time(temp.PathOf("swapped")));
             }},
            {"folder added", [&] { temp.WriteFile("t/new/inner.jpg", "x"); }},
            {"folder removed", [&] { fs::remove_all(temp.PathOf("t/new")); }},
            {"pattern edited", [&] { walks.pattern = "*.jpg"; }},
        };
        for (auto& [name, apply] : changes) {
            // A fresh run first, with its lookups, so that the index and what the lookups
            // keep are in place when the change comes.
            ASSERT_EQ(walks.Count(walks.indexed, root, true),
                      walks.Count(walks.reference, root, true));
            ASSERT_EQ(walks.Disagreement(root, true), "") << "before " << name;
            apply();
            ASSERT_EQ(walks.Disagreement(root, true), "") << name;
        }
        ASSERT_EQ(walks.Count(walks.indexed, root, false),
                  walks.Count(walks.reference, root, false));
        temp.WriteFile("t/flat-added.jpg", "x");
        EXPECT_EQ(walks.Disagreement(root, false), "") << "flat, file added";
        // The subfolder check toggled and the target edited after a count.
        ASSERT_EQ(walks.Count(walks.indexed, root, true), walks.Count(walks.reference, root, true));
        EXPECT_EQ(walks.Disagreement(root, false), "") << "subfolder check cleared";
        ASSERT_EQ(walks.Count(walks.indexed, root, true), walks.Count(walks.reference, root, true));
        EXPECT_EQ(walks.Disagreement(temp.Prefix(), true), "") << "target edited";
    }
}

// The system's own folders, which nobody here made; a sample of numbers, since every
// lookup of the walk without an index walks the tree again. TUMBLOT_WALK_ROOT names
// another folder to try (say /usr/share).
TEST(FolderWalkNativeTest, IndexAndWalkAgreeOnTheSystemsFolders) {
    const char* root = std::getenv("TUMBLOT_WALK_ROOT");
    std::string prefix = std::string(root != nullptr ? root : "/usr/include") + "/";
    if (!fs::is_directory(prefix)) GTEST_SKIP() << prefix << " is missing";
    WalkPair walks;
    std::int32_t count = walks.indexed.CountTreeFiles(prefix);
    ASSERT_EQ(count, walks.reference.CountTreeFiles(prefix));
    ASSERT_GT(count, 0);
    std::vector<std::int32_t> numbers = {-1, 0, 1, 2, count - 1, count, count + 1};
    for (int i = 1; i <= 12; ++i)
        numbers.push_back(static_cast<std::int32_t>(std::int64_t{count} * i / 13));
    for (std::int32_t n : numbers)
        EXPECT_EQ(walks.indexed.FindTreeFile(prefix, n), walks.reference.FindTreeFile(prefix, n))
            << n;
}

// The folders of a tree below folder "t" that a count enters: every plain folder, some
// wide and some deep, beside a hidden one, links to folders and a link loop, which it
// does not enter. The number of folders entered.
int WriteTreeToReadAhead(TempFolder& temp) {
    int folders = 1;
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 8; ++b, ++folders)
            temp.WriteFile("t/a" + std::to_string(a) + "/b" + std::to_string(b) + "/x.jpg", "x");
        ++folders;
    }
    temp.WriteFile("t/deep/1/2/3/4/5/y.jpg", "y");
    folders += 6;
    for (int w = 0; w < 300; ++w, ++folders) temp.MakeFolder("t/wide/" + std::to_string(w));
    ++folders;
    temp.WriteFile("t/.hidden/inner/z.jpg", "z");
    fs::create_directory_symlink(temp.PathOf("t/a0"), temp.PathOf("t/a1/link"));
    fs::create_directory_symlink(temp.PathOf("t"), temp.PathOf("t/deep/loop"));
    return folders;
}

// The folders the read-ahead has read once it has read at least `least` (or given up for
// 20 s) and then had time to read more.
std::size_t FoldersReadOnceAt(const PosixReadAhead& ahead, std::size_t least) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ahead.FoldersRead() < least && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return ahead.FoldersRead();
}

TEST(PosixReadAheadTest, ReadsEachFolderTheCountEntersOnceAndNothingElse) {
    TempFolder temp;
    int folders = WriteTreeToReadAhead(temp);
    int threadsBefore = Threads();
    for (int threads : {PosixReadAhead::kThreads, PosixReadAhead::kShareThreads}) {
        PosixReadAhead ahead(temp.PathOf("t") + "/", threads);
        EXPECT_EQ(FoldersReadOnceAt(ahead, folders), static_cast<std::size_t>(folders))
            << threads << " threads";
    }
    EXPECT_EQ(Threads(), threadsBefore);
    // A root that is missing, or a file, is read as nothing.
    for (const std::string& root : {temp.PathOf("missing/"), temp.WriteFile("file") + "/"}) {
        PosixReadAhead ahead(root);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(ahead.FoldersRead(), 0u) << root;
    }
    EXPECT_EQ(Threads(), threadsBefore);
}

// A share's folders all answer late, so its tree is read ahead from the start and on more
// threads; a local disk's, once the count has waited for it.
TEST(ReadAheadPlanFor, StartsAtOnceOnMoreThreadsOnNetworkAndFuseFileSystems) {
    for (long share : {long{NFS_SUPER_MAGIC}, long{SMB_SUPER_MAGIC}, long{CIFS_SUPER_MAGIC},
                       long{SMB2_SUPER_MAGIC}, long{FUSE_SUPER_MAGIC}}) {
        ReadAheadPlan plan = ReadAheadPlanFor(share);
        EXPECT_TRUE(plan.atOnce) << std::hex << share;
        EXPECT_EQ(plan.threads, PosixReadAhead::kShareThreads) << std::hex << share;
    }
    for (long local : {0L, long{EXT4_SUPER_MAGIC}, long{TMPFS_MAGIC}, long{BTRFS_SUPER_MAGIC},
                       long{MSDOS_SUPER_MAGIC}}) {
        ReadAheadPlan plan = ReadAheadPlanFor(local);
        EXPECT_FALSE(plan.atOnce) << std::hex << local;
        EXPECT_EQ(plan.threads, PosixReadAhead::kThreads) << std::hex << local;
    }
}

// The reader starts the read-ahead with the count of a tree on a FUSE mount (an exFAT stick
// through its FUSE driver, as root), and not on a local disk, where it waits for the disk.
TEST(FolderWalkNativeTest, ATreeOnAFuseMountIsReadAheadFromTheStartOfItsCount) {
    TempFolder temp;
    WriteTreeToReadAhead(temp);
    PosixFolderReader reader;
    reader.BeginTree(temp.PathOf("t") + "/");
    EXPECT_EQ(reader.ReadAheadThreads(), 0);
    reader.EndTree();
    std::string whyNot;
    std::unique_ptr<MountedVolume> stick = MountedVolume::ExFat(temp.Path(), whyNot);
    if (!stick) GTEST_SKIP() << "no FUSE mount to read: " << whyNot;
    fs::create_directories(stick->Path() + "/t/a/b");
    reader.BeginTree(stick->Path() + "/t/");
    EXPECT_EQ(reader.ReadAheadThreads(), PosixReadAhead::kShareThreads);
    reader.EndTree();
    EXPECT_EQ(reader.ReadAheadThreads(), 0);
}

// More subfolders than the paths the read-ahead may hold: it reads those it holds (the
// last listed) and lets the others go, the count reading them itself.
TEST(PosixReadAheadTest, HoldsNoMorePathsThanItsBound) {
    TempFolder temp;
    const std::string name(150, 'n');
    const int subfolders = 2000;
    for (int i = 0; i < subfolders; ++i) temp.MakeFolder("t/" + name + std::to_string(i));
    std::string root = temp.PathOf("t") + "/";
    const std::size_t held =
        PosixReadAhead::kMaxWaitingBytes / (root.size() + name.size() + 6 + sizeof(std::string));
    ASSERT_LT(held, static_cast<std::size_t>(subfolders));
    PosixReadAhead ahead(root);
    std::size_t read = FoldersReadOnceAt(ahead, held);
    EXPECT_GE(read, held);
    EXPECT_LE(read, held + 60);  // the root, and names shorter by a digit
}

// Folders vanish while the count and the read-ahead are in the tree: the count and every
// lookup come out as they do without the read-ahead, and as the walk gives them.
TEST(FolderWalkNativeTest, FoldersRemovedDuringTheCountCountAsWithoutTheReadAhead) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::int32_t> counts;
        for (auto readAhead :
             {PosixFolderReader::ReadAhead::AtOnce, PosixFolderReader::ReadAhead::Never}) {
            TempFolder temp;
            for (int a = 0; a < 24; ++a)
                temp.WriteFile(
                    "t/keep" + std::to_string(a % 6) + "/" + std::to_string(a) + "/x.jpg", "x");
            for (int g = 0; g < 32; ++g)
                temp.WriteFile(
                    "t/gone" + std::to_string(g % 4) + "/" + std::to_string(g) + "/deeper/w.jpg",
                    "w");
            WalkPair walks(round % 2 == 0, readAhead);
            std::string root = temp.PathOf("t") + "/";
            int idleCalls = 0;
            walks.indexed.SetIdleHandler([&] {
                if (++idleCalls != 3) return;
                for (int g = 0; g < 4; ++g)
                    fs::remove_all(temp.PathOf("t/gone" + std::to_string(g)));
            });
            counts.push_back(walks.Count(walks.indexed, root, true));
            walks.indexed.SetIdleHandler(nullptr);
            EXPECT_EQ(walks.Disagreement(root, true), "")
                << (readAhead == PosixFolderReader::ReadAhead::AtOnce ? "read ahead" : "not");
        }
        EXPECT_EQ(counts[0], counts[1]);
    }
}

// The read-ahead threads are gone when the count returns, closed early or not, with
// nothing left open.
TEST(FolderWalkNativeTest, ReadAheadThreadsAreGoneWhenTheCountEndsOrIsClosed) {
    TempFolder temp;
    WriteTreeToReadAhead(temp);
    std::string root = temp.PathOf("t") + "/";
    struct Closed {};
    for (int closeAt : {0, 1, 5, 40}) {
        SCOPED_TRACE("closed at idle call " + std::to_string(closeAt));
        int threadsBefore = Threads();
        int descriptorsBefore = OpenDescriptors();
        int idleCalls = 0;
        {
            WalkPair walks;
            walks.indexed.SetIdleHandler([&] {
                if (++idleCalls == closeAt) throw Closed{};
            });
            if (closeAt == 0) {
                EXPECT_EQ(walks.indexed.CountTreeFiles(root), 49);
                EXPECT_EQ(Threads(), threadsBefore);
                EXPECT_NE(walks.indexed.FindTreeFile(root, 30), "");
            } else {
                EXPECT_THROW(walks.indexed.CountTreeFiles(root), Closed);
                EXPECT_EQ(Threads(), threadsBefore);
                EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
            }
        }
        EXPECT_EQ(Threads(), threadsBefore);
        EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
    }
}

TEST(FolderWalkNativeTest, FolderWithoutReadPermissionIsPassedOverAndReported) {
    TempFolder temp;
    temp.WriteFile("t/a.jpg", "a");
    temp.WriteFile("t/lost+found/secret.jpg", "s");
    temp.WriteFile("t/music/b.jpg", "b");
    temp.WriteFile("t/music/locked/c.jpg", "c");
    fs::permissions(temp.PathOf("t/lost+found"), fs::perms::none);
    fs::permissions(temp.PathOf("t/music/locked"), fs::perms::none);
    std::string root = temp.PathOf("t") + "/";

    std::string seen = InChildBoundByPermissions(temp.Path(), [&] {
        std::ostringstream out;
        for (bool indexed : {true, false}) {
            PosixFileSystem files;
            PosixChangeWatch watch;
            PosixFolderReader reader(PosixFolderReader::ReadAhead::AtOnce);
            FolderWalk walk(
                files, files, [] { return "*.*"; }, "/", indexed ? &watch : nullptr,
                indexed ? &reader : nullptr);
            walk.SetPassedOverHandler([&](const std::string& folder, const std::string& reason) {
                out << "passed over " << folder.substr(root.size()) << ": " << reason << "\n";
            });
            std::int32_t count = walk.CountTreeFiles(root);
            // The index is kept, its watch open, though two folders could not be watched.
            out << "count " << count << (InotifyWatches() > 0) << "\n";
            for (std::int32_t n = 1; n <= count + 1; ++n)
                out << walk.FindTreeFile(root, n).substr(
                           std::min(root.size(), walk.FindTreeFile(root, n).size()))
                    << "\n";
        }
        return out.str();
    });
    std::string reason = std::strerror(EACCES);
    std::set<std::string> expectedPassed = {"passed over lost+found/: " + reason,
                                            "passed over music/locked/: " + reason};
    std::istringstream lines(seen);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    ASSERT_EQ(got.size(), 2u * (2 + 1 + 3)) << seen;
    for (int half = 0; half < 2; ++half) {
        auto at = got.begin() + half * 6;
        EXPECT_EQ(std::set<std::string>(at, at + 2), expectedPassed) << seen;
        EXPECT_EQ(at[2], half == 0 ? "count 21" : "count 20") << seen;
        EXPECT_EQ(std::set<std::string>(at + 3, at + 5),
                  (std::set<std::string>{"a.jpg", "music/b.jpg"}))
            << seen;
        EXPECT_EQ(at[5], "") << seen;
    }
}

TEST(PosixChangeWatchTest, SeesEntryChangesInWatchedFoldersOnlyAndHoldsNothingOnceEnded) {
    TempFolder temp;
    temp.WriteFile("watched/file.txt", "x");
    temp.MakeFolder("elsewhere");
    int before = OpenDescriptors();
    PosixChangeWatch watch;
    EXPECT_TRUE(watch.Changed());  // nothing vouches for the folders yet
    ASSERT_TRUE(watch.Begin(temp.Prefix(), true));
    ASSERT_TRUE(watch.WatchFolder(temp.PathOf("watched") + "/"));
    EXPECT_FALSE(watch.Changed());
    temp.WriteFile("elsewhere/other.txt", "x");
    temp.WriteFile("watched/file.txt", "contents rewritten");
    EXPECT_FALSE(watch.Changed());
    fs::rename(temp.PathOf("watched/file.txt"), temp.PathOf("watched/moved.txt"));
    EXPECT_TRUE(watch.Changed());
    watch.End();
    EXPECT_EQ(InotifyWatches(), 0);
    EXPECT_EQ(OpenDescriptors(), before);

    for (const std::function<void()>& change : std::vector<std::function<void()>>{
             [&] { temp.WriteFile("watched/new.txt"); },
             [&] { fs::remove(temp.PathOf("watched/moved.txt")); },
             [&] { fs::permissions(temp.PathOf("watched/new.txt"), fs::perms::owner_read); },
             [&] { fs::create_directory(temp.PathOf("watched/sub")); }}) {
        ASSERT_TRUE(watch.Begin(temp.Prefix(), true));
        ASSERT_TRUE(watch.WatchFolder(temp.PathOf("watched") + "/"));
        change();
        EXPECT_TRUE(watch.Changed());
    }
    // A folder that cannot be watched goes unwatched; the others stay watched.
    ASSERT_TRUE(watch.Begin(temp.Prefix(), true));
    ASSERT_TRUE(watch.WatchFolder(temp.PathOf("watched") + "/"));
    ASSERT_TRUE(watch.WatchFolder(temp.PathOf("elsewhere") + "/"));
    EXPECT_FALSE(watch.WatchFolder(temp.PathOf("missing") + "/"));
    EXPECT_FALSE(watch.Changed());
    // The run's own changes to one folder are absorbed; anyone's elsewhere still count.
    temp.WriteFile("watched/own.txt");
    fs::rename(temp.PathOf("watched/own.txt"), temp.PathOf("watched/own2.txt"));
    EXPECT_TRUE(watch.Absorb(temp.PathOf("watched") + "/", "own2.txt"));
    EXPECT_FALSE(watch.Changed());
    temp.WriteFile("elsewhere/theirs.txt");
    temp.WriteFile("watched/own3.txt");
    EXPECT_FALSE(watch.Absorb(temp.PathOf("watched") + "/", "own3.txt"));
    EXPECT_TRUE(watch.Changed());
    watch.End();
    EXPECT_EQ(InotifyWatches(), 0);
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(FolderWalkNativeTest, ARunLeavesNoWatchOrFolderOpen) {
    TempFolder temp;
    for (int i = 0; i < 20; ++i)
        temp.WriteFile("t/f" + std::to_string(i % 4) + "/x" + std::to_string(i), "x");
    int before = OpenDescriptors();
    {
        WalkPair walks;
        std::string root = temp.PathOf("t") + "/";
        std::int32_t count = walks.indexed.CountTreeFiles(root);
        EXPECT_EQ(count, 20);
        EXPECT_NE(walks.indexed.FindTreeFile(root, 7), "");
        EXPECT_GT(InotifyWatches(), 0);  // during the run
        walks.indexed.DropIndex();
        EXPECT_EQ(InotifyWatches(), 0);
        EXPECT_EQ(OpenDescriptors(), before);
        EXPECT_NE(walks.indexed.FindTreeFile(root, 7), "");
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace tumblot::test
