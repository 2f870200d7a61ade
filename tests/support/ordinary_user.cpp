/*
 * Runs the current test again in a child process without root's rights and turns the child's
 * outcome into a result of the calling test. False tells the caller to run the test body itself;
 * true means the result is already recorded. The child makes the same call, is no longer root and
 * gets false, which ends the recursion.
 */
#include "tests/support/ordinary_user.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tumblot::test {

bool RanAsOrdinaryUser() {
    if (::geteuid() != 0) return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string(test->test_suite_name()) + "." + test->name();
    // Resolved before the shell starts, since /proc/self would mean another process there.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups '" + self +
                          "' '--gtest_filter=" + filter + "' 2>&1";
    std::string output;
    FILE* child = ::popen(command.c_str(), "r");
    if (child == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return true;
    }
    std::array<char, 4096> block;
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), child)) > 0;)
        output.append(block.data(), n);
    int status = ::pclose(child);
    // A filter that matched nothing would pass as well: the child must have run the test.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "as nobody: " << command << "\n"
        << output;
    return true;
}

}  // namespace tumblot::test
