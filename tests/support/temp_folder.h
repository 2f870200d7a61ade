// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tumblot::test {

// A fresh folder below the system's temporary folder, removed with all it holds when the
// object goes. Paths use the native separator.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a trailing separator.
    const std::string& Path() const { return path_; }
    // The folder followed by the separator.
    std::string Prefix() const;
    // The path of an entry below the folder; "/" in relative may stand for the separator.
    std::string PathOf(const std::string& relative) const;
    // Creates a folder below this one (and its missing parents); its path.
    std::string MakeFolder(const std::string& relative) const;
    // Writes a file below this one, creating missing folders; its path.
    std::string WriteFile(const std::string& relative, const std::string& contents = {}) const;

  private:
    std::string path_;
};

// The whole contents of a file, as bytes; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// The lines of a text file the system wrote, split at CR LF.
std::vector<std::string> CrLfLines(const std::string& contents);

}  // namespace tumblot::test
