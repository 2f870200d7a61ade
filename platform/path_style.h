// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tumblot {

// How paths are written and compared: Windows style ("\", drive roots such as C:\,
// letter case ignored) for the in-memory file system and Win32, POSIX style ("/", the
// root "/", letter case significant) for the native Linux layer.
class PathStyle {
  public:
    virtual ~PathStyle() = default;
    // The separator, "\" or "/".
    virtual std::string Separator() const = 0;
    // Whether the relative HTML method may link between the two folder texts: Windows
    // style compares the first three characters ignoring case (a shorter text whole);
    // POSIX style accepts any two absolute texts (they share the root "/") and otherwise
    // compares the first three characters exactly.
    virtual bool SameDrive(const std::string& folderA, const std::string& folderB) const = 0;
    // The folder of a dropped file: the path up to, not including, its last separator;
    // a root keeps its separator (C:\x.txt gives C:\, /x.txt gives /).
    virtual std::string FolderOfFile(const std::string& filePath) const = 0;
    // When path begins with prefix, the number of bytes of path the prefix covers (with
    // letter case ignored the two can differ in length); nullopt otherwise. Windows paths
    // ignore letter case; POSIX paths are compared exactly, as /x/Music and /x/music are
    // two folders there.
    virtual std::optional<std::size_t> LeadingMatch(std::string_view path,
                                                    std::string_view prefix) const = 0;
    // Whether a name is any run of bytes but the separator (POSIX: it may hold "\",
    // control characters and bytes that are not UTF-8) rather than text the system can
    // show (Windows).
    virtual bool NamesAreBytes() const = 0;
};

// The two styles, shared by every implementation.
class WindowsPathStyle : public PathStyle {
  public:
    std::string Separator() const override;
    bool SameDrive(const std::string& folderA, const std::string& folderB) const override;
    std::string FolderOfFile(const std::string& filePath) const override;
    std::optional<std::size_t> LeadingMatch(std::string_view path,
                                            std::string_view prefix) const override;
    bool NamesAreBytes() const override;
};

class PosixPathStyle : public PathStyle {
  public:
    std::string Separator() const override;
    bool SameDrive(const std::string& folderA, const std::string& folderB) const override;
    std::string FolderOfFile(const std::string& filePath) const override;
    std::optional<std::size_t> LeadingMatch(std::string_view path,
                                            std::string_view prefix) const override;
    bool NamesAreBytes() const override;
};

}  // namespace tumblot
