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

// Heard by a screen reader as it speaks: the end of a stopped draw, and the error box's
// title as a word (the title shown is spelt out letter by letter).
//: Heard when the user stops a draw (Esc); %1 is the number of files delivered.
inline constexpr Text kStoppedAnnouncement = TUMBLOT_TEXT("Accessible", "出力中止 %1 ファイル");
//: The error box's title as heard.
inline constexpr Text kErrorTitleName = TUMBLOT_TEXT("Accessible", "エラー");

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

// A settings save that kept some stored values (Windows: a value beyond the ANSI code page).
//: The field of the settings file's line 7, the unit of the limit, as a box names it.
inline constexpr Text kLimitUnitField = TUMBLOT_TEXT("Settings", "上限値の単位");
//: The field of the settings file's line 10, the name of the HTML page, as a box names it.
inline constexpr Text kHtmlNameField = TUMBLOT_TEXT("Settings", "HTML ファイル名");
//: The field of the settings file's line 11, the name of the list file, as a box names it.
inline constexpr Text kListNameField = TUMBLOT_TEXT("Settings", "リストファイル名");
//: Between two field names in a box.
inline constexpr Text kFieldSeparator = TUMBLOT_TEXT("Settings", "、");
//: %1 is the fields (by their labels), %2 the settings file, %3 the reason.
inline constexpr Text kSettingsLinesKept = TUMBLOT_TEXT(
    "Settings", "次の項目は保存できなかったため、前に保存した値のままにしました: %1\n%2\n%3");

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

// The options: the menu entry, the options dialog, the run's notes on them, Options.ini.
inline constexpr Text kOptionsMenu = TUMBLOT_TEXT("Options", "オプション(&O)...");
inline constexpr Text kOptionsTitle = TUMBLOT_TEXT("Options", "オプション");
inline constexpr Text kOptionsDrawGroup = TUMBLOT_TEXT("Options", "選び方");
inline constexpr Text kNoRepeatCheck =
    TUMBLOT_TEXT("Options", "全部選ぶまで同じファイルを選ばない(&R)");
//: %1 files of the target folder drawn so far, of %2 candidates.
inline constexpr Text kDrawnSoFar = TUMBLOT_TEXT("Options", "これまでに選んだファイル: %1 / %2");
inline constexpr Text kForgetButton = TUMBLOT_TEXT("Options", "このフォルダの履歴を消す(&F)");
inline constexpr Text kEachFileOption = TUMBLOT_TEXT("Options", "ファイルごとに同じ確率(&E)");
inline constexpr Text kEachFolderOption = TUMBLOT_TEXT("Options", "フォルダごとに同じ確率(&D)");
inline constexpr Text kFixedSeedCheck = TUMBLOT_TEXT("Options", "乱数の種を固定する(&S)");
inline constexpr Text kSeedBoxName = TUMBLOT_TEXT("Options", "乱数の種");
//: %1 is the seed the last draw of this session took, fixed or from the clock.
inline constexpr Text kLastSeed = TUMBLOT_TEXT("Options", "前回の抽選の乱数の種: %1");
inline constexpr Text kNoLastSeed = TUMBLOT_TEXT("Options", "前回の抽選の乱数の種: なし");
//: Fixes the seed of the last draw, so that the next draws repeat it.
inline constexpr Text kRepeatLastDraw = TUMBLOT_TEXT("Options", "前回の抽選を繰り返す(&R)");
inline constexpr Text kDryRunCheck = TUMBLOT_TEXT("Options", "出力せずに選ぶだけ(&Y)");
inline constexpr Text kOptionsFilesGroup = TUMBLOT_TEXT("Options", "対象");
inline constexpr Text kMorePatternsLabel = TUMBLOT_TEXT("Options", "他のファイル名(&P):");
inline constexpr Text kMusicSet = TUMBLOT_TEXT("Options", "音楽(&M)");
inline constexpr Text kPicturesSet = TUMBLOT_TEXT("Options", "画像(&I)");
inline constexpr Text kVideosSet = TUMBLOT_TEXT("Options", "動画(&V)");
inline constexpr Text kExclusionsLabel = TUMBLOT_TEXT("Options", "除外する名前(&X):");
inline constexpr Text kJunkCheck =
    TUMBLOT_TEXT("Options", "よくある不要なフォルダとファイルを除外(&J)");
