// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace tumblot {

// A text file written in the ANSI code page, or in UTF-8, with CR LF line ends, its lines
// buffered as TextWriter allows. A line that the ANSI code page cannot represent is refused
// whole when it is given, rather than written with substitute characters, which would
// silently name another file.
class Win32TextWriter : public TextWriter {
  public:
    Win32TextWriter(const std::string& path, TextEncoding encoding);
    ~Win32TextWriter() override;
    Win32TextWriter(const Win32TextWriter&) = delete;
    Win32TextWriter& operator=(const Win32TextWriter&) = delete;

    // Written out when the buffered lines reach this many bytes.
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    void WriteLine(const std::string& line) override;
    void Flush() override;
    void Close() override;

  private:
    void CutBackToLastLine(std::size_t done);

    std::string path_;
    TextEncoding encoding_;
    void* handle_;
    std::int64_t wholeLinesEnd_ = 0;
    std::string buffer_;  // the whole lines, in the code page, not yet written
};

// A text file read line by line from the ANSI code page, or from UTF-8 past a byte order
// mark opening it, into UTF-8.
class Win32TextReader : public TextReader {
  public:
    Win32TextReader(const std::string& path, TextEncoding encoding);
    ~Win32TextReader() override;
    Win32TextReader(const Win32TextReader&) = delete;
    Win32TextReader& operator=(const Win32TextReader&) = delete;

    std::optional<std::string> ReadLine() override;

  private:
    bool Fill();
    std::string Decoded(std::string raw);

    std::string path_;
    TextEncoding encoding_;
    bool atStart_ = true;
    void* handle_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace tumblot
