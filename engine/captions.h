// SPDX-License-Identifier: MIT
#pragma once

namespace tumblot {

// The start button's captions: idle, busy, and progress (busy, a whole percentage, then
// the progress suffix).
inline constexpr const char* kIdleCaption = "ランダムセレクト開始♪";
inline constexpr const char* kBusyCaption = "出力中...";
inline constexpr const char* kProgressSuffix = "%完了";

}  // namespace tumblot
