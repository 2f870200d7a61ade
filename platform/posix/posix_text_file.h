// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace tumblot {

// Opens a file for writing, creating it when missing, without ever writing through a
// symbolic link at its name: a link standing there, dangling or not, is removed and a new
// file made in its place, so the file it pointed to (often a source file the shortcut
// maker linked) is never touched. flags add the access mode (and O_TRUNC to empty the
// file); the descriptor blocks as usual. Throws PlatformError (Create).
int OpenInPlaceOfLink(const std::string& path, int flags);

// A text file written line by line: lines and their CR LF are buffered and go out together
// (kBufferBytes at most, and at Flush and Close), and a failed write cuts the file back to
// its last whole line before it throws.
class PosixTextWriter : public TextWriter {
  public:
    // Creates or empties the file, replacing a symbolic link at the path rather than
    // writing through it; throws PlatformError (Create).
    explicit PosixTextWriter(std::string path);
    ~PosixTextWriter() override;
    PosixTextWriter(const PosixTextWriter&) = delete;
    PosixTextWriter& operator=(const PosixTextWriter&) = delete;

    // Written out when the buffered lines reach this many bytes.
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    void WriteLine(const std::string& line) override;
    void Flush() override;
    // Throws PlatformError (Close) also when the file's name is gone: its folder was
    // removed while it was written.
    void Close() override;

  private:
    void ThrowUnlessStillNamed() const;

    std::string path_;
    int fd_ = -1;
    off_t written_ = 0;   // the length of the whole lines written so far
    std::string buffer_;  // the whole lines not yet written
};

// A text file read line by line; lines end at CR LF, a lone CR or a lone LF.
class PosixTextReader : public TextReader {
  public:
    // Opens the file; throws PlatformError (Open).
    explicit PosixTextReader(std::string path);
    ~PosixTextReader() override;
    PosixTextReader(const PosixTextReader&) = delete;
    PosixTextReader& operator=(const PosixTextReader&) = delete;

    std::optional<std::string> ReadLine() override;

  private:
    // Reads the next block; false at the end of the file.
    bool Fill();

    std::string path_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
};

}  // namespace tumblot
