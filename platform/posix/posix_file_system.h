// SPDX-License-Identifier: MIT
#pragma once

#include <dirent.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/directory_listing.h"
#include "platform/file_operations.h"

namespace tumblot {

// The directory listing and the file operations on a POSIX file system.
//
// Attributes map as follows: hidden = a name beginning with "." (other than "." and ".."),
// system never, read-only = the owner's write bit is clear, directory = a real folder.
// The listing leaves out what the system cannot treat as a plain file or folder: symbolic
// links to folders (never entered, so a tree walk cannot loop), dangling links, FIFOs,
// sockets and devices (opening one can block), and names holding CR or LF (the path
// list, list file and settings file are line-based). A symbolic link to a file is listed
// and judged by its target.
//
// The folder walk reads the attributes of each entry the listing has just returned, so
// that read is answered from the directory entry itself (its type, and the hidden bit
// from its name) without touching the inode; only links and entries of unknown type
// cost a stat. The read-only bit is therefore reported only for such entries and for
// paths read on their own; the walk only asks whether an entry is a folder.
class PosixFileSystem : public DirectoryListing, public FileOperations {
  public:
    PosixFileSystem() = default;
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    std::string FirstName(const std::string& pattern, int admittedAttributes) override;
    bool ListsExactName(const std::string& folder, const std::string& name,
                        int admittedAttributes) override;
    std::string NextName() override;
    void EndListing() override;

    int Attributes(const std::string& path) override;
    std::int64_t FileLength(const std::string& path) override;
    using FileOperations::CopyFile;
    void CopyFile(const std::string& source, const std::string& target,
                  const BetweenCopyPieces& betweenPieces) override;
    std::unique_ptr<TextWriter> CreateTextFile(const std::string& path) override;
    std::unique_ptr<TextReader> OpenTextFile(const std::string& path) override;
    std::string ResolveLink(const std::string& path) override;
    void ReplaceFile(const std::string& source, const std::string& target) override;
    void RemoveFile(const std::string& path) override;
    // An advisory lock (flock) on the file itself.
    std::unique_ptr<FileClaim> ClaimFile(const std::string& path) override;
    // Known for FAT, exFAT and NTFS by the kernel's own drivers, and for a FUSE driver
    // (exfat-fuse, ntfs-3g) where the mount table says what it serves; a FUSE mount that
    // does not shows its rules only by refusing a name.
    bool RefusesReservedNames(const std::string& folder) override;
    // From statvfs: the blocks left to an ordinary user and the fragment size they count in.
    VolumeSpace SpaceOf(const std::string& folder) override;
    void CreateFolder(const std::string& path) override;

  private:
    void CloseDirectory();
    // Reads entries until one is admitted and matches; "" at the end of the folder.
    std::string NextMatch();
    bool Admits(int attributes) const;
    bool IsLastListed(const std::string& path) const;

    DIR* directory_ = nullptr;
    std::string folder_;       // the pattern's folder prefix, separator included
    std::string namePattern_;  // the pattern's name part
    bool matchesEveryName_ = false;
    int admitted_ = 0;
    int dotsToOffer_ = 0;  // "." and ".." come first, except in the root
    bool listing_ = false;
    std::string lastName_;  // the name returned last, with its attributes
    int lastAttributes_ = -1;
};

}  // namespace tumblot
