// SPDX-License-Identifier: MIT
#include "bench/slow_mount_shape.h"

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace tumblot::bench {
namespace {

namespace fs = std::filesystem;

// A mount point reports the device of the file system mounted on it, so this number changes once a
// mount covers the folder.
dev_t DeviceOf(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

}  // namespace

std::string SlowMountProgram() {
    fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "tumblot_slow_mount";
    return fs::exists(program) ? program.string() : "";
}

SlowMount::SlowMount(const std::string& source, const std::string& mountPoint, int lateMicroseconds)
    : mountPoint_(mountPoint) {
    std::string program = SlowMountProgram();
    std::string late = std::to_string(lateMicroseconds);
    fs::create_directories(mountPoint);
    // Read before the fork, while the folder still shows its own device; read later, it could
    // already be the mount's, and the loop below would never see a change.
    const dev_t unmounted = DeviceOf(mountPoint);
    server_ = ::fork();
    if (server_ == 0) {
        ::execl(program.c_str(), program.c_str(), source.c_str(), mountPoint.c_str(), late.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (server_ < 0) throw std::runtime_error("cannot start " + program);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (DeviceOf(mountPoint) == unmounted) {
        int status = 0;
        // WNOHANG makes waitpid return the pid only once the server has ended, for instance with
        // 127 after a failed execl, so a dead server ends the wait at once instead of at the
        // deadline.
        if (::waitpid(server_, &status, WNOHANG) == server_ ||
            std::chrono::steady_clock::now() > deadline) {
            server_ = -1;
            throw std::runtime_error("the FUSE mount at " + mountPoint + " did not come up");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Unmounted first: the server's threads then find their device gone and end, where a
// signal reaches only one of them.
SlowMount::~SlowMount() {
    if (server_ < 0) return;
    ::umount2(mountPoint_.c_str(), MNT_DETACH);
    ::kill(server_, SIGTERM);
    int status = 0;
    // A signal can interrupt the wait with EINTR; it is repeated then, so that the server is
    // reaped and leaves no zombie.
    while (::waitpid(server_, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace tumblot::bench
