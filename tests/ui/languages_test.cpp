// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/selection_run.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/layout_checks.h"
#include "tests/support/memory_platform.h"
#include "ui/about_form.h"
#include "ui/folder_select.h"
#include "ui/mainform.h"
#include "ui/qt_translation.h"

// The program in the language the system's settings choose, as main.cpp sets it up. CTest
// runs this test once per setting (LANG, LANGUAGE, QT_FONT_DPI) and names the language it
// must come out in with TUMBLOT_EXPECTED_LANGUAGE: "ja" for the Japanese texts byte for byte
// as written, "en" for English throughout.
namespace {

using tumblot::Language;

const char* const kSettingsPath = "C:\\Tumblot\\Setting.ini";

bool HasJapanese(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every text a window shows, named by the control that shows it.
QMap<QString, QString> ShownTexts(const QWidget& window) {
    QMap<QString, QString> texts;
    texts["title"] = window.windowTitle();
    for (const QLabel* label : window.findChildren<const QLabel*>())
        if (!label->objectName().isEmpty()) texts[label->objectName()] = label->text();
    for (const QAbstractButton* button : window.findChildren<const QAbstractButton*>())
        if (!button->text().isEmpty()) texts[button->objectName()] = button->text();
    for (const QGroupBox* frame : window.findChildren<const QGroupBox*>())
        texts[frame->objectName()] = frame->title();
    for (const QComboBox* list : window.findChildren<const QComboBox*>())
        for (int i = 0; list->objectName() != "Drive1" && i < list->count();
             ++i)  // drives: no texts
            texts[list->objectName() + QString::number(i)] = list->itemText(i);
    if (auto* form = qobject_cast<const QMainWindow*>(&window))
        for (const QAction* entry : form->menuWidget()->actions())
            texts[entry->objectName()] = entry->text();
    return texts;
}

// The texts of the three windows in Japanese, exactly as the program has always shown them.
const QMap<QString, QString> kJapanese = {
    {"Mainform/title", "Tumblot"},
    {"Mainform/ShowOptions", "オプション(&O)..."},
    {"Mainform/Showver", "バージョン情報(&V)..."},
    {"Mainform/Label1", "対象フォルダ名"},
    {"Mainform/Command2", "参照..."},
    {"Mainform/Label2", "対象ファイル名"},
    {"Mainform/Label4", "出力先フォルダ名"},
    {"Mainform/Command3", "参照..."},
    {"Mainform/Label5", "出力方法"},
    {"Mainform/CMBOut0", "コピー"},
    {"Mainform/CMBOut1", "ｼｮｰﾄｶｯﾄ"},
    {"Mainform/CMBOut2", "リスト"},
    {"Mainform/CMBOut3", "Html(絶対)"},
    {"Mainform/CMBOut4", "Html(相対)"},
    {"Mainform/Frame1", "設定"},
    {"Mainform/OPTOption0", "指定ファイル数まで"},
    {"Mainform/OPTOption1", "指定の容量まで"},
    {"Mainform/Label3", "Files"},
    {"Mainform/CHKSub", "サブフォルダも検索"},
    {"Mainform/Command1", "ランダムセレクト開始♪"},
    {"FolderSelect/title", "フォルダの選択"},
    {"FolderSelect/TBNOK", "OK"},
    {"FolderSelect/BTNCancel", "Cancel"},
    {"AboutForm/title", "About Tumblot"},
    {"AboutForm/picIcon", ""},
    {"AboutForm/lblTitle", "Tumblot"},
    {"AboutForm/Label2", "ファイルランダム抽出ソフトウェア"},
    {"AboutForm/Version", " Version: 3.5"},
    {"AboutForm/Label1", "© 2026 開発チーム"},
    {"AboutForm/Image1", ""},
    {"AboutForm/Label3",
     "警告: 本ソフトウェアの全部または一部を作者の許可なく複製・配布することは、"
     "著作権の侵害となる場合があります。"},
    {"AboutForm/cmdOK", "OK"},
    {"AboutForm/cmdSysInfo", "ｼｽﾃﾑ情報(&S)..."},
};

// A few of the English texts, as a user of an English desktop reads them.
const QMap<QString, QString> kEnglishSamples = {
    {"Mainform/ShowOptions", "&Options..."},   {"Mainform/Label1", "Source folder"},
    {"Mainform/Command2", "Browse..."},        {"Mainform/Label3", "files"},
    {"Mainform/CMBOut4", "Relative HTML"},     {"Mainform/Command1", "Pick files at random♪"},
    {"FolderSelect/title", "Choose a folder"}, {"AboutForm/title", "About Tumblot"},
    {"AboutForm/Version", " Version 3.5"},
};

// Setting.ini as the window writes it after the unit was toggled to MB and back to a count.
const std::string kToggledSettings =
    "\r\n*.*\r\n\r\n 0 \r\n 10 \r\n 63.8 \r\nFile\r\n10\r\n 0 \r\nIndex.html\r\nList.txt\r\n";

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private:
    Language m_expected = Language::Japanese;
    std::unique_ptr<tumblot::LanguageSetup> m_language;
    std::unique_ptr<tumblot::test::MemoryPlatform> m_platform;

    bool english() const { return m_expected == Language::English; }

    // The texts of the main window, the folder chooser and the About box, each name
    // prefixed with its window's; the faults of their layouts and captions besides.
    QMap<QString, QString> allWindowTexts(QStringList& layoutFaults) {
        QMap<QString, QString> texts;
        tumblot::Mainform window(m_platform->Services());
        tumblot::FolderSelect chooser(window, m_platform->Services());
        tumblot::AboutForm about(m_platform->Services(), window.windowIcon());
        const QList<QPair<QString, QWidget*>> windows = {
            {"Mainform", &window}, {"FolderSelect", &chooser}, {"AboutForm", &about}};
        for (const auto& [name, shown] : windows) {
            const QMap<QString, QString> own = ShownTexts(*shown);
            for (auto it = own.begin(); it != own.end(); ++it) texts[name + "/" + it.key()] = *it;
            for (const QString& fault : tumblot::test::CaptionFaults(*shown))
                layoutFaults << name + "/" + fault;
        }
        return texts;
    }

  private slots:
    void initTestCase() {
        const QByteArray expected = qgetenv("TUMBLOT_EXPECTED_LANGUAGE");
        QVERIFY2(expected == "ja" || expected == "en", "TUMBLOT_EXPECTED_LANGUAGE is ja or en");
        m_expected = expected == "en" ? Language::English : Language::Japanese;
        m_language = std::make_unique<tumblot::LanguageSetup>(tumblot::SystemLanguage());
        QCOMPARE(m_language->language(), m_expected);
        // QT_FONT_DPI=192 is a screen of twice the pixels, the layout in the same units.
        const double pixelRatio = qEnvironmentVariableIntValue("QT_FONT_DPI") == 192 ? 2 : 1;
        QCOMPARE(QWidget().devicePixelRatioF(), pixelRatio);
    }
    void init() { m_platform = std::make_unique<tumblot::test::MemoryPlatform>(); }
    void cleanupTestCase() { m_language.reset(); }

    // Japanese: every text exactly as written. English: the sample texts, no Japanese
    // character in any text, and every caption fitting its control in the designed layout
    // (the Japanese layout, the reference, is checked by each window's own test).
    void windowsSpeakTheLanguage() {
        QStringList faults;
        const QMap<QString, QString> shown = allWindowTexts(faults);
        if (!english()) {
            QCOMPARE(shown, kJapanese);
            return;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        QCOMPARE(shown.keys(), kJapanese.keys());
        for (auto it = kEnglishSamples.begin(); it != kEnglishSamples.end(); ++it)
            QCOMPARE(shown[it.key()], *it);
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QVERIFY2(!HasJapanese(*it), qPrintable(it.key() + ": " + *it));
    }

    // English takes a Latin face first, as a Japanese face draws "\\" as "¥" on Windows;
    // Japanese keeps its own faces. Every window and box takes the main window's.
    void windowsTakeTheFacesOfTheLanguage() {
        const QStringList japanese = {"IPAPGothic",   "IPAGothic", "Noto Sans CJK JP",
                                      "MS UI Gothic", "Meiryo UI", "Yu Gothic UI"};
        tumblot::Mainform window(m_platform->Services());
        tumblot::FolderSelect chooser(window, m_platform->Services());
        const QStringList families = window.font().families();
        QCOMPARE(chooser.font().families(), families);
        if (!english()) {
            QCOMPARE(families, japanese);
            return;
        }
        QCOMPARE(families.first(), QString("Segoe UI"));
        for (const QString& face : japanese)
            QVERIFY2(families.indexOf(face) > families.indexOf("Tahoma"), qPrintable(face));
        // Where a Latin face is installed (Tahoma under Wine's own window system, DejaVu
        // Sans on Debian), the window's text is drawn with it.
        const QString drawn = QFontInfo(window.font()).family();
        if (QFontDatabase::families().contains("DejaVu Sans"))
            QVERIFY2(!japanese.contains(drawn), qPrintable(drawn));
    }

    // Every menu entry shows within the window, the bar wrapping onto a second row where
    // the entries do not fit one; the window grows by the rows, the client keeping its size.
    void menuEntriesShowWithinTheWindow() {
        tumblot::Mainform window(m_platform->Services());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = tumblot::test::MenuFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        const QSize client = tumblot::test::ClientTwipsSize(window);
        QCOMPARE(window.centralWidget()->size(), client);
        QCOMPARE(window.size(), client + QSize(0, window.menuWidget()->height()));
    }

    // The engine's boxes and captions come from the same catalogue.
    void aRunSpeaksTheLanguage() {
        tumblot::test::FakeMainWindow window;
        window.outIndex = 2;
        tumblot::RunSelection(window, m_platform->Services());  // no folders entered
        const auto messages = m_platform->dialogs.Messages();
        QCOMPARE(messages.size(), size_t{1});
        QCOMPARE(QString::fromStdString(messages[0].title), english() ? "Error" : "Ｅｒｒｏｒ");
        QCOMPARE(QString::fromStdString(messages[0].text),
                 english() ? "Enter both the source folder and the destination folder."
                           : "対象フォルダあるいは出力先のフォルダが入力されていません。");

        m_platform->fs.AddFolder("C:\\src");
        m_platform->fs.AddFile("C:\\src\\a.txt", "a");
        m_platform->fs.AddFolder("C:\\dest");
        window.folderName = "C:\\src";
        window.toFolder = "C:\\dest";
        window.outIndex = 0;
        std::vector<std::string> captions;
        window.onStartCaption = [&](const std::string& caption) { captions.push_back(caption); };
        tumblot::RunSelection(window, m_platform->Services());
        const std::vector<std::string> expected =
            english() ? std::vector<std::string>{"Working...", "Working... 10% done",
                                                 "Working... 100% done", "Pick files at random♪"}
                      : std::vector<std::string>{"出力中...", "出力中...10%完了",
                                                 "出力中...100%完了", "ランダムセレクト開始♪"};
        QCOMPARE(captions, expected);
    }

    // Qt's own buttons read Japanese only with the Japanese texts.
    void qtButtonsFollowTheLanguage() {
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel);
        const QString cancel = box.button(QDialogButtonBox::Cancel)->text();
        QCOMPARE(cancel, english() ? QString("Cancel") : QString("キャンセル"));
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text(),
                 english() ? QString("&Yes") : QString("はい(&Y)"));
    }

