// SPDX-License-Identifier: MIT
#include "platform/posix/posix_mount_rules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace tumblot {
namespace {

// Tells whether a mounted file system follows FAT-like name rules, working from a device number to
// a yes or no. The number picks a line of the mount table, whose type and source are copied into a
// MountEntry. That entry is judged by its type first and its source's name next. The device's boot
// sector is read only when a plain fuseblk mount is still undecided. No state is kept between
// calls, and a table or device that cannot be read gives false.
constexpr std::size_t kBootSectorBytes = 512;

// The names the kernel's drivers and the FUSE drivers of sticks and Windows disks go by.
constexpr std::array<std::string_view, 7> kNamesOfFatLikeFileSystems = {
    "vfat", "msdos", "exfat", "ntfs", "ntfs3", "ntfs-3g", "exfat-fuse"};

bool IsFatLikeName(std::string_view name) {
    for (std::string_view known : kNamesOfFatLikeFileSystems)
        if (name == known) return true;
    return false;
}

bool IsFuseType(std::string_view type) { return type == "fuse" || type == "fuseblk"; }

// The text of a mountinfo field: a blank, a tab, a line break and a backslash stand there
// as octal escapes (\040).
std::string Unescaped(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash, which also keeps from_chars inside the
        // field.
        if (field[i] == '\\' && i + 3 < field.size()) {
            unsigned value = 0;
            auto [end, error] =
                std::from_chars(field.data() + i + 1, field.data() + i + 4, value, 8);
            // All three must be octal digits, otherwise the backslash is copied as it stands. For
            // \040 the value is 4 * 8 = 32, a blank, and i moves past all four characters.
            if (error == std::errc() && end == field.data() + i + 4) {
                text.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        text.push_back(field[i]);
    }
    return text;
}

// The fields are views into the line, so its text must outlive them. Repeated blanks give no empty
// field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool IsDevice(std::string_view field, unsigned major, unsigned minor) {
    std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) return false;
    unsigned fieldMajor = 0;
    unsigned fieldMinor = 0;
    auto [majorEnd, majorError] = std::from_chars(field.data(), field.data() + colon, fieldMajor);
    auto [minorEnd, minorError] =
        std::from_chars(field.data() + colon + 1, field.data() + field.size(), fieldMinor);
    // from_chars stops without error at the first non-digit, so the end pointers are compared too:
    // "8:1x" must not pass for 8:1.
    return majorError == std::errc() && minorError == std::errc() &&
           majorEnd == field.data() + colon && minorEnd == field.data() + field.size() &&
           fieldMajor == major && fieldMinor == minor;
}

// The file system a block device holds, from its boot sector; "" when it cannot be read
// (an ordinary user may not read a stick's device).
std::string_view FileSystemOfBlockDevice(const std::string& device) {
    // The path is known to be a block device only after the open, and O_NONBLOCK keeps that open
    // from waiting on, say, a FIFO without a writer.
    int fd = ::open(device.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat info;
    std::array<char, kBootSectorBytes> sector{};
    ssize_t n = -1;
    if (::fstat(fd, &info) == 0 && S_ISBLK(info.st_mode))
        n = ::pread(fd, sector.data(), sector.size(), 0);
    ::close(fd);
    if (n <= 0) return {};
    return FileSystemOfBootSector(std::string_view(sector.data(), static_cast<std::size_t>(n)));
}

std::string_view BaseName(std::string_view path) {
    std::size_t last = path.rfind('/');
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

}  // namespace

// A line: ID, parent ID, major:minor, root, mount point, options, optional fields, then
// "-", the type, the source and the file system's own options.
std::optional<MountEntry> MountOfDevice(std::string_view mountinfo, unsigned major,
                                        unsigned minor) {
    std::size_t start = 0;
    while (start < mountinfo.size()) {
        std::size_t end = mountinfo.find('\n', start);
        if (end == std::string_view::npos) end = mountinfo.size();
        std::vector<std::string_view> fields = Fields(mountinfo.substr(start, end - start));
        start = end + 1;
        if (fields.size() < 3 || !IsDevice(fields[2], major, minor)) continue;
        // The optional fields vary in number, so the "-" is searched for from index 6, the
        // earliest it can stand. In "36 35 8:1 / /mnt rw - vfat /dev/sdb1 rw" it is at 6, the type
        // at 7 and the source at 8.
        for (std::size_t i = 6; i + 2 < fields.size(); ++i)
            if (fields[i] == "-")
                return MountEntry{Unescaped(fields[i + 1]), Unescaped(fields[i + 2])};
    }
    return std::nullopt;
}

// The names returned are views of literals, so they stay valid after the caller's sector buffer is
// gone.
std::string_view FileSystemOfBootSector(std::string_view sector) {
    auto holds = [sector](std::size_t at, std::string_view mark) {
        // The size is tested first because substr throws when its start lies past the end.
        return sector.size() >= at + mark.size() && sector.substr(at, mark.size()) == mark;
    };
    if (holds(3, "EXFAT   ")) return "exfat";
    if (holds(3, "NTFS    ")) return "ntfs";
    if (holds(54, "FAT12   ") || holds(54, "FAT16   ") || holds(82, "FAT32   ")) return "vfat";
    return {};
}

bool MountKeepsNamesAsFat(const MountEntry& mount) {
    std::string_view type = mount.type;
    std::size_t dot = type.find('.');
    // A subtype settles the matter: "fuseblk.exfat" gives true and "fuse.sshfs" false, neither
    // looking at the source.
    if (dot != std::string_view::npos && IsFuseType(type.substr(0, dot)))
        return IsFatLikeName(type.substr(dot + 1));
    if (!IsFuseType(type)) return IsFatLikeName(type);
    if (IsFatLikeName(BaseName(mount.source))) return true;
    return type == "fuseblk" && mount.source.starts_with('/') &&
           !FileSystemOfBlockDevice(mount.source).empty();
}

bool FolderKeepsNamesAsFat(dev_t device) {
    std::ifstream table("/proc/self/mountinfo");
    if (!table) return false;
    std::ostringstream text;
    text << table.rdbuf();
    // The temporary text lives until this statement ends, and the entry holds its own strings, so
    // nothing dangles afterwards.
    std::optional<MountEntry> mount = MountOfDevice(text.str(), major(device), minor(device));
    return mount && MountKeepsNamesAsFat(*mount);
}

}  // namespace tumblot
