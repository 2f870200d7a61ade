// SPDX-License-Identifier: MIT
#include "platform/posix/posix_file_system.h"

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/attributes.h"
#include "platform/platform_error.h"
#include "tests/support/list_all.h"
#include "tests/support/platform_error_assertions.h"
#include "tests/support/temp_folder.h"

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> ListSet(PosixFileSystem& files, const std::string& pattern, int attributes) {
    std::vector<std::string> names = ListAll(files, pattern, attributes);
    return {names.begin(), names.end()};
}

// The temporary files a copy may have left in a folder.
int LeftoverTemporaries(const std::string& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".tumblot-")) ++count;
    return count;
}

// A folder holding one entry of every kind the listing has to tell apart.
class PosixListingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        temp.WriteFile("plain.txt", "plain");
        chmod(temp.WriteFile("ro.txt", "ro").c_str(), 0444);
        temp.WriteFile(".hidden", "h");
        temp.MakeFolder("sub");
        temp.WriteFile("sub/inner.jpg");
        temp.MakeFolder(".dotdir");
        fs::create_symlink(temp.PathOf("ro.txt"), temp.PathOf("link_file"));
        fs::create_symlink(temp.PathOf("sub"), temp.PathOf("link_dir"));
        fs::create_symlink(temp.PathOf("missing"), temp.PathOf("dangling"));
        ASSERT_EQ(mkfifo(temp.PathOf("fifo").c_str(), 0644), 0);
        temp.WriteFile("cr\rname");
        temp.WriteFile("lf\nname");
    }

    TempFolder temp;
    PosixFileSystem files;
};

TEST_F(PosixListingTest, AttributeSetsAdmitTheirEntries) {
    struct Case {
        int attributes;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {kListNamedFile, {"plain.txt", "ro.txt", "link_file"}},
        {kListCandidates, {"plain.txt", "ro.txt", "link_file", ".hidden"}},
        {kListSubfolders, {".", "..", "plain.txt", "ro.txt", "link_file", "sub"}},
        {kAttrDirectory | kAttrHidden,
         {".", "..", "plain.txt", "ro.txt", "link_file", "sub", ".hidden", ".dotdir"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListSet(files, temp.Prefix(), c.attributes), c.names) << c.attributes;
}

// The look-up of one exact name judges every kind of entry as the listing does, so the
// existence test can take its word for an entry that is there; a name in another case is
// still found through the listing.
TEST_F(PosixListingTest, AnExactNameIsListedAsTheListingWouldListIt) {
    const std::vector<std::string> names = {
        "plain.txt", "ro.txt", ".hidden",  "sub",      ".dotdir", "link_file", "link_dir",
        "dangling",  "fifo",   "cr\rname", "lf\nname", "missing", "PLAIN.TXT", "sub/inner.jpg"};
    for (int attributes : {kListNamedFile, kListCandidates, kListCandidates | kAttrDirectory,
                           kAttrDirectory | kAttrHidden}) {
        const std::set<std::string> listed = ListSet(files, temp.Prefix(), attributes);
        for (const std::string& name : names) {
            EXPECT_EQ(files.ListsExactName(temp.Prefix(), name, attributes), listed.contains(name))
                << name << " with " << attributes;
        }
    }
    EXPECT_TRUE(NamedFileExists(files, temp.PathOf("PLAIN.TXT"), "PLAIN.TXT", kListCandidates));
    EXPECT_FALSE(NamedFileExists(files, temp.PathOf("link_dir"), "link_dir",
                                 kListCandidates | kAttrDirectory));
}

TEST_F(PosixListingTest, DotEntriesComeFirst) {
    std::vector<std::string> names = ListAll(files, temp.Prefix(), kListSubfolders);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], ".");
    EXPECT_EQ(names[1], "..");
}

TEST_F(PosixListingTest, PatternsMatchNamesIgnoringCase) {
    temp.WriteFile("Photo.JPG");
    temp.WriteFile("noext");
    EXPECT_EQ(ListSet(files, temp.PathOf("*.jpg"), kListCandidates),
              std::set<std::string>{"Photo.JPG"});
    EXPECT_EQ(ListSet(files, temp.PathOf("PLAIN.TXT"), kListNamedFile),
              std::set<std::string>{"plain.txt"});
    EXPECT_TRUE(ListSet(files, temp.PathOf("*.*"), kListCandidates).contains("noext"));
    // A folder is no file, whatever its name.
    EXPECT_TRUE(ListSet(files, temp.PathOf("sub"), kListCandidates).empty());
}

