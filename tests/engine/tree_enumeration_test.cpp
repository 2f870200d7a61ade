// SPDX-License-Identifier: MIT
// Every candidate of a tree in one pass gives the numbers the lookups give, with the index
// (its names held or read again) and without.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/folder_walk.h"
#include "platform/memory/memory_file_system.h"

namespace tumblot {
namespace {

using Numbered = std::vector<std::pair<std::int32_t, std::string>>;

TEST(TreeEnumeration, GivesEachCandidateWithTheNumberItsLookupGives) {
    for (int way = 0; way < 3; ++way) {
        MemoryFileSystem fs;
        for (const char* path :
             {"C:\\pics\\a.jpg", "C:\\pics\\b.jpg", "C:\\pics\\98\\x.jpg", "C:\\pics\\98\\y.jpg",
              "C:\\pics\\misc\\m.jpg", "C:\\pics\\old\\o.jpg", "C:\\pics\\old\\deep\\d.jpg"})
            fs.AddFile(path, 1);
        fs.AddFolder("C:\\pics\\empty");
        const bool indexed = way > 0;
        FolderWalk walk(
            fs, fs, [] { return std::string(); }, "\\", indexed ? &fs : nullptr,
            indexed ? &fs : nullptr);
        if (way == 2) walk.HoldAllNames();
        const std::int32_t count = walk.CountTreeFiles("C:\\pics\\");
        ASSERT_EQ(count, 7);
        Numbered looked;
        for (std::int32_t n = 1; n <= count; ++n)
            looked.emplace_back(n, walk.FindTreeFile("C:\\pics\\", n));
        Numbered listed;
        walk.ForEachTreeFile("C:\\pics\\", [&](std::int32_t n, const std::string& path) {
            listed.emplace_back(n, path);
        });
        EXPECT_EQ(listed, looked) << "way " << way;
    }
}

}  // namespace
}  // namespace tumblot
