// SPDX-License-Identifier: MIT
#include "engine/folder_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblot::test {
namespace {

TEST(FlatIndexTest, GivesBackEveryNameWhateverItSharesWithTheOneBefore) {
    std::string longName(300, 'L');
    std::vector<std::string> names = {"IMG_0419.JPG",
                                      "IMG_0412.JPG",
                                      "IMG_041",
                                      "IMG_0412.JPG",
                                      "x",
                                      "\xe6\x97\xa5\xe6\x9c\xac.mp3",
                                      "\xe6\x97\xa5.mp3",
                                      longName,
                                      longName + "!",
                                      longName,
                                      "y"};
    // Enough names for several whole ones held every 32 names.
    for (int i = 0; i < 100; ++i)
        names.push_back("song " + std::to_string(i * 7919 % 1000) + ".mp3");
    FlatIndex index;
    for (const std::string& name : names) index.Add(name);
    ASSERT_EQ(index.Count(), static_cast<std::int32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(index.Name(static_cast<std::int32_t>(i + 1)), names[i]) << i;
}

TEST(NameBlocksTest, NamesStayInPlaceAcrossBlocks) {
    NameBlocks blocks;
    std::vector<NameBlocks::Place> places;
    std::vector<std::string> names;
    for (int i = 0; i < 20000; ++i) {
        names.push_back(std::string(static_cast<std::size_t>(1 + i % 40), 'a' + i % 26));
        places.push_back(blocks.Add(names.back()));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(blocks.At(places[i]), names[i]);
        if (i + 1 < names.size()) {
            EXPECT_EQ(blocks.After(places[i]), places[i + 1]) << i;
        }
    }
}

TEST(TreeIndexTest, LocatesEachNumberInTheFolderHoldingIt) {
    TreeIndex index("C:\\pics\\", "\\");
    std::int32_t old = index.AddFolder(TreeIndex::kRoot, "old");
    std::int32_t deep = index.AddFolder(old, "deep");
    std::int32_t empty = index.AddFolder(TreeIndex::kRoot, "empty");
    index.AddFiles(deep, 2);
    index.AddFiles(empty, 0);
    index.AddFiles(old, 1);
    index.AddFiles(TreeIndex::kRoot, 3);
    EXPECT_EQ(index.Count(), 6);
    std::vector<std::pair<std::string, std::int32_t>> expected = {{"C:\\pics\\old\\deep\\", 1},
                                                                  {"C:\\pics\\old\\deep\\", 2},
                                                                  {"C:\\pics\\old\\", 1},
                                                                  {"C:\\pics\\", 1},
                                                                  {"C:\\pics\\", 2},
                                                                  {"C:\\pics\\", 3}};
    for (std::int32_t n = 1; n <= 6; ++n) {
        TreeIndex::Location location = index.Locate(n);
        EXPECT_EQ(location.prefix, expected[n - 1].first) << n;
        EXPECT_EQ(location.place, expected[n - 1].second) << n;
    }
}

}  // namespace
}  // namespace tumblot::test
