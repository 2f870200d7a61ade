// SPDX-License-Identifier: MIT
#pragma once

#include "app/translation.h"

// The catalogue: every text the program shows, in Japanese, the language it is written in
// and the one shown when no translation is in force. %1, %2, ... stand for the numbers and
// paths filled in (Tr in app/translation.h). Qt Linguist's lupdate reads this file alone
// (TUMBLOT_TEXT is its QT_TRANSLATE_NOOP) into the translations under app/translations/;
// a "//:" line before a text is the translator's note. No Qt here: the engine and the
// settings use the catalogue too.
namespace tumblot::texts {

// The main window.
inline constexpr Text kVersionMenu = TUMBLOT_TEXT("Mainform", "バージョン情報(&V)...");
inline constexpr Text kTargetFolderLabel = TUMBLOT_TEXT("Mainform", "対象フォルダ名");
inline constexpr Text kPatternLabel = TUMBLOT_TEXT("Mainform", "対象ファイル名");
inline constexpr Text kDestinationFolderLabel = TUMBLOT_TEXT("Mainform", "出力先フォルダ名");
inline constexpr Text kMethodLabel = TUMBLOT_TEXT("Mainform", "出力方法");
//: The two browse buttons, each beside its folder box.
inline constexpr Text kBrowseButton = TUMBLOT_TEXT("Mainform", "参照...");
inline constexpr Text kCopyMethod = TUMBLOT_TEXT("Mainform", "コピー");
inline constexpr Text kShortcutMethod = TUMBLOT_TEXT("Mainform", "ｼｮｰﾄｶｯﾄ");
inline constexpr Text kListMethod = TUMBLOT_TEXT("Mainform", "リスト");
//: An HTML page of links with absolute targets.
inline constexpr Text kHtmlAbsoluteMethod = TUMBLOT_TEXT("Mainform", "Html(絶対)");
//: An HTML page of links with targets relative to the destination folder.
inline constexpr Text kHtmlRelativeMethod = TUMBLOT_TEXT("Mainform", "Html(相対)");
//: The frame around the limit of a draw.
inline constexpr Text kLimitFrame = TUMBLOT_TEXT("Mainform", "設定");
inline constexpr Text kCountOption = TUMBLOT_TEXT("Mainform", "指定ファイル数まで");
inline constexpr Text kSizeOption = TUMBLOT_TEXT("Mainform", "指定の容量まで");
inline constexpr Text kSubfolderCheck = TUMBLOT_TEXT("Mainform", "サブフォルダも検索");
//: The unit beside the limit before the unit is first changed.
inline constexpr Text kFilesUnit = TUMBLOT_TEXT("Mainform", "Files");
//: The unit beside the limit once the file count is chosen.
inline constexpr Text kFileUnit = TUMBLOT_TEXT("Mainform", "File");
//: The unit beside the limit once the total size is chosen (megabytes).
inline constexpr Text kMegabyteUnit = TUMBLOT_TEXT("Mainform", "MB");
//: The start button.
inline constexpr Text kIdleCaption = TUMBLOT_TEXT("Mainform", "ランダムセレクト開始♪");
//: The start button while a draw prepares its output and counts the files.
inline constexpr Text kBusyCaption = TUMBLOT_TEXT("Mainform", "出力中...");
//: The start button during a draw; %1 is the whole percentage of the limit reached.
inline constexpr Text kProgressCaption = TUMBLOT_TEXT("Mainform", "出力中...%1%完了");

// What assistive tools (screen readers) hear beyond the visible captions; never shown.
inline constexpr Text kBrowseTargetName = TUMBLOT_TEXT("Accessible", "対象フォルダ名を参照");
inline constexpr Text kBrowseDestinationName = TUMBLOT_TEXT("Accessible", "出力先フォルダ名を参照");
//: The box of the limit's value.
inline constexpr Text kCounterName = TUMBLOT_TEXT("Accessible", "上限値");
//: The up and down arrows beside the limit's value.
inline constexpr Text kSpinnerName = TUMBLOT_TEXT("Accessible", "上限値の増減");
inline constexpr Text kStartButtonName = TUMBLOT_TEXT("Accessible", "ランダムセレクト開始");
//: The description of the limit's box when the limit is a total size.
inline constexpr Text kMegabyteUnitName = TUMBLOT_TEXT("Accessible", "単位: MB");
//: The description of the limit's box when the limit is a number of files.
inline constexpr Text kFileCountUnitName = TUMBLOT_TEXT("Accessible", "単位: ファイル数");
//: Heard during a draw; %1 is the whole percentage of the limit reached.
inline constexpr Text kProgressAnnouncement = TUMBLOT_TEXT("Accessible", "出力中 %1%");
//: Heard when a draw ends; %1 is the number of files delivered.
inline constexpr Text kFinishedAnnouncement = TUMBLOT_TEXT("Accessible", "出力完了 %1 ファイル");
//: The folder chooser's box of the folder chosen.
inline constexpr Text kCurFolderName = TUMBLOT_TEXT("Accessible", "選択したフォルダ");
inline constexpr Text kDirListName = TUMBLOT_TEXT("Accessible", "フォルダ一覧");
//: The heading of the folder chooser's list of folders.
inline constexpr Text kDirListHeader = TUMBLOT_TEXT("Accessible", "フォルダ");
inline constexpr Text kDriveListName = TUMBLOT_TEXT("Accessible", "ドライブ");
inline constexpr Text kIconPictureName = TUMBLOT_TEXT("Accessible", "Tumblot のアイコン");
//: The small picture at the end of the About box's notice of authorship.
inline constexpr Text kSealImageName = TUMBLOT_TEXT("Accessible", "作者の印");

// The folder chooser.
inline constexpr Text kChooserTitle = TUMBLOT_TEXT("FolderSelect", "フォルダの選択");
inline constexpr Text kChooserOk = TUMBLOT_TEXT("FolderSelect", "OK");
inline constexpr Text kChooserCancel = TUMBLOT_TEXT("FolderSelect", "Cancel");

// The About box.
//: The About box's title; %1 is the program's name.
inline constexpr Text kAboutTitle = TUMBLOT_TEXT("AboutForm", "About %1");
//: %1 and %2 are the major and minor version numbers; the line keeps its leading blank.
inline constexpr Text kAboutVersion = TUMBLOT_TEXT("AboutForm", " Version: %1.%2");
inline constexpr Text kAboutDescription =
    TUMBLOT_TEXT("AboutForm", "ファイルランダム抽出ソフトウェア");
inline constexpr Text kAboutAuthorship = TUMBLOT_TEXT("AboutForm", "© 2026 開発チーム");
inline constexpr Text kAboutCopyingWarning =
    TUMBLOT_TEXT("AboutForm",
                 "警告: 本ソフトウェアの全部または一部を作者の許可なく複製・配布することは、"
                 "著作権の侵害となる場合があります。");
inline constexpr Text kAboutOk = TUMBLOT_TEXT("AboutForm", "OK");
inline constexpr Text kAboutSysInfo = TUMBLOT_TEXT("AboutForm", "ｼｽﾃﾑ情報(&S)...");
inline constexpr Text kSysInfoUnavailable =
    TUMBLOT_TEXT("AboutForm", "現時点ではｼｽﾃﾑ情報を使用できません");

// The boxes of a draw.
inline constexpr Text kDriveMismatch =
    TUMBLOT_TEXT("Run", "Html(相対)では対象フォルダと出力先のドライブが同一でなくてはなりません。");
inline constexpr Text kFolderMissing =
    TUMBLOT_TEXT("Run", "対象フォルダあるいは出力先のフォルダが入力されていません。");
inline constexpr Text kFileLimitRange =
    TUMBLOT_TEXT("Run", "ファイル数が範囲外です。-32768 から 32767 までの数を入力してください。");
//: %1 is the file name pattern as typed.
inline constexpr Text kPatternSeparator =
    TUMBLOT_TEXT("Run", "対象ファイル名にフォルダの区切り文字は使えません。\n%1");
//: %1 is the destination folder as typed.
inline constexpr Text kDestinationNotFolder =
    TUMBLOT_TEXT("Run", "出力先はフォルダではありません。\n%1");
//: %1 is the source folder as typed; the system's reason may follow on a line of its own.
inline constexpr Text kTargetNotFolder =
    TUMBLOT_TEXT("Run", "対象フォルダが見つからないか、フォルダではありません。\n%1");
//: %1 is what went wrong, as the system put it.
inline constexpr Text kUnexpectedError =
    TUMBLOT_TEXT("Run", "予期しないエラーが発生しました。\n%1");
inline constexpr Text kNamePrompt = TUMBLOT_TEXT("Run", "出力ファイル名:");
//: The title of the box that asks for the output file name.
inline constexpr Text kNameTitle = TUMBLOT_TEXT("Run", "出力ファイル名を入力してください。");
inline constexpr Text kCancelled = TUMBLOT_TEXT("Run", "出力はキャンセルされました｡");
//: The title of the boxes that inform without an error (a cancelled output, copies renamed).
inline constexpr Text kInformationTitle = TUMBLOT_TEXT("Run", "情報");
inline constexpr Text kOverwriteQuestion =
    TUMBLOT_TEXT("Run", "ファイルを上書きしてよろしいですか？");
//: The title of the overwrite question; %1 is the output file name.
inline constexpr Text kOverwriteTitle = TUMBLOT_TEXT("Run", "%1は既に存在します。");
//: %1 is the output file name as typed.
inline constexpr Text kNameSeparator =
    TUMBLOT_TEXT("Run", "出力ファイル名にフォルダの区切り文字は使えません。\n%1");
//: The shortcut maker's own messages follow, one a line.
inline constexpr Text kShortcutFailed =
    TUMBLOT_TEXT("Run", "ショートカットを作成できませんでした。");
//: After the first few messages of the shortcut maker; %1 is how many more it wrote.
inline constexpr Text kMoreMessages = TUMBLOT_TEXT("Run", "(ほか %1 件)");
//: When the shortcut maker failed without a message; %1 is its exit code.
inline constexpr Text kExitCode = TUMBLOT_TEXT("Run", "終了コード: %1");
//: %1 is the deepest level searched, %2 the folder below which it stopped.
inline constexpr Text kTooDeep = TUMBLOT_TEXT(
    "Run", "フォルダの階層が深すぎます。%1 階層より深いフォルダは検索できません。\n%2");
//: %1 is the largest number of files a draw handles, %2 the folder or pattern counted.
inline constexpr Text kTooManyFiles =
    TUMBLOT_TEXT("Run", "対象のファイルが多すぎます。扱えるのは %1 個までです。\n%2");
//: After a draw: %1 folders and %2 files could not be read; %3 is the first of them, and
//: the system's reason may follow on a line of its own.
inline constexpr Text kPassedOver = TUMBLOT_TEXT("Run",
                                                 "読み取れなかったため、フォルダ %1 個とファイル "
                                                 "%2 個を飛ばしました。\n最初に飛ばしたもの:\n%3");

//: After a draw whose source folder went away: %1 files had been delivered; %2 is the
//: source folder as typed.
inline constexpr Text kTargetGone = TUMBLOT_TEXT(
    "Run",
    "対象フォルダが見つからなくなったため、ファイル %1 個を出力したところで終了しました。\n%2");
//: After a draw: as kPassedOver, when some of the files could not be written to the
//: destination either (too large for it, a name it refuses).
inline constexpr Text kPassedOverUnwritable = TUMBLOT_TEXT(
    "Run",
    "読み取れなかったか、出力先に書けなかったため、フォルダ %1 個とファイル %2 個を飛ばしました。"
    "\n最初に飛ばしたもの:\n%3");
//: After a draw: %1 files were copied under names with "_" for the characters the
//: destination refuses; %2 is the first of them, %3 its copy.
inline constexpr Text kRenamedCopies = TUMBLOT_TEXT(
    "Run",
    "出力先で使えない文字を「_」に置き換えて、ファイル %1 個を別の名前でコピーしました。\n"
    "最初のもの:\n%2\n→ %3");

//: The reason a draw's path list could not be made: every one of its names is in use.
inline constexpr Text kAllPathListsHeld =
    TUMBLOT_TEXT("Run", "同時に出力中のウィンドウが多すぎます。");

// The settings file.
//: %1 is the folder that could not be made, %2 the system's reason.
inline constexpr Text kSettingsFolderNotMade =
    TUMBLOT_TEXT("Settings", "Setting.ini を保存するフォルダを作成できませんでした。\n%1\n%2");

// The error boxes: their title, and what failed, by platform operation
// (app/error_message.cpp); the path and the system's reason follow on lines of their own.
//: The title of every error box.
inline constexpr Text kErrorTitle = TUMBLOT_TEXT("Errors", "Ｅｒｒｏｒ");
inline constexpr Text kListFailed =
    TUMBLOT_TEXT("Errors", "フォルダの内容を読み取れませんでした。");
inline constexpr Text kReadAttributesFailed =
    TUMBLOT_TEXT("Errors", "ファイルの属性を読み取れませんでした。");
inline constexpr Text kReadLengthFailed =
    TUMBLOT_TEXT("Errors", "ファイルのサイズを読み取れませんでした。");
inline constexpr Text kCopyFailed = TUMBLOT_TEXT("Errors", "ファイルをコピーできませんでした。");
inline constexpr Text kCreateFailed = TUMBLOT_TEXT("Errors", "ファイルを作成できませんでした。");
inline constexpr Text kWriteFailed = TUMBLOT_TEXT("Errors", "ファイルに書き込めませんでした。");
inline constexpr Text kCloseFailed =
    TUMBLOT_TEXT("Errors", "ファイルの書き込みを完了できませんでした。");
inline constexpr Text kOpenFailed = TUMBLOT_TEXT("Errors", "ファイルを開けませんでした。");
inline constexpr Text kReadFailed = TUMBLOT_TEXT("Errors", "ファイルを読み取れませんでした。");
inline constexpr Text kRenameFailed =
    TUMBLOT_TEXT("Errors", "ファイルを置き換えられませんでした。");
inline constexpr Text kRemoveFailed = TUMBLOT_TEXT("Errors", "ファイルを削除できませんでした。");
inline constexpr Text kStartFailed = TUMBLOT_TEXT("Errors", "プログラムを起動できませんでした。");
inline constexpr Text kOperationFailed = TUMBLOT_TEXT("Errors", "ファイルの操作に失敗しました。");
//: The reason given for a line the system's narrow code page cannot hold (Windows).
inline constexpr Text kNotInCodePage =
    TUMBLOT_TEXT("Errors", "システムの文字コードで表せない文字を含んでいます。");

// The command line (--help and a refused argument).
inline constexpr Text kCommandDescription = TUMBLOT_TEXT(
    "CommandLine",
    "フォルダからファイルをランダムに選び、コピー・ショートカット・リスト・HTML で出力します。"
    "入力は Setting.ini に保存されます。");
inline constexpr Text kHelpOption = TUMBLOT_TEXT("CommandLine", "このヘルプを表示する。");
//: %1 is the refused arguments.
inline constexpr Text kArgumentsRefused =
    TUMBLOT_TEXT("CommandLine", "tumblot: 引数は指定できません: %1");

}  // namespace tumblot::texts
