// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace tumblot {

// What a failing platform operation was doing; the run turns it into its message.
enum class Operation {
    List,            // directory listing
    ReadAttributes,  // attributes of a path
    ReadLength,      // length of a file
    Copy,            // copying a file
    Create,          // creating or emptying a file for writing
    Write,           // writing a line
    Close,           // closing (flushing) a written file
    Open,            // opening a file for reading
    Read,            // reading a line
    Rename,          // replacing a file by another
    Remove,          // removing a file
    Start,           // starting a process
};

// The failures a run answers in a way of its own; every other one is Other.
enum class Failure {
    Other,
    NameRefused,    // the destination's file system refuses the name (FAT, exFAT, NTFS)
    TooLarge,       // the file is too large for the destination's file system (FAT32's 4 GB)
    NotInCodePage,  // a line holds characters that the narrow code page cannot represent
    NulInPath,      // the path holds a NUL byte, which no system call can take (path_guard.h)
};

// Every failing platform operation throws this: the operation, the path it was about,
// the system's own reason (strerror or FormatMessage text, UTF-8) and the kind of failure.
class PlatformError : public std::runtime_error {
  public:
    PlatformError(Operation operation, std::string path, std::string reason,
                  Failure failure = Failure::Other)
        : std::runtime_error(reason),
          operation_(operation),
          path_(std::move(path)),
          reason_(std::move(reason)),
          failure_(failure) {}

    Operation operation() const { return operation_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    Failure failure() const { return failure_; }

  private:
    Operation operation_;
    std::string path_;
    std::string reason_;
    Failure failure_;
};

}  // namespace tumblot