//: Below the pattern boxes: several patterns are separated by semicolons.
inline constexpr Text kPatternsHint = TUMBLOT_TEXT("Options", "複数はセミコロン(;)で区切ります。");
inline constexpr Text kOptionsOutputGroup = TUMBLOT_TEXT("Options", "出力");
inline constexpr Text kNumberCopiesCheck =
    TUMBLOT_TEXT("Options", "コピーに選んだ順の番号を付ける(&N)");
inline constexpr Text kFilesPerFolderLabel =
    TUMBLOT_TEXT("Options", "1フォルダのファイル数 (0は無制限)(&L):");
inline constexpr Text kFillCheck = TUMBLOT_TEXT("Options", "出力先の空き容量まで詰める(&U)");
inline constexpr Text kReserveLabel = TUMBLOT_TEXT("Options", "残す容量 (MB)(&Z):");
inline constexpr Text kPassOverCheck =
    TUMBLOT_TEXT("Options", "入らないファイルは飛ばして続ける(&G)");
inline constexpr Text kCopyPlaylistCheck =
    TUMBLOT_TEXT("Options", "コピーのプレイリスト(M3U8)を作る(&K)");
inline constexpr Text kListFormatLabel = TUMBLOT_TEXT("Options", "リストの形式(&T):");
inline constexpr Text kPathsFormat = TUMBLOT_TEXT("Options", "パスの一覧");
inline constexpr Text kPlaylistAbsoluteFormat = TUMBLOT_TEXT("Options", "M3U8 (絶対パス)");
inline constexpr Text kPlaylistRelativeFormat = TUMBLOT_TEXT("Options", "M3U8 (相対パス)");
inline constexpr Text kOptionsOk = TUMBLOT_TEXT("Options", "OK");
inline constexpr Text kOptionsCancel = TUMBLOT_TEXT("Options", "キャンセル");
//: %1 is the seed typed.
inline constexpr Text kSeedInvalid = TUMBLOT_TEXT(
    "Options", "乱数の種は 0 から 18446744073709551615 までの整数で指定してください: %1");
//: %1 is the pattern typed.
inline constexpr Text kOptionPatternSeparator =
    TUMBLOT_TEXT("Options", "名前のパターンにフォルダの区切りは使えません: %1");
//: %1 is the history file of the target folder.
inline constexpr Text kHistoryDamaged =
    TUMBLOT_TEXT("Options", "選んだファイルの履歴が壊れていたため、初めからやり直しました。\n%1");
inline constexpr Text kNewRoundBegan = TUMBLOT_TEXT(
    "Options", "対象フォルダのファイルをすべて選び終えたため、初めから選び直しました。");
//: %1 is the number of files passed over.
inline constexpr Text kFilesDidNotFit =
    TUMBLOT_TEXT("Options", "入らなかったため飛ばしたファイル: %1 個");
//: %1 is the options file, %2 its damaged lines.
inline constexpr Text kOptionsFileDamaged = TUMBLOT_TEXT(
    "Options", "オプションのファイルに読めない行があったため、既定値を使います。\n%1\n%2");

// The command line (--help and a refused argument).
inline constexpr Text kCommandDescription = TUMBLOT_TEXT(
    "CommandLine",
    "フォルダからファイルをランダムに選び、コピー・ショートカット・リスト・HTML で出力します。"
    "入力は Setting.ini に保存されます。");
inline constexpr Text kHelpOption = TUMBLOT_TEXT("CommandLine", "このヘルプを表示する。");
//: %1 is the refused arguments.
inline constexpr Text kArgumentsRefused =
    TUMBLOT_TEXT("CommandLine", "tumblot: 引数は指定できません: %1");

