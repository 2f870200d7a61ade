// SPDX-License-Identifier: MIT
#pragma once

// The Japanese texts the tests expect, written out: the program shows them byte for byte
// like this whenever no translation is in force.
namespace tumblot::test {

inline constexpr const char* kIdleCaption = "ランダムセレクト開始♪";
inline constexpr const char* kBusyCaption = "出力中...";
inline constexpr const char* kProgressSuffix = "%完了";
inline constexpr const char* kErrorTitle = "Ｅｒｒｏｒ";
inline constexpr const char* kSysInfoUnavailable = "現時点ではｼｽﾃﾑ情報を使用できません";

}  // namespace tumblot::test