TEST_F(PosixListingTest, AskingAgainAfterTheEndThrows) {
    EXPECT_PLATFORM_ERROR(files.NextName(), Operation::List, "");
    ListAll(files, temp.Prefix(), kListCandidates);
    EXPECT_PLATFORM_ERROR(files.NextName(), Operation::List, temp.Prefix());

    EXPECT_EQ(files.FirstName(temp.PathOf("nowhere/*.*"), kListCandidates), "");
    EXPECT_PLATFORM_ERROR(files.NextName(), Operation::List, temp.PathOf("nowhere/"));
}

TEST_F(PosixListingTest, StartingAListingAbandonsTheOneInProgress) {
    files.FirstName(temp.Prefix(), kListSubfolders);
    EXPECT_EQ(files.FirstName(temp.PathOf("sub/*.*"), kListCandidates), "inner.jpg");
    EXPECT_EQ(files.NextName(), "");
}

TEST_F(PosixListingTest, AttributesOfListedEntriesAndOfPathsAlone) {
    // Each entry of a subfolder listing, read as the folder walk reads it.
    for (const std::string& name : ListAll(files, temp.Prefix(), kAttrDirectory | kAttrHidden)) {
        files.FirstName(temp.Prefix() + name, kAttrDirectory | kAttrHidden);
        int listed = files.Attributes(temp.Prefix() + name);
        PosixFileSystem fresh;
        int alone = fresh.Attributes(temp.Prefix() + name);
        EXPECT_EQ(listed & (kAttrDirectory | kAttrHidden), alone & (kAttrDirectory | kAttrHidden))
            << name;
    }
    EXPECT_EQ(files.Attributes(temp.PathOf("sub")), kAttrDirectory);
    EXPECT_EQ(files.Attributes(temp.PathOf(".dotdir")), kAttrDirectory | kAttrHidden);
    EXPECT_EQ(files.Attributes(temp.PathOf(".hidden")), kAttrHidden);
    EXPECT_EQ(files.Attributes(temp.PathOf("ro.txt")), kAttrReadOnly);
    EXPECT_EQ(files.Attributes(temp.PathOf("link_file")), kAttrReadOnly);
    EXPECT_EQ(files.Attributes(temp.PathOf("plain.txt")), kAttrNormal);
    EXPECT_PLATFORM_ERROR(files.Attributes(temp.PathOf("missing")), Operation::ReadAttributes,
                          temp.PathOf("missing"));
}

TEST(PosixListing, RootListsNoDotEntries) {
    PosixFileSystem files;
    std::set<std::string> names = ListSet(files, "/", kListSubfolders);
    EXPECT_FALSE(names.contains("."));
    EXPECT_FALSE(names.contains(".."));
    EXPECT_TRUE(names.contains("tmp") || names.contains("usr"));
}

TEST(PosixFileOperations, FileLengthIsSixtyFourBit) {
    TempFolder temp;
    std::string path = temp.WriteFile("big.bin");
    const std::uintmax_t fiveGiB = std::uintmax_t{5} << 30;
    fs::resize_file(path, fiveGiB);  // sparse: takes no room
    PosixFileSystem files;
    EXPECT_EQ(files.FileLength(path), static_cast<std::int64_t>(fiveGiB));
    EXPECT_PLATFORM_ERROR(files.FileLength(temp.PathOf("missing")), Operation::ReadLength,
                          temp.PathOf("missing"));
}

// A fixed modification time, to the nanosecond, set on a file.
const timespec kOldTime = {981173106, 123456789};  // 2001-02-03

void SetModificationTime(const std::string& path) {
    const timespec times[2] = {{0, UTIME_OMIT}, kOldTime};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

bool HasTheOldTime(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && info.st_mtim.tv_sec == kOldTime.tv_sec &&
           info.st_mtim.tv_nsec == kOldTime.tv_nsec;
}

TEST(PosixFileOperations, CopyReplacesTheTargetAndKeepsPermissionsAndTime) {
    TempFolder temp;
    std::string source = temp.WriteFile("src/a.jpg", std::string(300000, 'x') + "end");
    chmod(source.c_str(), 0444);
    SetModificationTime(source);
    PosixFileSystem files;
    // The target missing, a file, a link to another file (replaced, never written through).
    std::string other = temp.WriteFile("dst/other.jpg", "other contents");
    temp.WriteFile("dst/b.jpg", "old contents");
    fs::create_symlink(other, temp.PathOf("dst/c.jpg"));
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        SCOPED_TRACE(name);
        std::string target = temp.PathOf("dst/") + name;
        files.CopyFile(source, target);
        EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(source));
        EXPECT_EQ(files.Attributes(target), kAttrReadOnly);
        EXPECT_TRUE(HasTheOldTime(target));
        EXPECT_FALSE(fs::is_symlink(target));
    }
    EXPECT_EQ(ReadWholeFile(other), "other contents");
    EXPECT_EQ(LeftoverTemporaries(temp.PathOf("dst")), 0);
}

