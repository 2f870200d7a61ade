// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace tumblot {

// What assistive tools (screen readers) hear of the windows beyond their visible captions:
// the names of controls whose caption does not say what they are, and the spoken progress
// of a run. None of these is shown on the screen.

// Main window.
inline constexpr const char* kBrowseTargetName = "対象フォルダ名を参照";
inline constexpr const char* kBrowseDestinationName = "出力先フォルダ名を参照";
inline constexpr const char* kCounterName = "上限値";
inline constexpr const char* kSpinnerName = "上限値の増減";
inline constexpr const char* kStartButtonName = "ランダムセレクト開始";

// Folder chooser.
inline constexpr const char* kCurFolderName = "選択したフォルダ";
inline constexpr const char* kDirListName = "フォルダ一覧";
inline constexpr const char* kDirListHeader = "フォルダ";
inline constexpr const char* kDriveListName = "ドライブ";

// About box.
inline constexpr const char* kIconPictureName = "Tumblot のアイコン";
inline constexpr const char* kSealImageName = "作者の印";

// The counter's description: the unit of the limit, by the unit caption.
std::string CounterDescription(const std::string& unitCaption);

// Spoken while a run goes on and once when it ends.
std::string ProgressAnnouncement(int percent);
std::string FinishedAnnouncement(std::int64_t delivered);

}  // namespace tumblot
