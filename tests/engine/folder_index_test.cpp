// SPDX-License-Identifier: MIT
#include "engine/folder_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tumblot::test {
namespace {

TEST(FlatIndexTest, GivesBackEveryNameWhateverItSharesWithTheOneBefore) {
    // At 300 bytes, this name is longer than a single byte can count.
    std::string longName(300, 'L');
    // Neighbours make the cases here, so the order matters. IMG_0419.JPG and IMG_0412.JPG share
    // seven bytes in front and four at the end, and IMG_041 is wholly a beginning of the names
    // around it. From aaaa to aa the common beginning and the common end are two bytes each, so
    // counting both would claim four bytes of a two-byte name.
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
                                      "y",
                                      "ls.1.gz",
                                      "man.3pm.gz",
                                      ".gz",
                                      "gz",
                                      "x.gz.gz",
                                      "aaaa",
                                      "aa",
                                      "aaa",
                                      "a" + longName,
                                      longName + longName};
    // Enough names for several whole ones held every 32 names.
    for (int i = 0; i < 100; ++i)
        names.push_back("song " + std::to_string(i * 7919 % 1000) + ".mp3");
    FlatIndex index;
    for (const std::string& name : names) index.Add(name);
    // Repeated names count each time and are not merged. The count is asserted first because the
    // loop asks for every number up to it; numbering starts at 1, hence i + 1.
    ASSERT_EQ(index.Count(), static_cast<std::int32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(index.Name(static_cast<std::int32_t>(i + 1)), names[i]) << i;
}

TEST(NameBlocksTest, NamesStayInPlaceAcrossBlocks) {
    NameBlocks blocks;
    std::vector<NameBlocks::Place> places;
    std::vector<std::string> names;
    for (int i = 0; i < 20000; ++i) {
        // Length and letter run in cycles of 40 and 26: i = 45 gives six letters t. All the names
        // together come to 410000 bytes.
        names.push_back(std::string(static_cast<std::size_t>(1 + i % 40), 'a' + i % 26));
        places.push_back(blocks.Add(names.back()));
    }
    // Checked only once every name is in, so a place handed out early must still hold after all
    // later additions.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(blocks.At(places[i]), names[i]);
        // The last name has no successor. For the others, After must lead from a place and its
        // name to the place Add returned next.
        if (i + 1 < names.size()) {
            EXPECT_EQ(blocks.After(places[i], names[i]), places[i + 1]) << i;
        }
    }
}

// The example tree's numbering, built as a count builds it: each folder read as it is
// entered (subfolders and candidates together), finished in walk order.
class TreeIndexTest : public ::testing::Test {
  protected:
    // Numbers follow the order of the Finish calls, not of the additions: empty finishes first and
    // takes none, deep gets 1 and 2, old 3 and the root 4 to 6. AddFolder comes before a
    // subfolder's StartFolder because it returns the id.
    void SetUp() override {
        index.StartFolder(TreeIndex::kRoot);
        old = index.AddFolder(TreeIndex::kRoot, "old");
        empty = index.AddFolder(TreeIndex::kRoot, "empty");
        index.AddFile(TreeIndex::kRoot, "r1.jpg");
        index.AddFile(TreeIndex::kRoot, "r2.jpg");
        index.AddFile(TreeIndex::kRoot, "r3.jpg");
        index.StartFolder(empty);
        index.Finish(empty);
        index.StartFolder(old);
        deep = index.AddFolder(old, "deep");
        index.AddFile(old, "o.jpg");
        index.StartFolder(deep);
        index.AddFile(deep, "d1.jpg");
        index.AddFile(deep, "d2.jpg");
        index.Finish(deep);
        index.Finish(old);
        index.Finish(TreeIndex::kRoot);
    }

    // Joins each candidate's folder prefix, which already ends in the separator, to its name, so
    // one comparison checks count, order and paths together.
    std::vector<std::string> All() const {
        std::vector<std::string> paths;
        for (std::int32_t n = 1; n <= index.Count(); ++n) {
            TreeIndex::Location location = index.Locate(n);
            paths.push_back(index.PrefixOf(location.folder) + index.CandidateName(location));
        }
        return paths;
    }

    // Every folder's names held, however few.
    TreeIndex index{"C:\\pics\\", "\\", 1};
    std::int32_t old = 0, empty = 0, deep = 0;
};

TEST_F(TreeIndexTest, GivesEachNumberItsPathWithoutAnyListing) {
    EXPECT_EQ(All(), (std::vector<std::string>{"C:\\pics\\old\\deep\\d1.jpg",
                                               "C:\\pics\\old\\deep\\d2.jpg",
                                               "C:\\pics\\old\\o.jpg", "C:\\pics\\r1.jpg",
                                               "C:\\pics\\r2.jpg", "C:\\pics\\r3.jpg"}));
    // The lookup takes the full path with its trailing separator. A path never added under the
    // root and one outside the root both give no id.
    EXPECT_EQ(index.FolderAt("C:\\pics\\old\\deep\\"), deep);
    EXPECT_EQ(index.FolderAt("C:\\pics\\"), TreeIndex::kRoot);
    EXPECT_FALSE(index.FolderAt("C:\\pics\\missing\\"));
    EXPECT_FALSE(index.FolderAt("C:\\other\\"));
}

