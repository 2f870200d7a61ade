#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/volumes.h"

namespace tumblot::test {
namespace {

TEST(PosixVolumesTest, ListsTheRootAndMountPointsOnceButNoKernelInterfaces) {
    const std::vector<std::string> roots = MountedVolumes();
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front(), "/");
    EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end()));
    EXPECT_EQ(std::adjacent_find(roots.begin(), roots.end()), roots.end());
    for (const char* kernel : {"/proc", "/sys"})
        EXPECT_EQ(std::find(roots.begin(), roots.end(), kernel), roots.end()) << kernel;
    for (const std::string& root : roots) {
        struct stat info {};
        // Every root is an absolute folder, blanks in its name decoded from the table.
        EXPECT_TRUE(root.starts_with('/')) << root;
        EXPECT_EQ(root.find("\\040"), std::string::npos) << root;
        if (stat(root.c_str(), &info) == 0) {
            EXPECT_TRUE(S_ISDIR(info.st_mode)) << root;
        }
    }
}

}  // namespace
}  // namespace tumblot::test
