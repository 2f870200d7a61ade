// SPDX-License-Identifier: MIT
#include "platform/win32/win32_text_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/win32/win32_api.h"

namespace tumblot {

using win32::ThrowLastError;

namespace {

// Writes and reads text files line by line through Win32 handles. The writer gathers finished
// lines in buffer_ and hands them to the file when the buffer is full, on Flush or on Close, while
// wholeLinesEnd_ tracks the length of what was written completely, so a failed write can be cut
// back to a line end. The reader refills one block of kReadChunk bytes through Fill, splits it at
// line ends in ReadLine and passes each raw line to Decoded, which yields UTF-8.
constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

Win32TextWriter::Win32TextWriter(const std::string& path, TextEncoding encoding)
    : path_(path), encoding_(encoding) {
    const std::wstring wide = win32::Widen(path);
    // A symbolic link at the name is removed first, so the new file takes its place and
    // the file it points to is never touched.
    if (win32::IsSymbolicLink(wide) && !DeleteFileW(wide.c_str()))
        ThrowLastError(Operation::Create, path_);
    handle_ = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) ThrowLastError(Operation::Create, path_);
}

// Buffered lines are not written here, so a caller that wants them in the file has to call Close
// or Flush first.
Win32TextWriter::~Win32TextWriter() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

void Win32TextWriter::WriteLine(const std::string& line) {
    if (handle_ == INVALID_HANDLE_VALUE)
        throw PlatformError(Operation::Write, path_, "the file is already closed");
    if (encoding_ == TextEncoding::Utf8) {
        buffer_ += line;
    } else {
        std::optional<std::string> ansi = win32::ToAnsi(line);
        if (!ansi) {
            throw PlatformError(
                Operation::Write, path_,
                "the line holds characters that the ANSI code page cannot represent",
                Failure::NotInCodePage);
        }
        // Appended only once the whole line has been converted, so a refused line leaves the
        // buffer as it was.
        buffer_ += *ansi;
    }
    buffer_ += "\r\n";
    if (buffer_.size() >= kBufferBytes) Flush();
}

void Win32TextWriter::Flush() {
    const char* data = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        DWORD written = 0;
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        if (!WriteFile(handle_, data, chunk, &written, nullptr) || written == 0) {
            // The error code is taken before the cut, whose own Win32 calls could replace it.
            DWORD error = GetLastError();
            CutBackToLastLine(static_cast<std::size_t>(data - buffer_.data()));
            buffer_.clear();
            win32::ThrowError(Operation::Write, path_, error == 0 ? ERROR_WRITE_FAULT : error);
        }
        data += written;
        left -= written;
    }
    // CREATE_ALWAYS starts the file empty, so the sum of the flushed buffers is also the file
    // offset just past the last whole line.
    wholeLinesEnd_ += static_cast<std::int64_t>(buffer_.size());
    buffer_.clear();
}

// Takes a partly written line back off the end, so the file ends with the whole lines of
// the first `done` bytes of the buffer.
void Win32TextWriter::CutBackToLastLine(std::size_t done) {
    // With "ab\r\ncd\r\n" in the buffer and done = 6, the search from index 5 finds the '\n' at 3,
    // so 4 bytes are kept and the partial "cd" goes. With done = 0 nothing of this buffer is kept.
    std::size_t lastEnd = done == 0 ? std::string::npos : buffer_.rfind('\n', done - 1);
    wholeLinesEnd_ += lastEnd == std::string::npos ? 0 : static_cast<std::int64_t>(lastEnd + 1);
    LARGE_INTEGER end;
    end.QuadPart = wholeLinesEnd_;
    if (SetFilePointerEx(handle_, end, nullptr, FILE_BEGIN)) SetEndOfFile(handle_);
}

void Win32TextWriter::Close() {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    HANDLE handle = handle_;
    try {
        Flush();
    } catch (const PlatformError&) {
        // handle_ is cleared on both paths before CloseHandle, so neither a second Close nor the
        // destructor closes it again.
        handle_ = INVALID_HANDLE_VALUE;
        CloseHandle(handle);
        throw;
    }
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) ThrowLastError(Operation::Close, path_);
}

Win32TextReader::Win32TextReader(const std::string& path, TextEncoding encoding)
    : path_(path),
      encoding_(encoding),
      handle_(CreateFileW(win32::Widen(path).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)),
      buffer_(kReadChunk) {
    if (handle_ == INVALID_HANDLE_VALUE) ThrowLastError(Operation::Open, path_);
}

Win32TextReader::~Win32TextReader() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

// Overwrites the block, so whatever the caller still needs from it must be copied out first. False
// means the end of the file.
bool Win32TextReader::Fill() {
    DWORD read = 0;
    if (!ReadFile(handle_, buffer_.data(), static_cast<DWORD>(buffer_.size()), &read, nullptr))
        ThrowLastError(Operation::Read, path_);
    position_ = 0;
    filled_ = read;
    return read > 0;
}

// Line ends are found in the ANSI bytes: CR and LF never occur inside a double-byte
// character (trail bytes start at 0x40), so the split is safe before the conversion.
std::optional<std::string> Win32TextReader::ReadLine() {
    std::string raw;
    // Tells a last line without a line end from the end of the file: "a\n" gives "a" and then
    // nothing, while "a\nb" gives both.
    bool readAny = false;
    while (position_ < filled_ || Fill()) {
        readAny = true;
        const char* begin = buffer_.data() + position_;
        const char* end = buffer_.data() + filled_;
        const char* lineEnd =
            std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        raw.append(begin, lineEnd);
        if (lineEnd == end) {
            position_ = filled_;
            continue;
        }
        position_ = static_cast<std::size_t>(lineEnd - buffer_.data()) + 1;
        // A CR may be the last byte of the block, so the next block is fetched to see whether an
        // LF belongs to it; raw already holds the line by then. A CR alone also ends a line.
        if (*lineEnd == '\r' && (position_ < filled_ || Fill()) && buffer_[position_] == '\n')
            ++position_;
        return Decoded(std::move(raw));
    }
    if (!readAny) return std::nullopt;
    return Decoded(std::move(raw));
}

std::string Win32TextReader::Decoded(std::string raw) {
    const bool first = std::exchange(atStart_, false);
    if (encoding_ == TextEncoding::CodePage) return win32::FromAnsi(raw);
    // Notepad opens the UTF-8 files it saves with a byte order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (first && std::string_view(raw).substr(0, kByteOrderMark.size()) == kByteOrderMark)
        raw.erase(0, kByteOrderMark.size());
    return raw;
}

}  // namespace tumblot
