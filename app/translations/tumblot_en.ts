<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutForm</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>About %1</translation>
    </message>
    <message>
        <source> Version: %1.%2</source>
        <extracomment>%1 and %2 are the major and minor version numbers; the line keeps its leading blank.</extracomment>
        <translation> Version %1.%2</translation>
    </message>
    <message>
        <source>ファイルランダム抽出ソフトウェア</source>
        <translation>Random file picker</translation>
    </message>
    <message>
        <source>© 2026 開発チーム</source>
        <translation>© 2026 The authors</translation>
    </message>
    <message>
        <source>警告: 本ソフトウェアの全部または一部を作者の許可なく複製・配布することは、著作権の侵害となる場合があります。</source>
        <translation>Warning: copying or distributing all or part of this software without the author&apos;s permission may infringe copyright.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑ情報(&amp;S)...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>System Information is not available on this computer.</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <source>対象フォルダ名を参照</source>
        <translation>Browse for the source folder</translation>
    </message>
    <message>
        <source>出力先フォルダ名を参照</source>
        <translation>Browse for the destination folder</translation>
    </message>
    <message>
        <source>上限値</source>
        <extracomment>The box of the limit&apos;s value.</extracomment>
        <translation>Limit</translation>
    </message>
    <message>
        <source>上限値の増減</source>
        <extracomment>The up and down arrows beside the limit&apos;s value.</extracomment>
        <translation>Raise or lower the limit</translation>
    </message>
    <message>
        <source>ランダムセレクト開始</source>
        <translation>Pick files at random</translation>
    </message>
    <message>
        <source>単位: MB</source>
        <extracomment>The description of the limit&apos;s box when the limit is a total size.</extracomment>
        <translation>In megabytes</translation>
    </message>
    <message>
        <source>単位: ファイル数</source>
        <extracomment>The description of the limit&apos;s box when the limit is a number of files.</extracomment>
        <translation>Number of files</translation>
    </message>
    <message>
        <source>出力中 %1%</source>
        <extracomment>Heard during a draw; %1 is the whole percentage of the limit reached.</extracomment>
        <translation>%1% done</translation>
    </message>
    <message>
        <source>出力完了 %1 ファイル</source>
        <extracomment>Heard when a draw ends; %1 is the number of files delivered.</extracomment>
        <translation>Finished. Files delivered: %1</translation>
    </message>
    <message>
        <source>選択したフォルダ</source>
        <extracomment>The folder chooser&apos;s box of the folder chosen.</extracomment>
        <translation>Selected folder</translation>
    </message>
    <message>
        <source>フォルダ一覧</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <extracomment>The heading of the folder chooser&apos;s list of folders.</extracomment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Tumblot のアイコン</source>
        <translation>Tumblot icon</translation>
    </message>
    <message>
        <source>作者の印</source>
        <extracomment>The small picture at the end of the About box&apos;s notice of authorship.</extracomment>
        <translation>Author&apos;s seal</translation>
    </message>
    <message>
        <source>出力中止 %1 ファイル</source>
        <extracomment>Heard when the user stops a draw (Esc); %1 is the number of files delivered.</extracomment>
        <translation>Stopped. Files delivered: %1</translation>
    </message>
    <message>
        <source>エラー</source>
        <extracomment>The error box&apos;s title as heard.</extracomment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>フォルダからファイルをランダムに選び、コピー・ショートカット・リスト・HTML で出力します。入力は Setting.ini に保存されます。</source>
        <translation>Picks files at random from a folder and delivers them as copies, links, a list or an HTML page. The settings are kept in Setting.ini.</translation>
    </message>
    <message>
        <source>このヘルプを表示する。</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>tumblot: 引数は指定できません: %1</source>
        <extracomment>%1 is the refused arguments.</extracomment>
        <translation>tumblot: unexpected arguments: %1</translation>
    </message>
    <message>
        <source>%1 個のファイル、合計 %2 MB（%3 バイト）</source>
        <extracomment>%1 is the number of files a dry run would deliver, %2 their total in megabytes, %3 in bytes.</extracomment>
        <translation>%1 files, %2 MB in all (%3 bytes)</translation>
    </message>
    <message>
        <source>使い方: tumblot [オプション]... 対象フォルダ [出力先]</source>
        <translation>Usage: tumblot [OPTION]... SOURCE [DEST]</translation>
    </message>
    <message>
        <source>フォルダからファイルをランダムに選び、コピー・ショートカット・リスト・HTML・プレイリストで出力します。リストは出力先がなければ標準出力に書きます。引数がなければウィンドウを開きます。</source>
        <translation>Draws files at random from the folder SOURCE and copies them into DEST, makes shortcuts to them, or lists them as paths, an HTML page or a playlist. A list without DEST goes to standard output. Without arguments the window opens.</translation>
    </message>
    <message>
        <source>オプション:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>終了ステータス: 0 指定どおり、1 指定より少ない、2 使い方の誤り、3 ファイル操作の失敗、130 中断。</source>
        <translation>Exit status: 0 as asked, 1 fewer than asked, 2 usage error, 3 a file operation failed, 130 interrupted.</translation>
    </message>
    <message>
        <source>N 個のファイルで止める（既定 10）</source>
        <translation>stop at N files (default 10)</translation>
    </message>
    <message>
        <source>合計 MB メガバイトで止める（-n とは併用できない）</source>
        <translation>stop at a total of MB megabytes (not with -n)</translation>
    </message>
    <message>
        <source>出力方法: copy、shortcut、list（既定）、html、html-relative、m3u8、m3u8-relative</source>
        <translation>the output method: copy, shortcut, list (default), html, html-relative, m3u8, m3u8-relative</translation>
    </message>
    <message>
        <source>対象フォルダ以下のツリー全体から選ぶ</source>
        <translation>draw from the whole tree below SOURCE</translation>
    </message>
    <message>
        <source>ファイル名のパターン（* と ?、大文字小文字は区別しない）。繰り返すとどれかに合うファイル。既定 *</source>
        <translation>a file name pattern (* and ?, case ignored); repeatable, a file matching any is a candidate; default *</translation>
    </message>
    <message>
        <source>この名前のフォルダに入らず、この名前のファイルを選ばない（どの深さでも）。繰り返し可</source>
        <translation>never enter a folder and never take a file of this name, at any depth; repeatable</translation>
    </message>
    <message>
        <source>書き出すリスト・ページ・プレイリスト（- は標準出力）</source>
        <translation>the list, page or playlist to write (- for standard output)</translation>
    </message>
    <message>
        <source>標準出力のパスを改行でなく NUL で終える（改行を含む名前も候補になる）</source>
        <translation>end paths on standard output with NUL, not a line feed (names holding line breaks are candidates then)</translation>
    </message>
    <message>
        <source>乱数の種（同じ種で同じツリーからは同じファイルが選ばれる）</source>
        <translation>the random seed: the same seed on the same tree gives the same draw</translation>
    </message>
    <message>
        <source>何も出力せず、出力されるファイルのパスを選ばれた順に表示する（容量指定ではその合計も）</source>
        <translation>print the paths that would be delivered, in draw order (with -s their total), and deliver nothing</translation>
    </message>
    <message>
        <source>すべてを選び終えるまで、以前の実行で選んだファイルを選ばない</source>
        <translation>no file drawn by an earlier run until every file has been drawn</translation>
    </message>
    <message>
        <source>対象フォルダの選択の履歴を忘れる</source>
        <translation>forget the draw history of SOURCE</translation>
    </message>
    <message>
        <source>どのフォルダも同じ確率で選ぶ</source>
        <translation>every folder the same chance</translation>
    </message>
    <message>
        <source>コピーの名前の先頭に選んだ順の番号を付ける</source>
        <translation>name the copies with their draw number first</translation>
    </message>
    <message>
        <source>出力先の空き容量いっぱいまでコピーする</source>
        <translation>copy until the destination is full</translation>
    </message>
    <message>
        <source>--fill で空けておくメガバイト数</source>
        <translation>the megabytes --fill leaves free</translation>
    </message>
    <message>
        <source>警告を表示しない</source>
        <translation>show no warnings</translation>
    </message>
    <message>
        <source>乱数の種、候補の数と合計を標準エラーに表示する</source>
        <translation>the seed, the candidate count and the totals on standard error</translation>
    </message>
    <message>
        <source>バージョンを表示する</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>%1 の値が数ではありません: %2</source>
        <extracomment>%1 is the option, %2 the value given.</extracomment>
        <translation>the value of %1 is not a number: %2</translation>
    </message>
    <message>
        <source>-n と -s は一緒には指定できません。</source>
        <translation>-n and -s cannot be given together.</translation>
    </message>
    <message>
        <source>出力方法が分かりません: %1</source>
        <extracomment>%1 is the method as given.</extracomment>
        <translation>unknown output method: %1</translation>
    </message>
    <message>
        <source>%1 には出力先のフォルダが必要です。</source>
        <extracomment>%1 is the method.</extracomment>
        <translation>%1 needs a destination folder.</translation>
    </message>
    <message>
        <source>対象フォルダが指定されていません。</source>
        <translation>no source folder given.</translation>
    </message>
    <message>
        <source>引数が多すぎます: %1</source>
        <extracomment>%1 is the arguments left over.</extracomment>
        <translation>too many arguments: %1</translation>
    </message>
    <message>
        <source>-o と出力先は一緒には指定できません: %1</source>
        <extracomment>%1 is the output file as given.</extracomment>
        <translation>-o and a destination cannot be given together: %1</translation>
    </message>
    <message>
        <source>詳しくは tumblot --help を参照してください。</source>
        <translation>Try tumblot --help for more.</translation>
    </message>
    <message>
        <source>乱数の種: %1</source>
        <extracomment>%1 is the seed.</extracomment>
        <translation>seed: %1</translation>
    </message>
    <message>
        <source>候補 %2 個から %1 個のファイルを出力しました。</source>
        <extracomment>%1 is the number of files delivered, %2 the number of candidates.</extracomment>
        <translation>%1 files delivered of %2 candidates.</translation>
    </message>
    <message>
        <source>%1/%2 ファイル  %3 ファイル/秒</source>
        <extracomment>The progress line: %1 files delivered, %2 the limit, %3 files a second.</extracomment>
        <translation>%1/%2 files  %3 files/s</translation>
    </message>
    <message>
        <source>%1/%2 MB  %3 MB/秒</source>
        <extracomment>The progress line: %1 megabytes delivered, %2 the limit, %3 megabytes a second.</extracomment>
        <translation>%1/%2 MB  %3 MB/s</translation>
    </message>
    <message>
        <source>  残り %1 秒</source>
        <extracomment>After the progress of a copy: %1 is the time left in seconds.</extracomment>
        <translation>  %1 s left</translation>
    </message>
    <message>
        <source>%1 の値は 0 から %2 までです: %3</source>
        <extracomment>%1 is the option, %2 the largest value it takes, %3 the value given.</extracomment>
        <translation>the value of %1 goes from 0 to %2: %3</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Ｅｒｒｏｒ</source>
        <extracomment>The title of every error box.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>フォルダの内容を読み取れませんでした。</source>
        <translation>Could not read the contents of the folder.</translation>
    </message>
    <message>
        <source>ファイルの属性を読み取れませんでした。</source>
        <translation>Could not read the attributes of the file.</translation>
    </message>
    <message>
        <source>ファイルのサイズを読み取れませんでした。</source>
        <translation>Could not read the size of the file.</translation>
    </message>
    <message>
        <source>ファイルをコピーできませんでした。</source>
        <translation>Could not copy the file.</translation>
    </message>
    <message>
        <source>ファイルを作成できませんでした。</source>
        <translation>Could not create the file.</translation>
    </message>
    <message>
        <source>ファイルに書き込めませんでした。</source>
        <translation>Could not write to the file.</translation>
    </message>
    <message>
        <source>ファイルの書き込みを完了できませんでした。</source>
        <translation>Could not finish writing the file.</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした。</source>
        <translation>Could not open the file.</translation>
    </message>
    <message>
        <source>ファイルを読み取れませんでした。</source>
        <translation>Could not read the file.</translation>
    </message>
    <message>
        <source>ファイルを置き換えられませんでした。</source>
        <translation>Could not replace the file.</translation>
    </message>
    <message>
        <source>ファイルを削除できませんでした。</source>
        <translation>Could not delete the file.</translation>
    </message>
    <message>
        <source>プログラムを起動できませんでした。</source>
        <translation>Could not start the program.</translation>
    </message>
    <message>
        <source>ファイルの操作に失敗しました。</source>
        <translation>A file operation failed.</translation>
    </message>
    <message>
        <source>システムの文字コードで表せない文字を含んでいます。</source>
        <extracomment>The reason given for a line the system&apos;s narrow code page cannot hold (Windows).</extracomment>
        <translation>It contains characters that the system&apos;s code page cannot represent.</translation>
    </message>
