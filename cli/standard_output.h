// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

#include "platform/text_file.h"

namespace tumblot {

// Lines on standard output, as a pipe takes them: each ended by a line feed, or by NUL
// (for xargs -0), in the bytes given. Buffered by the C library; Flush writes them.
class StandardOutput : public TextWriter {
  public:
    explicit StandardOutput(bool nulEnded) : end_(nulEnded ? '\0' : '\n') {}
    void WriteLine(const std::string& line) override;
    void Flush() override;
    void Close() override { Flush(); }

  private:
    char end_;
};

}  // namespace tumblot
