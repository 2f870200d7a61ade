// SPDX-License-Identifier: MIT
#include "cli/standard_output.h"

#include <cerrno>
#include <cstring>

#include "platform/platform_error.h"

namespace tumblot {
namespace {

// Writes lines through the C library's buffer and turns failures into a PlatformError; errno is
// copied first, since later calls may change it.
[[noreturn]] void ThrowWriteError() {
    const int error = errno;
    std::clearerr(stdout);
    throw PlatformError(Operation::Write, "-", std::strerror(error));
}

}  // namespace

void StandardOutput::WriteLine(const std::string& line) {
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() ||
        std::fputc(end_, stdout) == EOF)
        ThrowWriteError();
}

// An error in writing buffered lines may first show here, after WriteLine has succeeded.
void StandardOutput::Flush() {
    if (std::fflush(stdout) != 0) ThrowWriteError();
}

}  // namespace tumblot