// Damaged input, outputs that could not be finished and the end on a termination request.
//: The reason given for a path that holds a NUL byte (a damaged settings line, a pasted
//: text), which no file can be named by.
inline constexpr Text kNulInPath =
    TUMBLOT_TEXT("Faults", "パスにファイル名に使えない文字 (NUL) が含まれています。");
//: %1 is the dropped path, its NUL shown as ␀.
inline constexpr Text kNulInDroppedName = TUMBLOT_TEXT(
    "Faults", "ドロップされた名前にファイル名に使えない文字 (NUL) が含まれています。\n%1");
//: %1 is the typed output file name, its NUL shown as ␀.
inline constexpr Text kNulInOutputName =
    TUMBLOT_TEXT("Faults", "出力ファイル名にファイル名に使えない文字 (NUL) が含まれています。\n%1");

// A draw from the command line, without the window: its usage, options, errors and lines.
//: %1 is the number of files a dry run would deliver, %2 their total in megabytes, %3 in bytes.
inline constexpr Text kDryRunTotal =
    TUMBLOT_TEXT("CommandLine", "%1 個のファイル、合計 %2 MB（%3 バイト）");
inline constexpr Text kCliUsage =
    TUMBLOT_TEXT("CommandLine", "使い方: tumblot [オプション]... 対象フォルダ [出力先]");
inline constexpr Text kCliDescription =
    TUMBLOT_TEXT("CommandLine",
                 "フォルダからファイルをランダムに選び、コピー・ショートカット・リスト・HTML・"
                 "プレイリストで出力します。リストは出力先がなければ標準出力に書きます。"
                 "引数がなければウィンドウを開きます。");
inline constexpr Text kCliOptionsHeading = TUMBLOT_TEXT("CommandLine", "オプション:");
inline constexpr Text kCliExitHeading = TUMBLOT_TEXT(
    "CommandLine",
    "終了ステータス: 0 指定どおり、1 指定より少ない、2 使い方の誤り、3 ファイル操作の失敗、"
    "130 中断。");
inline constexpr Text kCliCountOption =
    TUMBLOT_TEXT("CommandLine", "N 個のファイルで止める（既定 10）");
inline constexpr Text kCliSizeOption =
    TUMBLOT_TEXT("CommandLine", "合計 MB メガバイトで止める（-n とは併用できない）");
inline constexpr Text kCliMethodOption = TUMBLOT_TEXT(
    "CommandLine",
    "出力方法: copy、shortcut、list（既定）、html、html-relative、m3u8、m3u8-relative");
inline constexpr Text kCliRecursiveOption =
    TUMBLOT_TEXT("CommandLine", "対象フォルダ以下のツリー全体から選ぶ");
inline constexpr Text kCliPatternOption = TUMBLOT_TEXT(
    "CommandLine",
    "ファイル名のパターン（* と ?、大文字小文字は区別しない）。繰り返すとどれかに合うファイル。"
    "既定 *");
inline constexpr Text kCliExcludeOption =
    TUMBLOT_TEXT("CommandLine",
                 "この名前のフォルダに入らず、この名前のファイルを選ばない（どの深さでも）。"
                 "繰り返し可");
inline constexpr Text kCliOutputOption =
    TUMBLOT_TEXT("CommandLine", "書き出すリスト・ページ・プレイリスト（- は標準出力）");
inline constexpr Text kCliPrint0Option = TUMBLOT_TEXT(
    "CommandLine", "標準出力のパスを改行でなく NUL で終える（改行を含む名前も候補になる）");
inline constexpr Text kCliSeedOption =
    TUMBLOT_TEXT("CommandLine", "乱数の種（同じ種で同じツリーからは同じファイルが選ばれる）");
inline constexpr Text kCliDryRunOption = TUMBLOT_TEXT(
    "CommandLine",
    "何も出力せず、出力されるファイルのパスを選ばれた順に表示する（容量指定ではその合計も）");