TEST(PosixFileOperations, FailedCopyLeavesNoTemporaryAndNamesThePath) {
    TempFolder temp;
    std::string source = temp.WriteFile("a.jpg", "data");
    temp.MakeFolder("dst/a.jpg");  // a folder stands where the copy should go
    PosixFileSystem files;
    struct Case {
        std::string source, target, blamed;
    };
    const Case cases[] = {
        {source, temp.PathOf("dst/a.jpg"), temp.PathOf("dst/a.jpg")},
        {source, temp.PathOf("nowhere/a.jpg"), temp.PathOf("nowhere/a.jpg")},
        {temp.PathOf("missing.jpg"), temp.PathOf("dst/b.jpg"), temp.PathOf("missing.jpg")},
        {temp.PathOf("dst"), temp.PathOf("dst/c.jpg"), temp.PathOf("dst")},
    };
    for (const Case& c : cases) {
        EXPECT_PLATFORM_ERROR(files.CopyFile(c.source, c.target), Operation::Copy, c.blamed)
            << c.target;
        EXPECT_EQ(LeftoverTemporaries(temp.PathOf("dst")), 0) << c.target;
    }
    EXPECT_TRUE(fs::is_directory(temp.PathOf("dst/a.jpg")));
    EXPECT_FALSE(fs::exists(temp.PathOf("dst/b.jpg")));
}

// A file of `size` bytes that holds the given texts at their offsets and holes elsewhere,
// where the file system keeps holes.
struct DataAt {
    off_t offset;
    std::string text;
};

std::string WriteSparseFile(const TempFolder& temp, const std::string& name, off_t size,
                            const std::vector<DataAt>& data) {
    std::string path = temp.WriteFile(name);
    int fd = ::open(path.c_str(), O_WRONLY);
    EXPECT_GE(fd, 0);
    for (const DataAt& d : data)
        EXPECT_EQ(::pwrite(fd, d.text.data(), d.text.size(), d.offset),
                  static_cast<ssize_t>(d.text.size()));
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
}

std::string ReadAt(const std::string& path, off_t offset, std::size_t length) {
    std::string text(length, '\0');
    int fd = ::open(path.c_str(), O_RDONLY);
    ssize_t n = fd < 0 ? -1 : ::pread(fd, text.data(), length, offset);
    if (fd >= 0) ::close(fd);
    text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return text;
}

off_t BytesAllocated(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<off_t>(info.st_blocks) * 512 : -1;
}

// Holes of a source stay holes in the copy, however large the file, and the copy goes in
// pieces: the handler runs between two of them (one piece per stretch of data, and one per
// 16 MB of it), never after the last.
TEST(PosixFileOperations, CopyKeepsHolesAndCallsTheHandlerBetweenPieces) {
    TempFolder temp;
    if (BytesAllocated(WriteSparseFile(temp, "probe", off_t{64} << 20, {})) != 0)
        GTEST_SKIP() << "this file system keeps no holes: " << temp.Path();
    const off_t mb = off_t{1} << 20;
    struct Case {
        const char* name;
        off_t size;
        std::vector<DataAt> data;
        int handlerCalls;
    };
    const Case cases[] = {
        {"only a hole, 5 GB", off_t{5} << 30, {}, 0},
        {"data around holes",
         100 * mb,
         {{0, "head"}, {40 * mb, "middle"}, {100 * mb - 4, "tail"}},
         2},
        {"data, then a hole at the end", 50 * mb, {{0, std::string(17 * mb, 'd')}}, 1},
        {"one short line", 5, {{0, "short"}}, 0},
    };
    PosixFileSystem files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string source = WriteSparseFile(temp, "source.bin", c.size, c.data);
        std::string target = temp.PathOf("copy.bin");
        int calls = 0;
        files.CopyFile(source, target, [&calls] { ++calls; });
        EXPECT_EQ(calls, c.handlerCalls);
        EXPECT_EQ(fs::file_size(target), static_cast<std::uintmax_t>(c.size));
        EXPECT_LE(BytesAllocated(target), BytesAllocated(source));
        for (const DataAt& d : c.data)
            EXPECT_EQ(ReadAt(target, d.offset, d.text.size()), d.text) << "at " << d.offset;
        // Within the holes, zeros.
        if (c.size > 40 * mb) {
            EXPECT_EQ(ReadAt(target, 30 * mb, 4), std::string(4, '\0'));
        }
    }
}

