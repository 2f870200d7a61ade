// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace tumblot::test {

// A volume mounted on a folder for a test or a benchmark, unmounted (and its loop device
// detached) when the object goes. Mounting needs root; where this machine cannot mount,
// the makers give nothing and say why.
class MountedVolume {
  public:
    // An exFAT file system of the given size ("64M", "1G") in an image file in folder,
    // mounted with exfat-fuse on folder/stick, as a stick that refuses names as FAT does.
    static std::unique_ptr<MountedVolume> ExFat(const std::string& folder, std::string& whyNot,
                                                const std::string& size = "64M");
    // A tmpfs of the given size on folder/full.
    static std::unique_ptr<MountedVolume> Tmpfs(const std::string& folder, const std::string& size,
                                                std::string& whyNot);

    MountedVolume(std::string path, std::string loop, std::string image = {});
    ~MountedVolume();
    MountedVolume(const MountedVolume&) = delete;
    MountedVolume& operator=(const MountedVolume&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    std::string loop_;
    std::string image_;
    bool mounted_ = true;
};

}  // namespace tumblot::test
