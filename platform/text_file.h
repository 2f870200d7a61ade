// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace tumblot {

// How a text file's lines are stored: in the system's narrow code page (the ANSI code page
// on Windows, the bytes as they are elsewhere), or in UTF-8 everywhere.
enum class TextEncoding { CodePage, Utf8 };

// A text file open for writing: created or emptied when opened, written line by line in
// the narrow code page (or in UTF-8, for the files whose format says so), each line ended
// by CR LF. Lines may be kept in a buffer and written
// many at once, when the buffer is full and at Flush and Close. Lines are written whole or
// not at all: when a write fails, the file ends with the last whole line written before,
// the lines still buffered are dropped, and PlatformError is thrown.
class TextWriter {
  public:
    virtual ~TextWriter() = default;
    virtual void WriteLine(const std::string& line) = 0;
    // Writes the buffered lines; throws PlatformError when that fails. Writers without a
    // buffer keep this default.
    virtual void Flush() {}
    // Flushes and closes; throws PlatformError when that fails, the file closed all the
    // same. Closing twice is harmless; the destructor closes silently, without writing
    // what is still buffered.
    virtual void Close() = 0;
};

// A text file open for reading line by line; a line ends at CR LF, a lone CR or LF.
class TextReader {
  public:
    virtual ~TextReader() = default;
    // The next line without its ending, or empty at the end of the file.
    virtual std::optional<std::string> ReadLine() = 0;
};

}  // namespace tumblot