// Runs an action in a child process; its exit status (-1 when it did not exit).
template <typename Action>
int ExitStatusOfChild(Action action) {
    pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            action();
        } catch (...) {
            // Never back into the test program's own run of tests.
            status = 1;
        }
        ::_exit(status);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// What the open file descriptors of a process point at.
std::vector<std::string> DescriptorTargets(pid_t process) {
    std::vector<std::string> targets;
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
        fs::path target = fs::read_symlink(entry.path(), error);
        if (!error) targets.push_back(target.string());
    }
    return targets;
}

// A copy killed at a moment it gives no chance to clean up: while its copy is open in
// the destination. Nothing may be left there but whole copies under the target's name.
TEST(PosixFileOperations, KilledCopyLeavesNothingBehind) {
    TempFolder temp;
    {
        const std::string probe = temp.MakeFolder("probe");
        int fd = ::open(probe.c_str(), O_TMPFILE | O_WRONLY, 0600);
        if (fd < 0) GTEST_SKIP() << "this file system has no unnamed files: " << probe;
        ::close(fd);
    }
    const std::string source = temp.WriteFile("big.bin", std::string(64 << 20, 'b'));
    const std::string destination = temp.MakeFolder("dst");
    const std::string target = destination + "/big.bin";
    pid_t child = ::fork();
    if (child == 0) {
        PosixFileSystem files;
        try {
            for (;;) files.CopyFile(source, target);
        } catch (...) {
            // Never back into the test program's own run of tests.
        }
        ::_exit(1);
    }
    ASSERT_GT(child, 0);
    bool caughtMidCopy = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!caughtMidCopy && std::chrono::steady_clock::now() < giveUp) {
        for (const std::string& open : DescriptorTargets(child))
            caughtMidCopy = caughtMidCopy || open.starts_with(destination + "/");
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(caughtMidCopy) << "the copy was never seen open";
    for (const auto& entry : fs::directory_iterator(destination)) {
        EXPECT_EQ(entry.path().string(), target);
        EXPECT_EQ(fs::file_size(entry.path()), fs::file_size(source));
    }
}

// A system call refused with an error, as a kernel or a file system without it refuses
// it: a seccomp filter in a child process, where the copy then runs.
struct RefusedCall {
    const char* name;
    long call;
    unsigned argument;   // the argument the condition looks at
    std::uint16_t test;  // BPF_JSET (any bit of value set) or BPF_JGE (at least value)
    std::uint32_t value;
    int error;
};

void PrintTo(const RefusedCall& c, std::ostream* out) { *out << c.name; }

bool RefuseCall(const RefusedCall& c) {
    const sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(c.call), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        // The low half of the argument (x86-64 is little-endian).
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                 static_cast<std::uint32_t>(offsetof(seccomp_data, args) +
                                            c.argument * sizeof(std::uint64_t))),
        BPF_JUMP(BPF_JMP | c.test | BPF_K, c.value, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (c.error & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program = {static_cast<unsigned short>(std::size(filter)),
                                const_cast<sock_filter*>(filter)};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

class RefusedCallCopyTest : public ::testing::TestWithParam<RefusedCall> {};

TEST_P(RefusedCallCopyTest, CopyIsWholeAndLeavesNoTemporary) {
#if !defined(__x86_64__)
    GTEST_SKIP() << "the filter is written for x86-64";
#endif
    TempFolder temp;
    // Data, a hole, data: the hole search is refused too in one of the cases.
    const std::string source = WriteSparseFile(temp, "a.bin", (off_t{8} << 20) + 3,
                                               {{0, std::string(3 << 20, 'a')}, {8 << 20, "end"}});
    SetModificationTime(source);
    const std::string existing = temp.WriteFile("dst/existing.bin", "old");
    PosixFileSystem files;
    for (const std::string& target : {temp.PathOf("dst/new.bin"), existing}) {
        SCOPED_TRACE(target);
        int status = ExitStatusOfChild([&] {
            if (!RefuseCall(GetParam())) ::_exit(2);
            files.CopyFile(source, target);
        });
        ASSERT_NE(status, 2) << "the seccomp filter could not be set";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(source));
        EXPECT_TRUE(HasTheOldTime(target));
    }
    EXPECT_EQ(LeftoverTemporaries(temp.PathOf("dst")), 0);
}

// Where unnamed files or the kernel's own copy are refused, the copy takes the named
// temporary and read and write; where holes cannot be found, the file is copied whole;
// with reads refused, the kernel's copy carries every byte.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedCallCopyTest,
    ::testing::Values(
        RefusedCall{"UnnamedFilesUnsupported", SYS_openat, 2, BPF_JSET, __O_TMPFILE, EOPNOTSUPP},
        RefusedCall{"UnnamedFilesUnknownToTheKernel", SYS_openat, 2, BPF_JSET, __O_TMPFILE, EISDIR},
        RefusedCall{"KernelCopyAcrossFileSystems", SYS_copy_file_range, 0, BPF_JGE, 0, EXDEV},
        RefusedCall{"KernelCopyInvalid", SYS_copy_file_range, 0, BPF_JGE, 0, EINVAL},
        RefusedCall{"KernelCopyMissing", SYS_copy_file_range, 0, BPF_JGE, 0, ENOSYS},
        RefusedCall{"KernelCopyUnsupported", SYS_copy_file_range, 0, BPF_JGE, 0, EOPNOTSUPP},
        RefusedCall{"HoleSearchUnsupported", SYS_lseek, 2, BPF_JGE, SEEK_DATA, EINVAL},
        RefusedCall{"ReadsRefused", SYS_read, 0, BPF_JGE, 3, EIO}),
    [](const auto& info) { return std::string(info.param.name); });