TEST(TreeIndexNamesTest, NamesAreHeldOnlyForFoldersOfManyCandidates) {
    // With a threshold of 3 the root's four names are held and the two in few are not.
    TreeIndex index("C:\\t\\", "\\", 3);
    index.StartFolder(TreeIndex::kRoot);
    std::int32_t few = index.AddFolder(TreeIndex::kRoot, "few");
    for (const char* name : {"a", "b", "c", "d"}) index.AddFile(TreeIndex::kRoot, name);
    index.StartFolder(few);
    index.AddFile(few, "x");
    index.AddFile(few, "y");
    index.Finish(few);
    index.Finish(TreeIndex::kRoot);
    EXPECT_FALSE(index.HoldsNames(few));
    ASSERT_TRUE(index.HoldsNames(TreeIndex::kRoot));
    // Finishing first gives few the numbers 1 and 2; a number leads to its folder even where the
    // names are not held.
    EXPECT_EQ(index.Locate(2).folder, few);
    for (std::int32_t n = 3; n <= 6; ++n)
        EXPECT_EQ(index.CandidateName(index.Locate(n)),
                  std::string(1, static_cast<char>('a' + n - 3)));
}

// The count holds the small folders' names as it reads them (six hundred folders of ten
// names of a hundred bytes, each name unlike the one before at either end): all of them within the
// budget of 8 MB, as many as a budget given allows; the rest are read at their lookups.
TEST(TreeIndexNamesTest, SmallFoldersNamesAreHeldAtTheCountWithinTheBudget) {
    // The first pass keeps the default budget, the second sets 32768 bytes. A name with a
    // three-digit id takes 1 + 3 + 95 + 1 = 100 bytes, so a folder needs about 1000 and the small
    // budget covers about 32 folders, hence the bounds 30 and 34.
    for (std::optional<std::size_t> budget : {std::optional<std::size_t>{}, {32 * 1024}}) {
        TreeIndex index("/t/", "/", TreeIndex::kNamesHeldFrom, budget);
        index.StartFolder(TreeIndex::kRoot);
        std::vector<std::int32_t> folders;
        for (int f = 0; f < 600; ++f)
            folders.push_back(index.AddFolder(TreeIndex::kRoot, "f" + std::to_string(f)));
        int held = 0;
        for (std::int32_t folder : folders) {
            index.StartFolder(folder);
            for (char first = 'a'; first < 'k'; ++first)
                index.AddFile(folder,
                              first + std::to_string(folder) + std::string(95, 'x') + first);
            index.EndFiles(folder);
            index.Finish(folder);
            held += index.HoldsNames(folder);
        }
        index.Finish(TreeIndex::kRoot);
        if (!budget) {
            EXPECT_EQ(held, 600);
        } else {
            EXPECT_GE(held, 30);
            EXPECT_LE(held, 34);
        }
        // Each folder has ten candidates, so 10 * Order() skips the folders before this one and +
        // 3 picks its third name, the one with c at both ends.
        TreeIndex::Location location = index.Locate(10 * index.Order(folders[7]) + 3);
        EXPECT_EQ(index.CandidateName(location),
                  "c" + std::to_string(folders[7]) + std::string(95, 'x') + "c");
    }
}

TEST_F(TreeIndexTest, AFolderReadAgainRenumbersTheCandidatesAfterIt) {
    // The empty folder, first in walk order, gains two names.
    auto files = std::make_unique<FlatIndex>();
    files->Add("e1.jpg");
    files->Add("e2.jpg");
    // The mark keeps NeedsChecks() true until this folder's files are replaced.
    index.MarkStale(empty);
    EXPECT_TRUE(index.NeedsChecks());
    index.ReplaceFiles(empty, std::move(files), std::nullopt);
    EXPECT_FALSE(index.NeedsChecks());
    // Old loses its file.
    index.ReplaceFiles(old, std::make_unique<FlatIndex>(), std::nullopt);
    // The two new names take 1 and 2, moving d1.jpg from 1 to 3. Replacing old's files drops o.jpg
    // but leaves its subfolder deep alone, so r1.jpg goes from 4 to 6 and then to 5.
    EXPECT_EQ(All(), (std::vector<std::string>{"C:\\pics\\empty\\e1.jpg", "C:\\pics\\empty\\e2.jpg",
                                               "C:\\pics\\old\\deep\\d1.jpg",
                                               "C:\\pics\\old\\deep\\d2.jpg", "C:\\pics\\r1.jpg",
                                               "C:\\pics\\r2.jpg", "C:\\pics\\r3.jpg"}));
}

}  // namespace
}  // namespace tumblot::test
