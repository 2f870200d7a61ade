// SPDX-License-Identifier: MIT
#include "tests/support/mounted_volume.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

namespace tumblot::test {
namespace {

namespace fs = std::filesystem;

// Mounts exFAT and tmpfs volumes for tests by running shell commands. Each maker checks that it
// can mount, then builds a MountedVolume, whose constructor creates the mount folder and whose
// destructor undoes the mount. A refusal returns null with the reason in whyNot, which success
// leaves untouched.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs a shell command; its standard output without the last line end, or nothing when
// it fails.
std::optional<std::string> Shell(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // A command that succeeds silently gives an empty string, which still counts as a value; only
    // a failed one gives nullopt.
    if (::pclose(pipe) != 0) return std::nullopt;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

std::unique_ptr<MountedVolume> Refuse(std::string& whyNot, const char* reason) {
    whyNot = reason;
    return nullptr;
}

}  // namespace

std::unique_ptr<MountedVolume> MountedVolume::ExFat(const std::string& folder, std::string& whyNot,
                                                    const std::string& size) {
    if (::geteuid() != 0) return Refuse(whyNot, "mounting needs root");
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return Refuse(whyNot, "no /dev/fuse");
    if (!Shell("command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup"))
        return Refuse(whyNot, "mkfs.exfat, mount.exfat-fuse or losetup missing");
    const std::string image = folder + "/stick.img";
    if (!Shell("truncate -s " + size + " " + Quoted(image) + " && mkfs.exfat " + Quoted(image)))
        return Refuse(whyNot, "mkfs.exfat failed");
    // losetup prints the device it picked, such as /dev/loop0; Shell has cut the line end, so the
    // name can go straight into later commands.
    std::optional<std::string> loop = Shell("losetup -f --show " + Quoted(image));
    if (!loop) {
        // No MountedVolume owns the image yet, so it is removed by hand here.
        fs::remove(image);
        return Refuse(whyNot, "no free loop device");
    }
    auto volume = std::make_unique<MountedVolume>(folder + "/stick", *loop, image);
    if (!Shell("mount.exfat-fuse " + Quoted(*loop) + " " + Quoted(volume->path_))) {
        // The destructor runs on this return: it must skip umount, yet still detach the loop
        // device and delete the image.
        volume->mounted_ = false;
        return Refuse(whyNot, "mount.exfat-fuse failed");
    }
    return volume;
}

std::unique_ptr<MountedVolume> MountedVolume::Tmpfs(const std::string& folder,
                                                    const std::string& size, std::string& whyNot) {
    if (::geteuid() != 0) return Refuse(whyNot, "mounting needs root");
    // With loop and image empty, the destructor has only the unmounting to do.
    auto volume = std::make_unique<MountedVolume>(folder + "/full", "");
    if (!Shell("mount -t tmpfs -o size=" + size + " tmpfs " + Quoted(volume->path_))) {
        volume->mounted_ = false;
        return Refuse(whyNot, "mount -t tmpfs failed");
    }
    return volume;
}

MountedVolume::MountedVolume(std::string path, std::string loop, std::string image)
    : path_(std::move(path)), loop_(std::move(loop)), image_(std::move(image)) {
    fs::create_directory(path_);
}

MountedVolume::~MountedVolume() {
    // Unmounting comes first, since the mount keeps the loop device busy, and the device in turn
    // uses the image.
    if (mounted_) Shell("umount " + Quoted(path_));
    if (!loop_.empty()) Shell("losetup -d " + Quoted(loop_));
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    if (!image_.empty()) fs::remove(image_, ignored);
}

}  // namespace tumblot::test