// A handler that throws (the window is being closed) abandons the copy: nothing new under
// the target's name, an existing file there untouched, no temporary left; also where the
// copy has to take a named temporary.
TEST(PosixFileOperations, AHandlerThatThrowsAbandonsTheCopyAndLeavesNothing) {
    TempFolder temp;
    const std::string source = temp.WriteFile("big.bin", std::string(17 << 20, 'b'));
    const std::string existing = temp.WriteFile("dst/existing.bin", "old");
    struct Abandoned {};
    for (bool unnamedFiles : {true, false}) {
        SCOPED_TRACE(unnamedFiles ? "unnamed temporary" : "named temporary");
        int status = ExitStatusOfChild([&] {
            if (!unnamedFiles &&
                !RefuseCall({"", SYS_openat, 2, BPF_JSET, __O_TMPFILE, EOPNOTSUPP}))
                ::_exit(2);
            PosixFileSystem files;
            for (const std::string& target : {temp.PathOf("dst/new.bin"), existing}) {
                try {
                    files.CopyFile(source, target, [] { throw Abandoned{}; });
                    ::_exit(3);
                } catch (const Abandoned&) {
                }
            }
        });
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(fs::exists(temp.PathOf("dst/new.bin")));
        EXPECT_EQ(ReadWholeFile(existing), "old");
        EXPECT_EQ(LeftoverTemporaries(temp.PathOf("dst")), 0);
    }
}

// A file whose size says 0 but that holds text (the kernel's files): the kernel's copy
// gives nothing for it, and read and write must still bring every byte.
TEST(PosixFileOperations, CopyOfAFileReportingNoSizeIsWhole) {
    if (!fs::exists("/proc/version")) GTEST_SKIP() << "no /proc";
    TempFolder temp;
    PosixFileSystem files;
    files.CopyFile("/proc/version", temp.PathOf("version"));
    EXPECT_FALSE(ReadWholeFile(temp.PathOf("version")).empty());
    EXPECT_EQ(ReadWholeFile(temp.PathOf("version")), ReadWholeFile("/proc/version"));
}

TEST(PosixFileOperations, CopyRefusesAFifoWithoutBlocking) {
    TempFolder temp;
    ASSERT_EQ(mkfifo(temp.PathOf("fifo").c_str(), 0644), 0);
    PosixFileSystem files;
    EXPECT_PLATFORM_ERROR(files.CopyFile(temp.PathOf("fifo"), temp.PathOf("copy")), Operation::Copy,
                          temp.PathOf("fifo"));
    EXPECT_FALSE(fs::exists(temp.PathOf("copy")));
}

