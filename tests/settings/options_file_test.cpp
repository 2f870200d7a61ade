// SPDX-License-Identifier: MIT
#include "settings/options_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text_catalogue.h"
#include "app/translation.h"
#include "tests/support/memory_platform.h"

namespace tumblot::test {
namespace {

// Checks that options keep their values on the way to text lines and back, and that missing,
// damaged or unsaved files still leave usable options. The first two tests work on lines alone,
// through OptionsLines and ParseOptionsLines; the later ones run LoadOptions and SaveOptions
// against an in-memory file system with this path. Results are often compared as written lines, so
// a default-built OptionsFile serves as the yardstick.
const std::string kOptionsPath = "C:\\Tumblot\\Options.ini";

TEST(OptionsFile, EveryKeyReadBackAsWritten) {
    OptionsFile file;
    DrawOptions& o = file.options;
    o.morePatterns = {"*.mp3", "*.flac"};
    o.exclusions = {"@eaDir", "Thumbs.db"};
    // The largest unsigned 64-bit value, 2^64 - 1. One more, 18446744073709551616, is among the
    // damaged lines of the next test.
    o.seed = 18446744073709551615ULL;
    o.dryRun = o.noRepeat = o.perFolder = o.numberCopies = o.fill = true;
    o.passOverWhatDoesNotFit = o.copyPlaylist = true;
    o.listFormat = ListFormat::PlaylistRelative;
    o.filesPerFolder = 99;
    o.reserveMegabytes = 63.8;
    file.unknownLines = {"colour=blue"};
    std::vector<std::string> damaged;
    const OptionsFile read = ParseOptionsLines(OptionsLines(file), damaged);
    EXPECT_TRUE(damaged.empty());
    // Comparing lines covers whatever OptionsLines writes. A value it left out would be missing on
    // both sides, so the seed, the reserve and the unknown lines are also compared directly.
    EXPECT_EQ(OptionsLines(read), OptionsLines(file));
    EXPECT_EQ(read.options.seed, o.seed);
    EXPECT_EQ(read.options.reserveMegabytes, 63.8);
    EXPECT_EQ(read.unknownLines, file.unknownLines);
}

TEST(OptionsFile, DamagedLinesTakeTheirDefaultsAndTheRestIsRead) {
    struct Case {
        const char* line;
        bool damaged;
    };
    const Case cases[] = {
        {"no_repeat=yes", true},
        {"per_folder=2", true},
        {"files_per_folder=-1", true},
        {"files_per_folder=x", true},
        {"reserve_mb=nan", true},
        {"reserve_mb=-3", true},
        {"seed=12a", true},
        {"seed=18446744073709551616", true},
        {"list_format=html", true},
        {"a line without equals", true},
        {"  fill = 1 ", false},
        {"seed=", false},
        {"more_patterns= *.a ;; *.b", false},
        {"", false},
    };
    // The expected result for each damaged line: equal lines show that the good key before it was
    // kept and that the damaged one changed nothing.
    OptionsFile numbered;
    numbered.options.numberCopies = true;
    for (const Case& c : cases) {
        std::vector<std::string> damaged;
        const OptionsFile read = ParseOptionsLines({"number_copies=1", c.line}, damaged);
        EXPECT_EQ(!damaged.empty(), c.damaged) << c.line;
        if (c.damaged) {
            EXPECT_EQ(OptionsLines(read), OptionsLines(numbered)) << c.line;
        } else {
            EXPECT_TRUE(read.options.numberCopies) << c.line;
        }
    }
    std::vector<std::string> damaged;
    // Spaces around a pattern go, and the empty piece between the two semicolons gives no pattern.
    EXPECT_EQ(ParseOptionsLines({"more_patterns= *.a ;; *.b"}, damaged).options.morePatterns,
              (std::vector<std::string>{"*.a", "*.b"}));
}

TEST(OptionsFile, AMissingFileGivesTheDefaultsWithoutABox) {
    MemoryPlatform mp;
    const OptionsFile file = LoadOptions(mp.Services());
    EXPECT_EQ(OptionsLines(file), OptionsLines(OptionsFile{}));
    EXPECT_TRUE(mp.dialogs.Messages().empty());
}

TEST(OptionsFile, ADamagedFileIsToldOnceAndUnknownKeysSurviveTheSave) {
    MemoryPlatform mp;
    mp.fs.AddFile(kOptionsPath, "no_repeat=1\r\nfill=maybe\r\nper_folder=x\r\nfuture=42\r\n");
    Platform platform = mp.Services();
    OptionsFile file = LoadOptions(platform);
    // Two lines are damaged but one box tells of both, in file order.
    ASSERT_EQ(mp.dialogs.Messages().size(), 1u);
    EXPECT_EQ(mp.dialogs.Messages()[0].text,
              Tr(texts::kOptionsFileDamaged, {kOptionsPath, "fill=maybe\nper_folder=x"}));
    EXPECT_TRUE(file.options.noRepeat);
    EXPECT_FALSE(file.options.fill);

    // This key was damaged in the file, so the save must write the new value in its place.
    file.options.perFolder = true;
    SaveOptions(platform, file);
    const std::vector<std::string> lines = mp.fs.Lines(kOptionsPath);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "future=42"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "per_folder=1"), lines.end());
    EXPECT_EQ(mp.fs.Names("C:\\Tumblot"), (std::vector<std::string>{"Options.ini"}));
}

TEST(OptionsFile, AFailedSaveLeavesTheOldFileWholeAndNoTemporary) {
    MemoryPlatform mp;
    mp.fs.AddFile(kOptionsPath, "no_repeat=1\r\n");
    Platform platform = mp.Services();
    // The rename puts the new contents in place of the old, so until it succeeds the old file must
    // stand.
    mp.fs.FailNext(Operation::Rename);
    OptionsFile file;
    file.options.fill = true;
    SaveOptions(platform, file);
    EXPECT_EQ(mp.fs.Contents(kOptionsPath), "no_repeat=1\r\n");
    EXPECT_EQ(mp.fs.Names("C:\\Tumblot"), (std::vector<std::string>{"Options.ini"}));
    EXPECT_EQ(mp.dialogs.Messages().size(), 1u);
}

}  // namespace
}  // namespace tumblot::test
