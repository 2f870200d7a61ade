// SPDX-License-Identifier: MIT
#pragma once

// POSIX only: a child process that file permissions bind, for the permission cases of
// tests that CI runs as root.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tumblot::test {

// The ordinary user a root test run hands a permission case to ("nobody").
inline constexpr uid_t kOrdinaryUser = 65534;

// Runs body in a child process and gives back the text it returned, or how the child
// ended when it did not return. When the tests run as root, whom permission bits do not
// stop, the child first drops to the ordinary user with no groups (as `setpriv
// --reuid=65534 --regid=65534 --clear-groups` does), and `folder` with everything in it
// is handed to that user beforehand, so the body works in it as its owner. The child
// may be unable to reach the build folder (a checkout in root's home is mode 0700): a
// program the body starts is copied into `folder` first.
inline std::string InChildBoundByPermissions(const std::string& folder,
                                             const std::function<std::string()>& body) {
    const bool root = ::geteuid() == 0;
    if (root) {
        std::error_code error;
        static_cast<void>(::lchown(folder.c_str(), kOrdinaryUser, kOrdinaryUser));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            static_cast<void>(::lchown(entry.path().c_str(), kOrdinaryUser, kOrdinaryUser));
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe to the child";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUser) != 0 ||
                     ::setuid(kOrdinaryUser) != 0))
            ::_exit(2);
        std::string report;
        try {
            report = body();
        } catch (...) {
            // Never back into the test program's own run of tests.
            ::_exit(4);
        }
        std::size_t written = 0;
        while (written < report.size()) {
            ssize_t n = ::write(pipeEnds[1], report.data() + written, report.size() - written);
            if (n <= 0) ::_exit(3);
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return "the child did not start";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended with status " + std::to_string(status);
    return report;
}

}  // namespace tumblot::test
