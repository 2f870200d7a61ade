// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/platform_error.h"
#include "platform/text_file.h"

namespace tumblot {

// A copy moves at most this many bytes between two calls of its piece handler, so a caller
// that keeps a window live between pieces answers within a fraction of a second even on a
// slow disk, while a piece stays large enough that its system call costs nothing.
inline constexpr std::int64_t kCopyPieceBytes = std::int64_t{16} << 20;

// Called between the pieces of a long copy. It may throw to abandon the copy: the
// exception leaves CopyFile with nothing left under the target's name and no temporary.
using BetweenCopyPieces = std::function<void()>;

// A file held for this process for as long as the object lives (FileOperations::ClaimFile).
class FileClaim {
  public:
    virtual ~FileClaim() = default;
};

// The room left on the volume that holds a folder, and the unit it hands out room in.
struct VolumeSpace {
    std::int64_t freeBytes = 0;   // what an ordinary user may still write there
    std::int64_t blockBytes = 1;  // a file takes a whole number of these (block, cluster)
};

// File operations other than the listing. Every failure throws PlatformError.
class FileOperations {
  public:
    virtual ~FileOperations() = default;

    // Attribute bits of a path (attributes.h); throws for a path that does not exist.
    virtual int Attributes(const std::string& path) = 0;

    // Length of a file in bytes.
    virtual std::int64_t FileLength(const std::string& path) = 0;

    // Copies a file's contents, replacing an existing target (a link there is replaced,
    // not written through); the copy keeps the source's permissions and modification
    // time. The copy goes through a temporary file beside the target and a rename, so a
    // failed copy leaves no half-written file under the target's name; where the
    // platform allows it, the temporary has no name until it is whole, so a copy that is
    // killed leaves nothing at all. A target name that the destination's file system
    // refuses fails with Failure::NameRefused, a source too large for it with
    // Failure::TooLarge; every failure to create or write the copy names the target. Holes
    // of a sparse source stay holes where the file systems can tell and keep them.
    // betweenPieces, when set, is called between pieces of at most kCopyPieceBytes (the
    // platform's own pieces where it copies by itself).
    virtual void CopyFile(const std::string& source, const std::string& target,
                          const BetweenCopyPieces& betweenPieces) = 0;
    void CopyFile(const std::string& source, const std::string& target) {
        CopyFile(source, target, {});
    }

    // Whether the file system holding the folder is known to keep names as FAT, exFAT and
    // NTFS do: refusing " * : < > ? \ | and control characters and dropping trailing dots
    // and blanks. False where it cannot tell (this default); a refused name then shows
    // in CopyFile.
    virtual bool RefusesReservedNames(const std::string& /*folder*/) { return false; }
    // Makes a folder in an existing one; a folder already there is no error. Platforms
    // without folders of their own keep this default, which refuses.
    virtual void CreateFolder(const std::string& path) {
        throw PlatformError(Operation::Create, path, "folders cannot be made here");
    }
    // The free room and block size of the volume holding the folder. Platforms that cannot
    // tell keep this default: room without end, counted by the byte.
    virtual VolumeSpace SpaceOf(const std::string& /*folder*/) {
        return {std::numeric_limits<std::int64_t>::max(), 1};
    }

    // Creates (or empties) a text file for writing. A symbolic link standing at the path,
    // dangling or not, is replaced by the new file: the file it points to is never touched.
    virtual std::unique_ptr<TextWriter> CreateTextFile(const std::string& path) = 0;

    // Opens a text file for reading.
    virtual std::unique_ptr<TextReader> OpenTextFile(const std::string& path) = 0;

    // The same for files whose format is UTF-8 whatever the system's code page (the
    // options, playlists): the lines are written and read as UTF-8, and a byte order mark
    // opening a file read is passed over. Platforms whose narrow code page is UTF-8 keep
    // these defaults.
    virtual std::unique_ptr<TextWriter> CreateUtf8TextFile(const std::string& path) {
        return CreateTextFile(path);
    }
    virtual std::unique_ptr<TextReader> OpenUtf8TextFile(const std::string& path) {
        return OpenTextFile(path);
    }

    // The path of the file that a symbolic link at path finally points to, through a
    // chain of links, whether that file exists or not (a relative link is taken from
    // the link's folder); path itself when no link stands there. Platforms without
    // links keep this default.
    virtual std::string ResolveLink(const std::string& path) { return path; }

    // Renames source over target, replacing it in one step.
    virtual void ReplaceFile(const std::string& source, const std::string& target) = 0;

    // Removes a file; a missing file is no error.
    virtual void RemoveFile(const std::string& path) = 0;

    // Claims a file for this process, so that two copies of the program running at once
    // (two windows) never write the same one: null while another process holds it. The
    // claim lasts until the object is destroyed or the process ends, however it ends. The
    // file is created when missing (a link standing at the name is replaced, as
    // CreateTextFile replaces it) and its contents are left as they are. Platforms without
    // such claims keep this default, which always grants them.
    virtual std::unique_ptr<FileClaim> ClaimFile(const std::string& path) {
        (void)path;
        return std::make_unique<FileClaim>();
    }
};

// A text file created for writing in the given encoding.
inline std::unique_ptr<TextWriter> CreateEncodedTextFile(FileOperations& files,
                                                         const std::string& path,
                                                         TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? files.CreateUtf8TextFile(path)
                                          : files.CreateTextFile(path);
}

}  // namespace tumblot
