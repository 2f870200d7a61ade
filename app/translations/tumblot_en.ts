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
</context>
</TS>