inline constexpr Text kCliNoRepeatOption =
    TUMBLOT_TEXT("CommandLine", "すべてを選び終えるまで、以前の実行で選んだファイルを選ばない");
inline constexpr Text kCliForgetOption =
    TUMBLOT_TEXT("CommandLine", "対象フォルダの選択の履歴を忘れる");
inline constexpr Text kCliPerFolderOption =
    TUMBLOT_TEXT("CommandLine", "どのフォルダも同じ確率で選ぶ");
inline constexpr Text kCliNumberOption =
    TUMBLOT_TEXT("CommandLine", "コピーの名前の先頭に選んだ順の番号を付ける");
inline constexpr Text kCliFillOption =
    TUMBLOT_TEXT("CommandLine", "出力先の空き容量いっぱいまでコピーする");
inline constexpr Text kCliReserveOption =
    TUMBLOT_TEXT("CommandLine", "--fill で空けておくメガバイト数");
inline constexpr Text kCliQuietOption = TUMBLOT_TEXT("CommandLine", "警告を表示しない");
inline constexpr Text kCliVerboseOption =
    TUMBLOT_TEXT("CommandLine", "乱数の種、候補の数と合計を標準エラーに表示する");
inline constexpr Text kCliVersionOption = TUMBLOT_TEXT("CommandLine", "バージョンを表示する");
//: %1 is the option, %2 the value given.
inline constexpr Text kCliNotANumber = TUMBLOT_TEXT("CommandLine", "%1 の値が数ではありません: %2");
//: %1 is the option, %2 the largest value it takes, %3 the value given.
inline constexpr Text kCliOutOfRange =
    TUMBLOT_TEXT("CommandLine", "%1 の値は 0 から %2 までです: %3");
inline constexpr Text kCliCountAndSize =
    TUMBLOT_TEXT("CommandLine", "-n と -s は一緒には指定できません。");
//: %1 is the method as given.
inline constexpr Text kCliUnknownMethod = TUMBLOT_TEXT("CommandLine", "出力方法が分かりません: %1");
//: %1 is the method.
inline constexpr Text kCliNeedsDestination =
    TUMBLOT_TEXT("CommandLine", "%1 には出力先のフォルダが必要です。");
inline constexpr Text kCliNoSource =
    TUMBLOT_TEXT("CommandLine", "対象フォルダが指定されていません。");
//: %1 is the arguments left over.
inline constexpr Text kCliTooManyArguments = TUMBLOT_TEXT("CommandLine", "引数が多すぎます: %1");
//: %1 is the output file as given.
inline constexpr Text kCliOutputAndDestination =
    TUMBLOT_TEXT("CommandLine", "-o と出力先は一緒には指定できません: %1");
inline constexpr Text kCliTryHelp =
    TUMBLOT_TEXT("CommandLine", "詳しくは tumblot --help を参照してください。");
//: %1 is the seed.
inline constexpr Text kCliSeedUsed = TUMBLOT_TEXT("CommandLine", "乱数の種: %1");
//: %1 is the number of files delivered, %2 the number of candidates.
inline constexpr Text kCliDelivered =
    TUMBLOT_TEXT("CommandLine", "候補 %2 個から %1 個のファイルを出力しました。");
//: The progress line: %1 files delivered, %2 the limit, %3 files a second.
inline constexpr Text kCliProgressFiles =
    TUMBLOT_TEXT("CommandLine", "%1/%2 ファイル  %3 ファイル/秒");
//: The progress line: %1 megabytes delivered, %2 the limit, %3 megabytes a second.
inline constexpr Text kCliProgressMegabytes = TUMBLOT_TEXT("CommandLine", "%1/%2 MB  %3 MB/秒");
//: After the progress of a copy: %1 is the time left in seconds.
inline constexpr Text kCliTimeLeft = TUMBLOT_TEXT("CommandLine", "  残り %1 秒");

}  // namespace tumblot::texts
