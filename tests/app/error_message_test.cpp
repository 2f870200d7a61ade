// SPDX-License-Identifier: MIT
#include "app/error_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform_error.h"

namespace tumblot::test {
namespace {

// Compares whole messages built from a PlatformError, line breaks included. The operation picks
// the Japanese sentence, and an empty path or reason drops its line together with the break:
// Rename with no path and the reason "busy" gives two lines, not three with a blank one.
TEST(ErrorMessage, NamesWhatFailedThenThePathAndTheReason) {
    struct Case {
        PlatformError error;
        std::string message;
    };
    const std::vector<Case> cases = {
        {PlatformError(Operation::Remove, "C:\\Tumblot\\Setting.ini.new", "Access is denied."),
         "ファイルを削除できませんでした。\nC:\\Tumblot\\Setting.ini.new\nAccess is denied."},
        {PlatformError(Operation::Create, "D:\\lists\\List.txt", "Disk full"),
         "ファイルを作成できませんでした。\nD:\\lists\\List.txt\nDisk full"},
        {PlatformError(Operation::Rename, "", "busy"),
         "ファイルを置き換えられませんでした。\nbusy"},
        {PlatformError(Operation::Start, "lnkforge.exe", ""),
         "プログラムを起動できませんでした。\nlnkforge.exe"},
    };
    // The path only labels a failing case; for the Rename case it is empty.
    for (const Case& c : cases) EXPECT_EQ(ErrorMessage(c.error), c.message) << c.error.path();
}

}  // namespace
}  // namespace tumblot::test
