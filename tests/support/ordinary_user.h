#pragma once

// POSIX only: included by the tests of the POSIX build alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tumblot::test {

// Root reads and writes whatever the permission bits say, so a permission case run as
// root (as CI runs the tests) would prove nothing. When this process is root, runs the
// current test again in a child as the ordinary user nobody (setpriv), reports a failure
// of the child as a failure here, and answers true: the caller then returns at once.
// Answers false when the process is an ordinary user already: the caller runs the case.
inline bool RanAsOrdinaryUser() {
    if (::geteuid() != 0) return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string(test->test_suite_name()) + "." + test->name();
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