TEST(PosixTextFiles, WriterEndsLinesWithCrLfAndPassesBytesThrough) {
    TempFolder temp;
    std::string path = temp.WriteFile("list.txt", "previous contents to be emptied");
    PosixFileSystem files;
    auto writer = files.CreateTextFile(path);
    writer->WriteLine("/music/live/a.mp3");
    writer->WriteLine("");
    writer->WriteLine("日本語の名前.jpg");
    writer->Close();
    writer->Close();
    EXPECT_EQ(ReadWholeFile(path), "/music/live/a.mp3\r\n\r\n日本語の名前.jpg\r\n");
    EXPECT_PLATFORM_ERROR(writer->WriteLine("after close"), Operation::Write, path);
    EXPECT_PLATFORM_ERROR(files.CreateTextFile(temp.PathOf("nowhere/x.txt")), Operation::Create,
                          temp.PathOf("nowhere/x.txt"));
}

// An output name where a symbolic link stands: the shortcut maker leaves links to source
// files in the destination, and a list or page written through one would destroy the
// source. The link gives way to a new file; whatever it pointed to stays as it was.
TEST(PosixTextFiles, WriterReplacesALinkAndNeverTouchesItsTarget) {
    TempFolder temp;
    const std::string source = temp.WriteFile("music/List.txt", "the user's own list");
    temp.MakeFolder("music/folder");
    ASSERT_EQ(mkfifo(temp.PathOf("music/fifo").c_str(), 0644), 0);
    struct Case {
        const char* name;
        std::string pointsTo;
    };
    const Case cases[] = {
        {"ToAFile", source},
        {"Dangling", temp.PathOf("music/never-made.txt")},
        {"RelativeAndDangling", "../music/relative-never-made.txt"},
        {"ToAFolder", temp.PathOf("music/folder")},
        {"ToAFifo", temp.PathOf("music/fifo")},
        {"ToALinkToAFile", temp.PathOf("music/middle")},
    };
    fs::create_symlink(source, temp.PathOf("music/middle"));
    temp.MakeFolder("out");
    PosixFileSystem files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = temp.PathOf("out/" + std::string(c.name) + ".txt");
        fs::create_symlink(c.pointsTo, path);
        auto writer = files.CreateTextFile(path);
        writer->WriteLine("/music/a.mp3");
        writer->Close();
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(ReadWholeFile(path), "/music/a.mp3\r\n");
    }
    EXPECT_EQ(ReadWholeFile(source), "the user's own list");
    EXPECT_EQ(fs::status(temp.PathOf("music/fifo")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(temp.PathOf("music/folder")));
    std::set<std::string> sources;
    for (const auto& entry : fs::directory_iterator(temp.PathOf("music")))
        sources.insert(entry.path().filename().string());
    EXPECT_EQ(sources, (std::set<std::string>{"List.txt", "folder", "fifo", "middle"}));
}

TEST(PosixTextFiles, FailedWriteThrows) {
    PosixFileSystem files;
    auto writer = files.CreateTextFile("/dev/full");
    writer->WriteLine("no room");
    EXPECT_PLATFORM_ERROR(writer->Close(), Operation::Write, "/dev/full");
}