</context>
<context>
    <name>Faults</name>
    <message>
        <source>パスにファイル名に使えない文字 (NUL) が含まれています。</source>
        <extracomment>The reason given for a path that holds a NUL byte (a damaged settings line, a pasted text), which no file can be named by.</extracomment>
        <translation>The path holds a character no file name can hold (NUL).</translation>
    </message>
    <message>
        <source>ドロップされた名前にファイル名に使えない文字 (NUL) が含まれています。
%1</source>
        <extracomment>%1 is the dropped path, its NUL shown as ␀.</extracomment>
        <translation>The dropped name holds a character no file name can hold (NUL).
%1</translation>
    </message>
    <message>
        <source>出力ファイル名にファイル名に使えない文字 (NUL) が含まれています。
%1</source>
        <extracomment>%1 is the typed output file name, its NUL shown as ␀.</extracomment>
        <translation>The output file name holds a character no file name can hold (NUL).
%1</translation>
    </message>
</context>
<context>
    <name>FolderSelect</name>
    <message>
        <source>フォルダの選択</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Mainform</name>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>対象フォルダ名</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>対象ファイル名</source>
        <translation>File pattern</translation>
    </message>
    <message>
        <source>出力先フォルダ名</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>出力方法</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>参照...</source>
        <extracomment>The two browse buttons, each beside its folder box.</extracomment>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>ｼｮｰﾄｶｯﾄ</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>リスト</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Html(絶対)</source>
        <extracomment>An HTML page of links with absolute targets.</extracomment>
        <translation>Absolute HTML</translation>
    </message>
    <message>
        <source>Html(相対)</source>
        <extracomment>An HTML page of links with targets relative to the destination folder.</extracomment>
        <translation>Relative HTML</translation>
    </message>
    <message>
        <source>設定</source>
        <extracomment>The frame around the limit of a draw.</extracomment>
        <translation>Stop after</translation>
    </message>
    <message>
        <source>指定ファイル数まで</source>
        <translation>A number of files</translation>
    </message>
    <message>
        <source>指定の容量まで</source>
        <translation>A total size</translation>
    </message>
    <message>
        <source>サブフォルダも検索</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The unit beside the limit before the unit is first changed.</extracomment>
        <translation>files</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The unit beside the limit once the file count is chosen.</extracomment>
        <translation>files</translation>
    </message>
    <message>
        <source>MB</source>
        <extracomment>The unit beside the limit once the total size is chosen (megabytes).</extracomment>
        <translation>MB</translation>
    </message>
    <message>
        <source>ランダムセレクト開始♪</source>
        <extracomment>The start button.</extracomment>
        <translation>Pick files at random♪</translation>
    </message>
    <message>
        <source>出力中...</source>
        <extracomment>The start button while a draw prepares its output and counts the files.</extracomment>
        <translation>Working...</translation>
    </message>
    <message>
        <source>出力中...%1%完了</source>
        <extracomment>The start button during a draw; %1 is the whole percentage of the limit reached.</extracomment>
        <translation>Working... %1% done</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>オプション(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>選び方</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>全部選ぶまで同じファイルを選ばない(&amp;R)</source>
        <translation>No &amp;repeats across runs</translation>
    </message>
    <message>
        <source>これまでに選んだファイル: %1 / %2</source>
        <extracomment>%1 files of the target folder drawn so far, of %2 candidates.</extracomment>
        <translation>Drawn so far: %1 of %2</translation>
    </message>
    <message>
        <source>このフォルダの履歴を消す(&amp;F)</source>
        <translation>&amp;Forget this folder</translation>
    </message>
    <message>
        <source>ファイルごとに同じ確率(&amp;E)</source>
        <translation>&amp;Each file the same chance</translation>
    </message>
    <message>
        <source>フォルダごとに同じ確率(&amp;D)</source>
        <translation>Each fol&amp;der the same chance</translation>
    </message>
    <message>
        <source>乱数の種を固定する(&amp;S)</source>
        <translation>Fixed &amp;seed</translation>
    </message>
    <message>
        <source>前回の抽選の乱数の種: %1</source>
        <extracomment>%1 is the seed the last draw of this session took, fixed or from the clock.</extracomment>
        <translation>Seed of the last draw: %1</translation>
    </message>
    <message>
        <source>前回の抽選の乱数の種: なし</source>
        <translation>Seed of the last draw: none</translation>
    </message>
    <message>
        <source>前回の抽選を繰り返す(&amp;R)</source>
        <extracomment>Fixes the seed of the last draw, so that the next draws repeat it.</extracomment>
        <translation>&amp;Repeat the last draw</translation>
    </message>
    <message>
        <source>乱数の種</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>出力せずに選ぶだけ(&amp;Y)</source>
        <translation>Dr&amp;y run: deliver nothing</translation>
    </message>
    <message>
        <source>対象</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>他のファイル名(&amp;P):</source>
        <translation>More &amp;patterns:</translation>
    </message>
    <message>
        <source>音楽(&amp;M)</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>画像(&amp;I)</source>
        <translation>P&amp;ictures</translation>
    </message>
    <message>
        <source>動画(&amp;V)</source>
        <translation>&amp;Videos</translation>
    </message>
    <message>
        <source>除外する名前(&amp;X):</source>
        <translation>E&amp;xclude:</translation>
    </message>
    <message>
        <source>よくある不要なフォルダとファイルを除外(&amp;J)</source>
        <translation>Exclude the usual &amp;junk</translation>
    </message>
    <message>
        <source>複数はセミコロン(;)で区切ります。</source>
        <extracomment>Below the pattern boxes: several patterns are separated by semicolons.</extracomment>
        <translation>Separate several with semicolons (;).</translation>
    </message>
    <message>
        <source>出力</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>コピーに選んだ順の番号を付ける(&amp;N)</source>
        <translation>&amp;Number the copies in draw order</translation>
    </message>
    <message>
        <source>1フォルダのファイル数 (0は無制限)(&amp;L):</source>
        <translation>Fi&amp;les per folder (0: no limit):</translation>
    </message>
    <message>
        <source>出力先の空き容量まで詰める(&amp;U)</source>
        <translation>Fill t&amp;he destination&apos;s free space</translation>
    </message>
    <message>
        <source>残す容量 (MB)(&amp;Z):</source>
        <translation>Reserve (M&amp;B):</translation>
    </message>
    <message>
        <source>入らないファイルは飛ばして続ける(&amp;G)</source>
        <translation>&amp;Go on with other files when one does not fit</translation>
    </message>
    <message>
        <source>コピーのプレイリスト(M3U8)を作る(&amp;K)</source>
        <translation>&amp;Write a playlist of the copies (M3U8)</translation>
    </message>
    <message>
        <source>リストの形式(&amp;T):</source>
        <translation>List forma&amp;t:</translation>
    </message>
    <message>
        <source>パスの一覧</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>M3U8 (絶対パス)</source>
        <translation>M3U8 (absolute)</translation>
    </message>
    <message>
        <source>M3U8 (相対パス)</source>
        <translation>M3U8 (relative)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>乱数の種は 0 から 18446744073709551615 までの整数で指定してください: %1</source>
        <extracomment>%1 is the seed typed.</extracomment>
        <translation>The seed must be a whole number from 0 to 18446744073709551615: %1</translation>
    </message>
    <message>
        <source>名前のパターンにフォルダの区切りは使えません: %1</source>
        <extracomment>%1 is the pattern typed.</extracomment>
        <translation>A name pattern cannot hold a folder separator: %1</translation>
    </message>
    <message>
        <source>選んだファイルの履歴が壊れていたため、初めからやり直しました。
%1</source>
        <extracomment>%1 is the history file of the target folder.</extracomment>
        <translation>The history of drawn files was damaged and has been started afresh.
%1</translation>
    </message>
    <message>
        <source>対象フォルダのファイルをすべて選び終えたため、初めから選び直しました。</source>
        <translation>Every file of the source folder had been drawn: a new round has begun.</translation>
    </message>
    <message>
        <source>入らなかったため飛ばしたファイル: %1 個</source>
        <extracomment>%1 is the number of files passed over.</extracomment>
        <translation>Files passed over because they did not fit: %1</translation>
    </message>
    <message>
        <source>オプションのファイルに読めない行があったため、既定値を使います。
%1
%2</source>
        <extracomment>%1 is the options file, %2 its damaged lines.</extracomment>
        <translation>Lines of the options file could not be read; their defaults are used.
%1
%2</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>Html(相対)では対象フォルダと出力先のドライブが同一でなくてはなりません。</source>
        <translation>&quot;HTML, relative&quot; needsquot;Relative HTML&quot;HTML, relative&quot; needsquot; needs the source folder and the destination folder on the same drive.</translation>
    </message>
    <message>
        <source>対象フォルダあるいは出力先のフォルダが入力されていません。</source>
        <translation>Enter both the source folder and the destination folder.</translation>
    </message>
    <message>
        <source>ファイル数が範囲外です。-32768 から 32767 までの数を入力してください。</source>
        <translation>The number of files is out of range. Enter a number no greater than 32767.</translation>
    </message>
    <message>
        <source>対象ファイル名にフォルダの区切り文字は使えません。
%1</source>
        <extracomment>%1 is the file name pattern as typed.</extracomment>
        <translation>The file pattern cannot contain a folder separator.
%1</translation>
    </message>
    <message>
        <source>対象フォルダが見つからないか、フォルダではありません。
%1</source>
        <extracomment>%1 is the source folder as typed; the system&apos;s reason may follow on a line of its own.</extracomment>
        <translation>The source folder does not exist or is not a folder.
%1</translation>
    </message>
    <message>
        <source>予期しないエラーが発生しました。
%1</source>
        <extracomment>%1 is what went wrong, as the system put it.</extracomment>
        <translation>An unexpected error occurred.
%1</translation>
    </message>
    <message>
        <source>出力ファイル名:</source>
        <translation>Output file name:</translation>
    </message>
    <message>
        <source>出力ファイル名を入力してください。</source>
        <extracomment>The title of the box that asks for the output file name.</extracomment>
        <translation>Name the output file</translation>
    </message>
    <message>
        <source>出力はキャンセルされました｡</source>
        <translation>Cancelled: nothing was delivered.</translation>
    </message>
    <message>
        <source>情報</source>
        <extracomment>The title of the boxes that inform without an error (a cancelled output, copies renamed).</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>ファイルを上書きしてよろしいですか？</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1は既に存在します。</source>
        <extracomment>The title of the overwrite question; %1 is the output file name.</extracomment>
        <translation>%1 already exists.</translation>
    </message>
    <message>
        <source>出力ファイル名にフォルダの区切り文字は使えません。
%1</source>
        <extracomment>%1 is the output file name as typed.</extracomment>
        <translation>The output file name cannot contain a folder separator.
%1</translation>
    </message>
    <message>
        <source>ショートカットを作成できませんでした。</source>
        <extracomment>The shortcut maker&apos;s own messages follow, one a line.</extracomment>
        <translation>Could not create the links.</translation>
    </message>
    <message>
        <source>(ほか %1 件)</source>
        <extracomment>After the first few messages of the shortcut maker; %1 is how many more it wrote.</extracomment>
        <translation>(and %1 more)</translation>
    </message>
    <message>
        <source>終了コード: %1</source>
        <extracomment>When the shortcut maker failed without a message; %1 is its exit code.</extracomment>
        <translation>Exit code: %1</translation>
    </message>
    <message>
        <source>フォルダの階層が深すぎます。%1 階層より深いフォルダは検索できません。
%2</source>
        <extracomment>%1 is the deepest level searched, %2 the folder below which it stopped.</extracomment>
        <translation>The folders are nested too deeply: folders more than %1 levels deep cannot be searched.
%2</translation>
    </message>
    <message>
        <source>対象のファイルが多すぎます。扱えるのは %1 個までです。
%2</source>
        <extracomment>%1 is the largest number of files a draw handles, %2 the folder or pattern counted.</extracomment>
        <translation>Too many files to pick from: the most a draw can take is %1.
%2</translation>
    </message>
    <message>
        <source>読み取れなかったため、フォルダ %1 個とファイル %2 個を飛ばしました。
最初に飛ばしたもの:
%3</source>
        <extracomment>After a draw: %1 folders and %2 files could not be read; %3 is the first of them, and the system&apos;s reason may follow on a line of its own.</extracomment>
        <translation>Some items could not be read and were skipped (folders: %1, files: %2).
The first one skipped:
%3</translation>
    </message>
    <message>
        <source>出力先はフォルダではありません。
%1</source>
        <extracomment>%1 is the destination folder as typed.</extracomment>
        <translation>The destination is not a folder.
%1</translation>
    </message>
    <message>
        <source>対象フォルダが見つからなくなったため、ファイル %1 個を出力したところで終了しました。
%2</source>
        <extracomment>After a draw whose source folder went away: %1 files had been delivered; %2 is the source folder as typed.</extracomment>
        <translation>The source folder disappeared during the draw, which ended there. Files delivered: %1.
%2</translation>
    </message>
    <message>
        <source>読み取れなかったか、出力先に書けなかったため、フォルダ %1 個とファイル %2 個を飛ばしました。
最初に飛ばしたもの:
%3</source>
        <extracomment>After a draw: as kPassedOver, when some of the files could not be written to the destination either (too large for it, a name it refuses).</extracomment>
        <translation>Some items could not be read or written to the destination and were skipped (folders: %1, files: %2).
The first one skipped:
%3</translation>
    </message>
    <message>
        <source>出力先で使えない文字を「_」に置き換えて、ファイル %1 個を別の名前でコピーしました。
最初のもの:
%2
→ %3</source>
        <extracomment>After a draw: %1 files were copied under names with &quot;_&quot; for the characters the destination refuses; %2 is the first of them, %3 its copy.</extracomment>
        <translation>Some files were copied under new names, with &quot;_&quot; in place of characters the destination does not allow (files: %1).
The first one:
%2
→ %3</translation>
    </message>
    <message>
        <source>同時に出力中のウィンドウが多すぎます。</source>
        <extracomment>The reason a draw&apos;s path list could not be made: every one of its names is in use.</extracomment>
        <translation>Too many windows are delivering files at once.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Setting.ini を保存するフォルダを作成できませんでした。
%1
%2</source>
        <extracomment>%1 is the folder that could not be made, %2 the system&apos;s reason.</extracomment>
        <translation>Could not create the folder for Setting.ini.
%1
%2</translation>
    </message>
    <message>
        <source>上限値の単位</source>
        <extracomment>The field of the settings file&apos;s line 7, the unit of the limit, as a box names it.</extracomment>
        <translation>Limit unit</translation>
    </message>
    <message>
        <source>HTML ファイル名</source>
        <extracomment>The field of the settings file&apos;s line 10, the name of the HTML page, as a box names it.</extracomment>
        <translation>HTML file name</translation>
    </message>
    <message>
        <source>リストファイル名</source>
        <extracomment>The field of the settings file&apos;s line 11, the name of the list file, as a box names it.</extracomment>
        <translation>List file name</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between two field names in a box.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>次の項目は保存できなかったため、前に保存した値のままにしました: %1
%2
%3</source>
        <extracomment>%1 is the fields (by their labels), %2 the settings file, %3 the reason.</extracomment>
        <translation>These fields could not be saved and keep the values saved before: %1
%2
%3</translation>
    </message>
</context>
</TS>