    // The unit is stored as "Files", "File" or "MB" whatever the caption shows: a session that
    // loads a file and saves it again writes the same bytes in either language, and so does
    // one that toggles the unit.
    void settingsAreTheSameBytesInEitherLanguage_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QByteArray>("after");
        const QByteArray sizeUnit =
            "D:\\Music\r\n*.mp3\r\nE:\\Player\r\n 2 \r\n 10 \r\n 10 \r\nMB\r\n63.8\r\n 1 \r\n"
            "Index.html\r\nList.txt\r\n";
        const QByteArray countUnit =
            "D:\\Music\r\n*.mp3\r\nE:\\Player\r\n 3 \r\n 25 \r\n 66900787.2 \r\nFiles\r\n25\r\n"
            " 0 \r\npage.html\r\nnames.txt\r\n";
        QTest::newRow("MB kept") << sizeUnit << false << sizeUnit;
        QTest::newRow("Files kept") << countUnit << false << countUnit;
        QTest::newRow("toggled") << QByteArray() << true << QByteArray(kToggledSettings.c_str());
    }
    void settingsAreTheSameBytesInEitherLanguage() {
        QFETCH(QByteArray, before);
        QFETCH(bool, toggle);
        QFETCH(QByteArray, after);
        if (!before.isEmpty()) m_platform->fs.AddFile(kSettingsPath, before.toStdString());
        {
            tumblot::Mainform window(m_platform->Services());
            if (toggle) {
                window.SelectOption(1);
                QCOMPARE(window.findChild<QLabel*>("Label3")->text(), QString("MB"));
                window.SelectOption(0);
                QCOMPARE(window.findChild<QLabel*>("Label3")->text(),
                         english() ? QString("files") : QString("File"));
            }
            window.close();
        }
        QCOMPARE(QByteArray::fromStdString(m_platform->fs.Contents(kSettingsPath)), after);
    }

    // The program itself answers --help in the language chosen, Qt's own lines included.
    void helpSpeaksTheLanguage() {
#ifndef TUMBLOT_PROGRAM
        QSKIP("a Windows GUI program shows its help in a box");
#else
        QProcess program;
        program.start(TUMBLOT_PROGRAM, {"--help"});
        QVERIFY(program.waitForFinished(30000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains(english() ? "Show this help." : "このヘルプを表示する。"),
                 qPrintable(help));
        QCOMPARE(HasJapanese(help), !english());
#endif
    }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