// With the file size limit inside the second line, the write of both lines stops inside the
// second one; the writer must cut that line off again and keep the first.
TEST(PosixTextFiles, FailedWriteLeavesOnlyWholeLines) {
    TempFolder temp;
    std::string path = temp.PathOf("out.txt");
    PosixFileSystem files;
    auto writer = files.CreateTextFile(path);

    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &limited);

    writer->WriteLine("abcd");
    writer->WriteLine("efghij");
    EXPECT_EQ(ReadWholeFile(path), "");  // both lines still buffered
    const std::exception_ptr thrown = ThrownBy([&] { writer->Flush(); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_PLATFORM_ERROR(Rethrow(thrown), Operation::Write, path);
    writer->Close();
    EXPECT_EQ(ReadWholeFile(path), "abcd\r\n");
}

// Runs an action that must not wait on a FIFO. Should it block in its open, the FIFO's
// other end is opened, so the test fails instead of hanging.
template <typename Action>
void ExpectNoWaitOnFifo(const std::string& fifo, Action action) {
    auto done = std::async(std::launch::async, action);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return done.get();
    // A blocked open returns once the other end has been opened, even if closed again.
    ::close(::open(fifo.c_str(), O_RDWR));
    done.wait();
    ADD_FAILURE() << "opening " << fifo << " waited for its other end";
}

// An output or settings name may stand for a FIFO that no program has open: the listing's
// existence test does not see it, so opening it must fail or read nothing, never block.
TEST(PosixTextFiles, AFifoNeverBlocksTheOpen) {
    TempFolder temp;
    const std::string fifo = temp.PathOf("List.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    PosixFileSystem files;
    ExpectNoWaitOnFifo(
        fifo, [&] { EXPECT_PLATFORM_ERROR(files.CreateTextFile(fifo), Operation::Create, fifo); });
    ExpectNoWaitOnFifo(fifo, [&] {
        auto reader = files.OpenTextFile(fifo);
        EXPECT_EQ(reader->ReadLine(), std::nullopt);
    });
}

TEST(PosixTextFiles, ReaderSplitsAtEveryLineEnd) {
    TempFolder temp;
    PosixFileSystem files;
    struct Case {
        std::string contents;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"\r\n\n\r", {"", "", ""}},
        {"x\n\r\ny", {"x", "", "y"}},
        // a CR LF split between two read blocks is one line end
        {std::string(64 * 1024 - 1, 'a') + "\r\nb", {std::string(64 * 1024 - 1, 'a'), "b"}},
    };
    for (const Case& c : cases) {
        std::string path = temp.WriteFile("in.txt", c.contents);
        auto reader = files.OpenTextFile(path);
        std::vector<std::string> lines;
        while (auto line = reader->ReadLine()) lines.push_back(*line);
        EXPECT_EQ(lines, c.lines) << c.contents.substr(0, 20);
    }
    EXPECT_PLATFORM_ERROR(files.OpenTextFile(temp.PathOf("missing.txt")), Operation::Open,
                          temp.PathOf("missing.txt"));
}

TEST(PosixFileOperations, ResolveLinkFollowsAChainToItsLastTarget) {
    TempFolder temp;
    const std::string file = temp.WriteFile("dotfiles/kept.ini");
    fs::create_symlink(file, temp.PathOf("absolute"));
    fs::create_symlink("dotfiles/kept.ini", temp.PathOf("relative"));
    fs::create_symlink("relative", temp.PathOf("chain"));
    fs::create_symlink("dotfiles/gone.ini", temp.PathOf("dangling"));
    fs::create_symlink("loop", temp.PathOf("loop"));
    PosixFileSystem files;
    EXPECT_EQ(files.ResolveLink(file), file);
    EXPECT_EQ(files.ResolveLink(temp.PathOf("missing")), temp.PathOf("missing"));
    EXPECT_EQ(files.ResolveLink(temp.PathOf("absolute")), file);
    EXPECT_EQ(fs::path(files.ResolveLink(temp.PathOf("relative"))), fs::path(file));
    EXPECT_EQ(fs::path(files.ResolveLink(temp.PathOf("chain"))), fs::path(file));
    EXPECT_EQ(fs::path(files.ResolveLink(temp.PathOf("dangling"))),
              fs::path(temp.PathOf("dotfiles/gone.ini")));
    EXPECT_PLATFORM_ERROR(files.ResolveLink(temp.PathOf("loop")), Operation::ReadAttributes,
                          temp.PathOf("loop"));
}

TEST(PosixFileOperations, ReplaceAndRemove) {
    TempFolder temp;
    std::string fresh = temp.WriteFile("Setting.ini.new", "new");
    std::string old = temp.WriteFile("Setting.ini", "old");
    PosixFileSystem files;
    files.ReplaceFile(fresh, old);
    EXPECT_EQ(ReadWholeFile(old), "new");
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_PLATFORM_ERROR(files.ReplaceFile(fresh, old), Operation::Rename, old);

    files.RemoveFile(old);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_NO_THROW(files.RemoveFile(old));
    const std::string folder = temp.MakeFolder("folder");
    EXPECT_PLATFORM_ERROR(files.RemoveFile(folder), Operation::Remove, folder);
}

TEST(PosixFileOperations, FoldersAreMadeOnceAndTheVolumeTellsItsRoom) {
    TempFolder temp;
    PosixFileSystem files;
    const std::string folder = temp.PathOf("made");
    files.CreateFolder(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_NO_THROW(files.CreateFolder(folder));
    const std::string file = temp.WriteFile("file", "x");
    EXPECT_PLATFORM_ERROR(files.CreateFolder(file), Operation::Create, file);
    const std::string orphan = temp.PathOf("missing/below");
    EXPECT_PLATFORM_ERROR(files.CreateFolder(orphan), Operation::Create, orphan);

    const VolumeSpace space = files.SpaceOf(folder);
    struct statvfs info {};
    ASSERT_EQ(::statvfs(folder.c_str(), &info), 0);
    EXPECT_EQ(space.blockBytes, static_cast<std::int64_t>(info.f_frsize));
    EXPECT_GE(space.freeBytes, 0);
    EXPECT_LE(space.freeBytes,
              static_cast<std::int64_t>(info.f_blocks) * static_cast<std::int64_t>(info.f_frsize));
    EXPECT_PLATFORM_ERROR(files.SpaceOf(orphan), Operation::ReadAttributes, orphan);
}

// One claim on a file at a time, across open files as across processes (flock); the
// contents stay, a missing file is made, and a link at the name is replaced, its target
// untouched.
TEST(PosixFileOperations, ClaimFileGrantsOneHolderAtATime) {
    TempFolder temp;
    const std::string list = temp.WriteFile("Output.tmp", "kept\r\n");
    PosixFileSystem files;
    {
        std::unique_ptr<FileClaim> first = files.ClaimFile(list);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(files.ClaimFile(list), nullptr);
        EXPECT_NE(std::system(("flock -n " + list + " true").c_str()), 0);
    }
    EXPECT_NE(files.ClaimFile(list), nullptr);
    EXPECT_EQ(ReadWholeFile(list), "kept\r\n");

    const std::string made = temp.PathOf("Output-2.tmp");
    EXPECT_NE(files.ClaimFile(made), nullptr);
    EXPECT_TRUE(fs::is_regular_file(made));

    const std::string source = temp.WriteFile("song.mp3", "music");
    const std::string linked = temp.PathOf("Output-3.tmp");
    fs::create_symlink(source, linked);
    EXPECT_NE(files.ClaimFile(linked), nullptr);
    EXPECT_FALSE(fs::is_symlink(linked));
    EXPECT_EQ(ReadWholeFile(source), "music");
}

// A path holding a NUL names nothing: every call refuses it before the system sees it,
// which would act on the path cut short at the NUL.
TEST(PosixFileOperations, PathsHoldingANulNeverReachTheSystem) {
    TempFolder temp;
    const std::string kept = temp.WriteFile("t", "kept");
    const std::string cut = kept + std::string("\0zz", 3);
    PosixFileSystem files;
    const auto refused = [&](const char* what, Operation operation, const auto& call) {
        SCOPED_TRACE(what);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.operation(), operation);
            EXPECT_TRUE(error.path().starts_with(cut)) << error.path();
            EXPECT_EQ(error.failure(), Failure::NulInPath);
        }
    };
    refused("create", Operation::Create, [&] { files.CreateTextFile(cut); });
    refused("open", Operation::Open, [&] { files.OpenTextFile(cut); });
    refused("attributes", Operation::ReadAttributes, [&] { files.Attributes(cut); });
    refused("length", Operation::ReadLength, [&] { files.FileLength(cut); });
    refused("copy from", Operation::Copy, [&] { files.CopyFile(cut, temp.PathOf("c")); });
    refused("copy onto", Operation::Copy, [&] { files.CopyFile(kept, cut); });
    refused("replace", Operation::Rename, [&] { files.ReplaceFile(kept, cut); });
    refused("remove", Operation::Remove, [&] { files.RemoveFile(cut); });
    refused("claim", Operation::Create, [&] { files.ClaimFile(cut); });
    refused("resolve", Operation::ReadAttributes, [&] { files.ResolveLink(cut); });
    refused("list", Operation::List, [&] { files.FirstName(cut + "/*.*", kAttrDirectory); });
    refused("pattern", Operation::List, [&] { files.FirstName(cut, 0); });
    EXPECT_FALSE(files.RefusesReservedNames(cut));
    EXPECT_EQ(ReadWholeFile(kept), "kept");
    EXPECT_EQ(ListSet(files, temp.Prefix() + "*", 0), (std::set<std::string>{"t"}));
}

// Writes into a file whose folder was removed succeed and leave nothing on disk: closing
// it says so, as the run's last step must.
TEST(PosixTextFiles, CloseFailsWhenTheFileWasRemovedWhileWritten) {
    TempFolder temp;
    const std::string folder = temp.MakeFolder("out");
    const std::string list = folder + "/List.txt";
    PosixFileSystem files;
    auto writer = files.CreateTextFile(list);
    writer->WriteLine("/music/a.mp3");
    writer->Flush();
    fs::remove_all(folder);
    writer->WriteLine("/music/b.mp3");
    EXPECT_PLATFORM_ERROR(writer->Close(), Operation::Close, list);

    const std::string page = temp.PathOf("Index.html");
    auto replaced = files.CreateTextFile(page);
    fs::rename(page, temp.PathOf("moved.html"));
    temp.WriteFile("Index.html", "another file");
    EXPECT_PLATFORM_ERROR(replaced->Close(), Operation::Close, page);
}

}  // namespace
}  // namespace tumblot::test
