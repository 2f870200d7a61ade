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

// Every failing platform operation throws this: the operation, the path it was about
// and the system's own reason (strerror or FormatMessage text, UTF-8).
class PlatformError : public std::runtime_error {
  public:
    PlatformError(Operation operation, std::string path, std::string reason)
        : std::runtime_error(reason),
          operation_(operation),
          path_(std::move(path)),
          reason_(std::move(reason)) {}

    Operation operation() const { return operation_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

  private:
    Operation operation_;
    std::string path_;
    std::string reason_;
};

}  // namespace tumblot
