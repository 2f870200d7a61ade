// SPDX-License-Identifier: MIT
#include "cli/headless_window.h"

#include <cmath>
#include <cstdio>

#include "app/text_catalogue.h"
#include "text/numbers.h"

namespace tumblot {
namespace {

constexpr std::chrono::milliseconds kRedrawInterval{100};
constexpr double kSecondsBeforeRate = 1;

std::string OneDecimal(double value) { return NumberToText(std::round(value * 10) / 10); }

}  // namespace

ProgressLine::ProgressLine(bool shown, bool megabytes, double limit, bool timeLeft)
    : shown_(shown), megabytes_(megabytes), limit_(limit), timeLeft_(timeLeft) {}

void ProgressLine::Show(double percent) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (drawn_ && now - last_ < kRedrawInterval) return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double done = std::max(0.0, percent) / 100 * limit_;
    // The first moments tell no rate: the count goes up as each file is taken, before it
    // is delivered.
    const double rate = seconds >= kSecondsBeforeRate ? done / seconds : 0;
    std::string line =
        megabytes_ ? Tr(texts::kCliProgressMegabytes,
                        {OneDecimal(done), OneDecimal(limit_), OneDecimal(rate)})
                   : Tr(texts::kCliProgressFiles,
                        {NumberToText(std::round(done)), NumberToText(limit_), OneDecimal(rate)});
    if (timeLeft_ && rate > 0 && done < limit_)
        line += Tr(texts::kCliTimeLeft, {NumberToText(std::ceil((limit_ - done) / rate))});
    // Back to the line's start, the line, and the rest of the old one cleared.
    std::fprintf(stderr, "\r%s\033[K", line.c_str());
    std::fflush(stderr);
    drawn_ = true;
}

void ProgressLine::Clear() {
    if (!drawn_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    drawn_ = false;
}

}  // namespace tumblot
