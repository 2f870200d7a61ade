// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/directory_listing.h"
#include "platform/file_operations.h"

namespace tumblot {

// The directory listing and the file operations on the Win32 file API. Paths are UTF-8
// here and UTF-16 at the Win32 calls, so names outside the ANSI code page work too.
class Win32FileSystem : public DirectoryListing, public FileOperations {
  public:
    Win32FileSystem();
    ~Win32FileSystem() override;
    Win32FileSystem(const Win32FileSystem&) = delete;
    Win32FileSystem& operator=(const Win32FileSystem&) = delete;

    std::string FirstName(const std::string& pattern, int admittedAttributes) override;
    std::string NextName() override;
    void EndListing() override;

    int Attributes(const std::string& path) override;
    std::int64_t FileLength(const std::string& path) override;
    using FileOperations::CopyFile;
    void CopyFile(const std::string& source, const std::string& target,
                  const BetweenCopyPieces& betweenPieces) override;
    std::unique_ptr<TextWriter> CreateTextFile(const std::string& path) override;
    std::unique_ptr<TextWriter> CreateUtf8TextFile(const std::string& path) override;
    std::unique_ptr<TextReader> OpenTextFile(const std::string& path) override;
    std::unique_ptr<TextReader> OpenUtf8TextFile(const std::string& path) override;
    std::string ResolveLink(const std::string& path) override;
    void ReplaceFile(const std::string& source, const std::string& target) override;
    void RemoveFile(const std::string& path) override;
    // A lock on one byte far beyond the file's data, which no reader or writer reaches.
    std::unique_ptr<FileClaim> ClaimFile(const std::string& path) override;
    bool RefusesReservedNames(const std::string& folder) override;
    // The bytes free to this user on the folder's volume and its cluster size.
    VolumeSpace SpaceOf(const std::string& folder) override;
    void CreateFolder(const std::string& path) override;

  private:
    struct Listing;
    std::unique_ptr<Listing> listing_;
    // True once the listing in progress has answered "": asking again is an error.
    bool listingEnded_ = true;
};

}  // namespace tumblot
