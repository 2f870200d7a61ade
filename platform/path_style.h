#pragma once

#include <string>

namespace tumblot {

// How paths are written: Windows style ("\", drive roots such as C:\) for the in-memory
// file system and Win32, POSIX style ("/", the root "/") for the native Linux layer.
class PathStyle {
  public:
    virtual ~PathStyle() = default;
    // The separator, "\" or "/".
    virtual std::string Separator() const = 0;
    // Whether the relative HTML method may link between the two folder texts: Windows
    // style compares the first three characters ignoring case (a shorter text whole);
    // POSIX style accepts any two absolute texts (they share the root "/").
    virtual bool SameDrive(const std::string& folderA, const std::string& folderB) const = 0;
    // The folder of a dropped file: the path up to, not including, its last separator;
    // a root keeps its separator (C:\x.txt gives C:\, /x.txt gives /).
    virtual std::string FolderOfFile(const std::string& filePath) const = 0;
};

// The two styles, shared by every implementation.
class WindowsPathStyle : public PathStyle {
  public:
    std::string Separator() const override;
    bool SameDrive(const std::string& folderA, const std::string& folderB) const override;
    std::string FolderOfFile(const std::string& filePath) const override;
};

class PosixPathStyle : public PathStyle {
  public:
    std::string Separator() const override;
    bool SameDrive(const std::string& folderA, const std::string& folderB) const override;
    std::string FolderOfFile(const std::string& filePath) const override;
};

}  // namespace tumblot
