// SPDX-License-Identifier: MIT
#include "engine/passed_over.h"

#include <gtest/gtest.h>

namespace tumblot::test {
namespace {

TEST(PassedOver, CountsEachPathOnceAndNamesTheFirstWithItsReason) {
    PassedOver passed;
    EXPECT_TRUE(passed.Empty());
    passed.AddFolder("/m/lost+found", "Permission denied");
    passed.AddFile("/m/a.mp3", "Input/output error");
    // The walk meets an unreadable folder again at every look-up.
    passed.AddFolder("/m/lost+found", "Permission denied");
    passed.AddFolder("/m/x", "Permission denied");
    EXPECT_FALSE(passed.Empty());
    EXPECT_EQ(passed.Message(),
              "読み取れなかったため、フォルダ 2 個とファイル 1 個を飛ばしました。\n"
              "最初に飛ばしたもの:\n/m/lost+found\nPermission denied");
}

}  // namespace
}  // namespace tumblot::test
