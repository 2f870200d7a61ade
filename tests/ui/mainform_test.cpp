// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <clocale>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "platform/attributes.h"
#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/attribute_files.h"
#include "tests/support/box_answerer.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/layout_checks.h"
#include "tests/support/platform_builder.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/mainform.h"

namespace {

using tumblot::Mainform;
using tumblot::test::BoxAnswerer;
using tumblot::test::SeenBox;

// Drives a real Mainform with synthetic clicks, keys and drops, mostly over real files in a
// temporary folder. init builds the folder, the native services and the window afresh for each
// test or data row, and cleanup takes them down in the opposite order. A test first queues the
// answers in m_dialogs, then acts on a control, and afterwards reads the controls, State(), the
// boxes shown and the files written. The hooks onShow and onProcessEvents let a test act while a
// box is up or a run is under way. The last two tests put real Qt boxes over the window instead.
const QString kIdle = "ランダムセレクト開始♪";

// Converts slashes to backslashes on Windows and changes nothing elsewhere, so one expected path
// serves both systems.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }
std::string nativeStd(const QString& path) { return native(path).toStdString(); }

// QVERIFY returns from this helper only, so after a failed open the calling test goes on, already
// marked as failed. The contents reach the disk when file closes at the end of the scope, before
// the caller starts a run.
void writeFile(const QString& path, const QByteArray& contents = "x") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The lines of a list, which is written in the system's text encoding.
QStringList listLines(const QString& path) {
    // Faults come back as marker entries, so a comparison with the expected lines fails and names
    // the cause: a file that cannot be opened, or a last line without its CR LF. An empty file is
    // no lines at all. The final CR LF is cut before the split; a and b, each terminated, would
    // otherwise give a third, empty line.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {"<missing>"};
    QString contents = QString::fromLocal8Bit(file.readAll());
    if (contents.isEmpty()) return {};
    if (!contents.endsWith("\r\n")) return {"<unterminated>", contents};
    contents.chop(2);
    return contents.split("\r\n");
}

}  // namespace

// QtTest runs the private slots in their order of declaration, with init and cleanup around each
// test and each data row. A slot ending in _data only fills the table for the test of the same
// name.
class MainformTest : public QObject {
    Q_OBJECT

  private:
    // Members are destroyed in reverse order of declaration, so even without cleanup the window
    // would go before the dialogs and services it was built on, and the folder last.
    std::unique_ptr<QTemporaryDir> m_temp;
    tumblot::test::FakeAppIdentity m_app;
    std::unique_ptr<tumblot::NativeServices> m_native;
    // The window works on this very object, not on a copy: tests set answers and hooks after the
    // window is built and expect them to take effect.
    tumblot::test::ScriptedDialogs m_dialogs;
    std::unique_ptr<Mainform> m_window;

    QString tempPath(const QString& name) const { return m_temp->filePath(name); }

    // The native services with the test's settings folder, file operations and scripted boxes.
    tumblot::Platform platform(tumblot::FileOperations& files) {
        // The file operations are a parameter because drops swaps in a table of attributes, while
        // the other windows use those of m_native.
        return tumblot::test::PlatformBuilder(*m_native, m_dialogs)
            .App(m_app)
            .Files(files)
            .WithoutIndex()
            .Build();
    }
    Mainform& window() { return *m_window; }
    // A new window over the same settings folder, as at the next start of the program.
    void startAgain() {
        // The new window is fully constructed before the assignment destroys the old one. A test
        // that wants the old window's settings on file has to close it first, as settingsRoundTrip
        // does.
        m_window = std::make_unique<Mainform>(platform(m_native->Files()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Looks a control up by its object name at any depth, so a control inside the frame is found
    // as well. A wrong name or type aborts the whole program with that name in the message,
    // instead of going on with a null pointer. m_window must be set.
    template <typename T>
    T* control(const char* name) {
        T* found = m_window->findChild<T*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }
    QRadioButton* option(int index) {
        // The index is the button's id within the group, the same number SelectOption and
        // SelectedOption use: 0 for the file count, 1 for the size.
        return qobject_cast<QRadioButton*>(control<QButtonGroup>("OPTOption")->button(index));
    }
    QToolButton* arrow(const char* which) {
        return control<QWidget>("UpDown1")->findChild<QToolButton*>(which);
    }
    // Sends the two events a real drag would end with. The drop follows whether or not the enter
    // event was accepted, so the drop handler is tested by itself too. data stays with the caller
    // and has to live until this returns.
    void dropOn(QWidget* box, QMimeData* data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
    }
    // A source folder of count files and an empty destination, entered into the window in
    // their native form as a user would, with the list method selected. Returns the
    // files' paths as the list names them.
    QStringList prepareListRun(int count) {
        QDir(m_temp->path()).mkdir("src");
        QDir(m_temp->path()).mkdir("dest");
        QStringList sources;
        for (int i = 0; i < count; ++i) {
            QString path = tempPath(QString("src/file%1.txt").arg(i));
            writeFile(path);
            sources << native(path);
        }
        window().SetFolderNameText(nativeStd(tempPath("src")));
        window().SetToFolderText(nativeStd(tempPath("dest")));
        // Index 2 is the list method, which writes one text file of paths; that makes a run's
        // choice of files easy to read back with listLines.
        control<QComboBox>("CMBOut")->setCurrentIndex(2);
        return sources;
    }

  private slots:
    void init() {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // The settings file and the path list in a folder of the test's own.
        m_app.applicationDirectory = m_app.dataDirectory = m_temp->path().toStdString();
        m_app.shortcutMakerPath = m_app.applicationDirectory + "/lnkforge";
        m_native = std::make_unique<tumblot::NativeServices>();
        // Hooks of the previous test captured its local variables by reference, and those are gone
        // by now. Clearing them, the queued answers and the record of shown boxes has to come
        // before a new window can show anything.
        m_dialogs = {};
        m_window = std::make_unique<Mainform>(platform(m_native->Files()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // The window goes before the services it works on, and the temporary folder last, as
    // destroying it deletes the files. A test may have reset m_window already; a second reset does
    // nothing.
    void cleanup() {
        m_window.reset();
        m_native.reset();
        m_temp.reset();
    }

    // Relies on the settings folder being new and empty, so that what shows is the program's
    // defaults and not values loaded from a file.
    void initialState() {
        QCOMPARE(window().windowTitle(), QString("Tumblot"));
        QCOMPARE(window().windowIcon().availableSizes(), QList<QSize>({{32, 32}, {16, 16}}));
        QCOMPARE(window().centralWidget()->size(), tumblot::test::ClientTwipsSize(window()));
        QVERIFY(!window().windowIcon().pixmap(16).isNull());
        QCOMPARE(control<QLabel>("Label1")->text(), QString("対象フォルダ名"));
        QCOMPARE(control<QLabel>("Label2")->text(), QString("対象ファイル名"));
        QCOMPARE(control<QLabel>("Label4")->text(), QString("出力先フォルダ名"));
        QCOMPARE(control<QLabel>("Label5")->text(), QString("出力方法"));
        QCOMPARE(control<QLabel>("Label3")->text(), QString("Files"));
        QCOMPARE(control<QPushButton>("Command1")->text(), kIdle);
        QCOMPARE(control<QPushButton>("Command2")->text(), QString("参照..."));
        QCOMPARE(control<QPushButton>("Command3")->text(), QString("参照..."));
        QCOMPARE(control<QGroupBox>("Frame1")->title(), QString("設定"));
        QCOMPARE(option(0)->text(), QString("指定ファイル数まで"));
        QCOMPARE(option(1)->text(), QString("指定の容量まで"));
        QCOMPARE(control<QCheckBox>("CHKSub")->text(), QString("サブフォルダも検索"));

        QCOMPARE(control<QLineEdit>("TBXFolderName")->text(), QString());
        QCOMPARE(control<QLineEdit>("TBXToFolder")->text(), QString());
        QCOMPARE(control<QLineEdit>("TBXExt")->text(), QString("*.*"));
        // alignment() holds vertical flags as well; the mask leaves only the horizontal part to
        // compare.
        QCOMPARE(control<QLineEdit>("TBXExt")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString("10"));
        QCOMPARE(control<QLineEdit>("TBXCounter")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QVERIFY(option(0)->isChecked());
        QVERIFY(!option(1)->isChecked());
        QCOMPARE(control<QCheckBox>("CHKSub")->checkState(), Qt::Unchecked);

        auto* out = control<QComboBox>("CMBOut");
        QVERIFY(!out->isEditable());
        QStringList items;
        for (int i = 0; i < out->count(); ++i) items << out->itemText(i);
        QCOMPARE(items, QStringList({"コピー", "ｼｮｰﾄｶｯﾄ", "リスト", "Html(絶対)", "Html(相対)"}));
        QCOMPARE(out->currentIndex(), 0);  // the settings defaults chose the copy method

        QCOMPARE(window().focusWidget(), control<QWidget>("TBXExt"));
        // 0 is also what the button for the source folder sets, so before either button is pressed
        // the window stands as if that one had been used.
        QCOMPARE(window().State().ToorFrom, 0);

        // Two entries straight on the menu bar, the options left of the version, no submenu.
        QList<QAction*> entries = window().menuWidget()->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0]->objectName(), QString("ShowOptions"));
        QCOMPARE(entries[0]->text(), QString("オプション(&O)..."));
        QCOMPARE(entries[1]->objectName(), QString("Showver"));
        QCOMPARE(entries[1]->text(), QString("バージョン情報(&V)..."));
        for (const QAction* entry : entries) QVERIFY(!entry->menu());
    }

    // Every control inside the client area or its frame, none on top of another.
    void controlsLieInsideTheirParentsWithoutOverlapping() {
        const QStringList controls = {
            "Label1",      "TBXFolderName", "Command2", "Label2", "TBXExt", "Label4",
            "TBXToFolder", "Command3",      "Label5",   "CMBOut", "Frame1", "OPTOption0",
            "OPTOption1",  "TBXCounter",    "UpDown1",  "Label3", "CHKSub", "Command1"};
        const QStringList faults = tumblot::test::LayoutFaults(window(), controls);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        // Checks that these two hang in the frame itself. As children of the window placed over
        // the frame they could look the same.
        QCOMPARE(control<QWidget>("OPTOption0")->parentWidget(), control<QWidget>("Frame1"));
        QCOMPARE(control<QWidget>("CHKSub")->parentWidget(), control<QWidget>("Frame1"));
    }

    // Every caption fits its control as laid out, with the fonts the window asks for.
    void captionsFit() {
        const QStringList faults = tumblot::test::CaptionFaults(window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    void tabOrderStartsAtPatternAndFollowsTable() {
        QStringList names;
        QWidget* widget = control<QWidget>("TBXExt");
        for (int i = 0; i < 12; ++i) {
            names << widget->objectName();
            // The focus chain also links widgets that Tab passes by, such as labels; the inner
            // loop steps over them. The chain is a ring, so twelve stops from TBXExt take in each
            // name of the table once, and the order matters only relative to that start.
            widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus)) widget = widget->nextInFocusChain();
        }
        QCOMPARE(names, QStringList({"TBXExt", "Command1", "TBXFolderName", "Command2",
                                     "OPTOption0", "OPTOption1", "UpDown1", "TBXCounter",
                                     "TBXToFolder", "Command3", "CHKSub", "CMBOut"}));
    }

    void unitToggleThroughOptionButtons() {
        // The counter changes hands at each click: 10 is stored as the file limit and 63.8 shown,
        // then 63.85 is stored as the size limit and 10 shown again.
        QTest::mouseClick(option(1), Qt::LeftButton);
        QCOMPARE(window().State().FileLimit, 10);
        QCOMPARE(control<QLabel>("Label3")->text(), QString("MB"));
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString("63.8"));

        control<QLineEdit>("TBXCounter")->setText("63.85");
        QTest::mouseClick(option(0), Qt::LeftButton);
        QCOMPARE(window().State().SizeLimit, 63.85);
        QCOMPARE(control<QLabel>("Label3")->text(), QString("File"));
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString("10"));

        // Clicking the option already selected changes nothing.
        control<QLineEdit>("TBXCounter")->setText("7");
        // A second toggle here would store 7 and rewrite the box and the caption. The 7 has to
        // stay in the box alone, and only the SelectOption call below moves it into FileLimit.
        QTest::mouseClick(option(0), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString("7"));

        // Selecting by code runs the toggle before it returns.
        window().SelectOption(1);
        QCOMPARE(window().SelectedOption(), 1);
        QCOMPARE(window().State().FileLimit, 7);
        QCOMPARE(control<QLabel>("Label3")->text(), QString("MB"));
    }

    void unitToggleRoundsCount_data() {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("fileLimit");
        QTest::newRow("tie down") << "2.5" << 2;
        QTest::newRow("tie up") << "3.5" << 4;
        QTest::newRow("no number") << "abc" << 0;
        // 40000 is above 32767, the largest 16-bit count, so FileLimit stays at its default of 10.
        QTest::newRow("too large keeps old") << "40000" << 10;
    }
    void unitToggleRoundsCount() {
        QFETCH(QString, counter);
        QFETCH(int, fileLimit);
        control<QLineEdit>("TBXCounter")->setText(counter);
        // Goes through the radio button, so the row also covers the connection from the button to
        // the toggle and not just the arithmetic.
        QTest::mouseClick(option(1), Qt::LeftButton);
        QCOMPARE(int(window().State().FileLimit), fileLimit);
    }

    void spinnerArrows_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("expected");
        QTest::newRow("count up") << "Files"
                                  << "10"
                                  << "up"
                                  << "11";
        QTest::newRow("empty up") << "Files"
                                  << ""
                                  << "up"
                                  << "1";
        QTest::newRow("MB up") << "MB"
                               << "63.8"
                               << "up"
                               << "63.9";
        QTest::newRow("fraction kept") << "File"
                                       << "10.5"
                                       << "up"
                                       << "11.5";
        QTest::newRow("count down to 0") << "Files"
                                         << "1"
                                         << "down"
                                         << "0";
        QTest::newRow("count stays 0") << "Files"
                                       << "0"
                                       << "down"
                                       << "0";
        QTest::newRow("half down") << "Files"
                                   << "0.5"
                                   << "down"
                                   << "0";
        // In binary floating point 0.3 - 0.1 is 0.19999999999999998, so the row passes only if the
        // result is rounded before it is shown.
        QTest::newRow("MB tenths") << "MB"
                                   << "0.3"
                                   << "down"
                                   << "0.2";
        QTest::newRow("MB to 0") << "MB"
                                 << "0.1"
                                 << "down"
                                 << "0";
        QTest::newRow("MB below 0") << "MB"
                                    << "0.05"
                                    << "down"
                                    << "0";
        // The caption can come from a settings file in either case; read as a count, 1 would drop
        // to 0 and not to 0.9.
        QTest::newRow("small mb") << "mb"
                                  << "1"
                                  << "down"
                                  << "0.9";
    }
    void spinnerArrows() {
        QFETCH(QString, caption);
        QFETCH(QString, counter);
        QFETCH(QString, arrow);
        QFETCH(QString, expected);
        // Sets the caption alone and leaves the option buttons as they are, so the rows show that
        // the step follows the caption and not the selected option.
        window().SetLimitUnit(caption.toStdString());
        control<QLineEdit>("TBXCounter")->setText(counter);
        // this-> is needed because QFETCH has declared a local variable named arrow, which hides
        // the method.
        QTest::mouseClick(this->arrow(arrow.toUtf8().constData()), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), expected);
    }

    void spinnerShowsWhenItHasTheFocus() {
        auto* spinner = control<QWidget>("UpDown1");
        const QColor highlight = spinner->palette().color(QPalette::Highlight);
        // Each call paints the spinner anew and reads its top left pixel, which lies on the border
        // and takes the highlight colour with the focus. The first check makes sure the colour is
        // not there already, or the second would prove nothing.
        auto corner = [&] { return spinner->grab().toImage().pixelColor(0, 0); };
        QVERIFY(corner() != highlight);
        spinner->setFocus();
        QVERIFY(spinner->hasFocus());
        QCOMPARE(corner(), highlight);
        control<QWidget>("TBXExt")->setFocus();
        QVERIFY(corner() != highlight);
    }

    void spinnerKeysStepOncePerPress() {
        control<QWidget>("UpDown1")->setFocus();
        // From the default 10, two presses up give 12 and one down gives 11. A handler that acted
        // on the release as well as on the press would miss these numbers.
        QTest::keyClick(control<QWidget>("UpDown1"), Qt::Key_Up);
        QTest::keyClick(control<QWidget>("UpDown1"), Qt::Key_Up);
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString("12"));
        QTest::keyClick(control<QWidget>("UpDown1"), Qt::Key_Down);
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString("11"));
    }

    // expected holds the text of the box afterwards. A file gives its folder, a folder itself, and
    // with several items the first one decides. The word unchanged is what the test types
    // beforehand, so that row asserts that the drop had no effect.
    void drops_data() {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << QStringList{"/data/pics"} << native("/data/pics");
        QTest::newRow("file") << QStringList{"/data/pics/a.jpg"} << native("/data/pics");
        QTest::newRow("file in root") << QStringList{"/a.txt"} << native("/");
        QTest::newRow("root folder") << QStringList{"/"} << native("/");
        QTest::newRow("several items")
            << QStringList{"/data/pics/a.jpg", "/data"} << native("/data/pics");
        QTest::newRow("gone since the drag") << QStringList{"/data/gone.txt"} << "unchanged";
    }
    // A drop hands the window the native form of the dropped paths.
    void drops() {
        QFETCH(QStringList, dropped);
        QFETCH(QString, expected);
        // Only paths entered in this table have attributes, so /data need not exist on the
        // machine, and gone.txt, left out of it, stands for a file deleted during the drag.
        tumblot::test::AttributeFiles files;
        for (const char* folder : {"/data", "/data/pics", "/"})
            files.attributes[nativeStd(folder)] = tumblot::kAttrDirectory;
        for (const char* file : {"/data/pics/a.jpg", "/a.txt"})
            files.attributes[nativeStd(file)] = tumblot::kAttrNormal;
        // This window is not shown: the events are sent straight to the boxes, which needs neither
        // a visible window nor a real pointer.
        m_window = std::make_unique<Mainform>(platform(files));
        for (const char* boxName : {"TBXFolderName", "TBXToFolder"}) {
            auto* box = control<QLineEdit>(boxName);
            box->setText("unchanged");
            QMimeData data;
            QList<QUrl> urls;
            for (const QString& path : dropped) urls << QUrl::fromLocalFile(path);
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            // In a real drag Qt delivers a drop only to a widget that accepted the enter event, so
            // the drop handler would be out of reach without this.
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
            QCOMPARE(box->text(), expected);
            // Copy is the action reported back to the source of the drag; a move could lead it to
            // delete the files it offered.
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
        }
        // The pattern box must not take part in drops meant for the two folder boxes.
        QCOMPARE(control<QLineEdit>("TBXExt")->text(), QString("*.*"));
        m_window.reset();  // it must not outlive the fake file operations
    }

    void dropOfPlainTextChangesNothing() {
        auto* box = control<QLineEdit>("TBXFolderName");
        box->setText("keep");
        QMimeData data;
        data.setText("/some/path");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        // A plain QLineEdit takes dropped text and inserts it, so this box has to turn down data
        // without file URLs. dropOn then sends the drop all the same, to show that the drop
        // handler refuses it as well.
        QVERIFY(!enter.isAccepted());
        dropOn(box, &data);
        QCOMPARE(box->text(), QString("keep"));
    }

    // What the user types, deletes, undoes or pastes into a box is what the run reads.
    void editedBoxesAreWhatTheRunReads() {
        // The readers are functions so that each step asks the window again. They go through its
        // own getters, which return stored bytes in some cases and not the text of the control, so
        // an edit has to reach them by whichever way it was made.
        const std::pair<const char*, std::function<std::string()>> boxes[] = {
            {"TBXFolderName", [this] { return window().FolderNameText(); }},
            {"TBXExt", [this] { return window().ExtText(); }},
            {"TBXToFolder", [this] { return window().ToFolderText(); }}};
        for (const auto& [name, read] : boxes) {
            auto* box = control<QLineEdit>(name);
            box->clear();
            QTest::keyClicks(box, "/typed");
            QCOMPARE(read(), std::string("/typed"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(read(), std::string("/type"));
            box->undo();
            QCOMPARE(read(), std::string("/typed"));
            // With everything selected the paste replaces the text; otherwise /typed would remain
            // in front of it.
            box->selectAll();
            QApplication::clipboard()->setText("*.jpg");
            box->paste();
            QCOMPARE(read(), std::string("*.jpg"));
        }
    }

    // Enter on the focused start button starts a run as Space does: the first check of the
    // run shows its message.
    void keysOnTheFocusedStartButtonStartARun_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // Qt presses a focused push button on Space by itself, but on Return or Enter only where it is
    // a default or auto-default button, as in dialogs. Both folder boxes are empty, so the run
    // stops at its first check, and a count of exactly one message shows that the key started one
    // run and not two.
    void keysOnTheFocusedStartButtonStartARun() {
        QFETCH(int, key);
        auto* start = control<QPushButton>("Command1");
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(m_dialogs.Messages().size(), std::size_t(1));
        QCOMPARE(m_dialogs.Messages()[0].title, std::string("Ｅｒｒｏｒ"));
    }

    void enterOnAFocusedBrowseButtonOpensTheChooser() {
        QList<int> toorFrom;  // the window's ToorFrom while each window was up
        // The hook runs while the chooser is up, which is when ToorFrom counts; -1 marks the
        // destination. One entry in the list also proves that the key opened a single chooser.
        m_dialogs.onShow = [&] { toorFrom << window().State().ToorFrom; };
        auto* browse = control<QPushButton>("Command3");
        browse->setFocus();
        QTest::keyClick(browse, Qt::Key_Return);
        QCOMPARE(m_dialogs.shown.size(), std::size_t(1));
        QCOMPARE(m_dialogs.shown[0].kind, std::string("window"));
        QCOMPARE(m_dialogs.shown[0].text, std::string("FolderSelect"));
        QCOMPARE(toorFrom, QList<int>({-1}));
    }

    void browseButtonsAndMenuOpenTheirDialogs() {
        QList<int> toorFrom;
        m_dialogs.onShow = [&] { toorFrom << window().State().ToorFrom; };
        QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        // The menu entries are triggered directly, without opening or clicking the bar; their keys
        // have a test of their own.
        window().menuWidget()->actions().first()->trigger();
        window().menuWidget()->actions().last()->trigger();

        QCOMPARE(m_dialogs.shown.size(), std::size_t(4));
        for (const auto& shown : m_dialogs.shown) QCOMPARE(shown.kind, std::string("window"));
        QCOMPARE(m_dialogs.shown[0].text, std::string("FolderSelect"));
        QCOMPARE(toorFrom[0], -1);
        QCOMPARE(m_dialogs.shown[1].text, std::string("FolderSelect"));
        QCOMPARE(toorFrom[1], 0);
        QCOMPARE(m_dialogs.shown[2].text, std::string("OptionsForm"));
        QCOMPARE(m_dialogs.shown[3].text, std::string("AboutForm"));
        QCOMPARE(control<QLineEdit>("TBXFolderName")->text(), QString());  // cancelled
    }

    // The menu's keys on its two rows: Alt alone enters the menu bar at its first entry,
    // and each entry's access key opens its dialog.
    void menuKeysReachEveryEntry() {
        // Pressing and releasing Alt with no other key in between moves the focus into the menu
        // bar.
        QTest::keyClick(&window(), Qt::Key_Alt, Qt::AltModifier);
        auto* entered = qobject_cast<QMenuBar*>(QApplication::focusWidget());
        QVERIFY(entered);
        QCOMPARE(entered->activeAction()->objectName(), QString("ShowOptions"));
        // Leaves the menu bar again, so that the Alt shortcuts below start from the window in its
        // ordinary state.
        QTest::keyClick(entered, Qt::Key_Escape);

        QTest::keyClick(&window(), Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(&window(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(m_dialogs.shown.size(), std::size_t(2));
        QCOMPARE(m_dialogs.shown[0].text, std::string("OptionsForm"));
        QCOMPARE(m_dialogs.shown[1].text, std::string("AboutForm"));
    }

    void wholeRunWithNameAndOverwriteAnswered() {
        QStringList sources = prepareListRun(3);
        // The file is there before the run so that the name prompt is followed by the question
        // about overwriting. Its old line must be gone at the end, as the comparison with the
        // sources shows.
        writeFile(tempPath("dest/List.txt"), "old contents\r\n");
        // Answers have to be queued before the click, which does not return until the run is over.
        m_dialogs.textAnswers = {"List.txt"};
        m_dialogs.messageAnswers = {tumblot::MessageAnswer::Yes};
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

        const auto& shown = m_dialogs.shown;
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[0].kind, std::string("input"));
        QCOMPARE(shown[0].text, std::string("出力ファイル名:"));
        QCOMPARE(shown[0].title, std::string("出力ファイル名を入力してください。"));
        QCOMPARE(shown[0].defaultAnswer, std::string("List.txt"));
        QCOMPARE(shown[1].kind, std::string("message"));
        QCOMPARE(shown[1].text, std::string("ファイルを上書きしてよろしいですか？"));
        QCOMPARE(shown[1].title, std::string("List.txtは既に存在します。"));
        QVERIFY(shown[1].buttons == tumblot::MessageButtons::YesNoCancel);

        QStringList lines = listLines(tempPath("dest/List.txt"));
        // The draw is random, so the order is left out by comparing sets. A set hides repeats,
        // which is why the number of lines is checked as well. The limit of 10 exceeds the three
        // files, so all of them are expected.
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()),
                 QSet<QString>(sources.begin(), sources.end()));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(control<QPushButton>("Command1")->text(), kIdle);
        // The name typed into the prompt is kept in the window's state.
        QCOMPARE(window().State().ListName, std::string("List.txt"));
    }

    // The options dialog shows the seed of the window's last draw; fixed with its button,
    // it draws the same files in the same order again.
    void theLastSeedFixedRepeatsTheDraw() {
        prepareListRun(20);
        window().SetCounterText("5");
        m_dialogs.textAnswers = {"List.txt", "List.txt", "List.txt"};
        // Three runs ask for a name, but only the second and the third find List.txt in place, so
        // two answers about overwriting are enough.
        m_dialogs.messageAnswers = {tumblot::MessageAnswer::Yes, tumblot::MessageAnswer::Yes};
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        const QStringList first = listLines(tempPath("dest/List.txt"));
        QCOMPARE(first.size(), 5);

        QString shownSeed;
        // Runs while the options dialog is up. The label's text is copied out because the form may
        // be gone once the dialog closes, and the repeat button comes before OK so that the seed
        // it sets is part of what OK takes over.
        m_dialogs.onShow = [&] {
            auto* form = window().findChild<QDialog*>("OptionsForm");
            if (!form) return;
            shownSeed = form->findChild<QLabel*>("lblLastSeed")->text();
            QTest::mouseClick(form->findChild<QPushButton*>("cmdRepeatLastDraw"), Qt::LeftButton);
            QTest::mouseClick(form->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        };
        window().menuWidget()->actions().first()->trigger();
        // The runs below show boxes too, so the hook is taken off before they start.
        m_dialogs.onShow = nullptr;
        QVERIFY2(shownSeed.contains(QRegularExpression(": [0-9]+$")), qPrintable(shownSeed));

        // Two further runs show that the seed stays fixed and is not used up by one draw. Five of
        // 20 files can be drawn in 20*19*18*17*16 = 1,860,480 orders, so matching the first list
        // twice by chance is next to impossible.
        for (int run = 0; run < 2; ++run) {
            QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
            QCOMPARE(listLines(tempPath("dest/List.txt")), first);
        }
    }

    // A Linux folder name that is not UTF-8 (Latin-1 "café"): read from Setting.ini or
    // dropped, it shows with a replacement character, yet the run and the next save use
    // its bytes. Once the text is edited, the box holds what it shows.
    void foldersNotInUtf8KeepTheirBytes() {
#ifdef Q_OS_WIN
        QSKIP("Windows names are UTF-16: every one has a UTF-8 form");
#else
        const std::string temp = m_temp->path().toStdString();
        // The single byte E9 at the end is not a complete UTF-8 sequence, so no QString can carry
        // this name and give it back unchanged. Paths are therefore handled as std::string, with
        // mkdir and streams in place of Qt's file classes.
        const std::string target = temp + "/caf\xE9";
        const std::string destination = temp + "/out\xE9";
        QCOMPARE(::mkdir(target.c_str(), 0700), 0);
        QCOMPARE(::mkdir(destination.c_str(), 0700), 0);
        // Qt opens files by QString names, which cannot hold these bytes.
        std::ofstream(target + "/a.txt") << "x";
        QFile settings(tempPath("Setting.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // Written as raw bytes, with the folder as the first line and 2, the list method, as the
        // fourth.
        settings.write(QByteArray::fromStdString(target + "\r\n*.*\r\n\r\n 2 \r\n 10 \r\n 63.8 "
                                                          "\r\nFiles\r\n10\r\n 0 \r\nIndex.html"
                                                          "\r\nList.txt\r\n"));
        settings.close();
        startAgain();
        // The box shows U+FFFD in place of the bad byte, while the getter below returns the
        // original bytes. A folder name taken from the shown text would not exist on the disk.
        QCOMPARE(control<QLineEdit>("TBXFolderName")->text(),
                 QString::fromStdString(temp) + "/caf\uFFFD");
        QCOMPARE(window().FolderNameText(), target);

        QMimeData data;
        // Built from percent-encoded bytes, since fromLocalFile takes a QString and would lose the
        // byte. E9 becomes %E9, and the slashes are exempt so that the path keeps its parts.
        data.setUrls(
            {QUrl::fromEncoded(QByteArray("file://") +
                               QByteArray::fromStdString(destination).toPercentEncoding("/"))});
        dropOn(control<QLineEdit>("TBXToFolder"), &data);
        QCOMPARE(window().ToFolderText(), destination);

        m_dialogs.textAnswers = {"List.txt"};
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        // The prompt for the name is of the kind input, so looking for the kind message catches
        // error boxes only.
        QVERIFY(std::none_of(m_dialogs.shown.begin(), m_dialogs.shown.end(),
                             [](const auto& box) { return box.kind == "message"; }));
        // Binary mode and a comparison of the whole contents check the folder's bytes and the CR
        // LF together.
        std::ifstream list(destination + "/List.txt", std::ios::binary);
        const std::string listed((std::istreambuf_iterator<char>(list)),
                                 std::istreambuf_iterator<char>());
        QCOMPARE(listed, target + "/a.txt\r\n");

        window().close();
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = settings.readAll().split('\n');
        QCOMPARE(lines[0], QByteArray::fromStdString(target + "\r"));
        QCOMPARE(lines[2], QByteArray::fromStdString(destination + "\r"));
        settings.close();

        // Another name of bytes that are not UTF-8 shows the same text, yet is read back.
        const std::string alike = temp + "/caf\xE8";
        // E8 and E9 both show as U+FFFD, so the text in the box does not change here. A window
        // that noticed new names by comparing shown texts would go on returning the old bytes.
        window().SetFolderNameText(alike);
        QCOMPARE(window().FolderNameText(), alike);

        startAgain();
        // The new window has loaded the E9 name again; once the text is replaced, those kept bytes
        // must no longer be returned.
        control<QLineEdit>("TBXFolderName")->setText("/edited");
        QCOMPARE(window().FolderNameText(), std::string("/edited"));
#endif
    }

    void emptyFolderMessageThenIdleCaption() {
        // Only the destination is filled in, so one empty folder box is enough to stop the run.
        window().SetToFolderText(m_temp->path().toStdString());
        QString captionWhileShown;
        // Reads the button while the message is up: it already carries the caption of a run in
        // progress, and the checks below require the idle one to return even though the run ended
        // early.
        m_dialogs.onShow = [&] { captionWhileShown = control<QPushButton>("Command1")->text(); };
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

        QCOMPARE(m_dialogs.shown.size(), std::size_t(1));
        QCOMPARE(m_dialogs.shown[0].text,
                 std::string("対象フォルダあるいは出力先のフォルダが入力されていません。"));
        QCOMPARE(m_dialogs.shown[0].title, std::string("Ｅｒｒｏｒ"));
        QCOMPARE(captionWhileShown, QString("出力中..."));
        QCOMPARE(control<QPushButton>("Command1")->text(), kIdle);
    }

    void secondClickDuringRunIsIgnored() {
        QStringList sources = prepareListRun(5);
        m_dialogs.textAnswers = {"List.txt"};
        int clicksDuringRun = 0;
        // The run hands control to this hook between its steps, as an event loop would deliver a
        // user's click. The counter is raised before the click, so that a run nested inside it
        // could not click again without end.
        m_dialogs.onProcessEvents = [&] {
            if (clicksDuringRun == 0) {
                ++clicksDuringRun;
                control<QPushButton>("Command1")->click();
            }
        };
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

        QCOMPARE(clicksDuringRun, 1);
        QCOMPARE(m_dialogs.shown.size(), std::size_t(1));  // no second name box
        // Five lines, one for each source file: the ignored click neither cut the list short nor
        // added to it.
        QCOMPARE(listLines(tempPath("dest/List.txt")).size(), 5);
        QCOMPARE(control<QPushButton>("Command1")->text(), kIdle);
    }

    void closeDuringRunFinishesOutputThenCloses() {
        QStringList sources = prepareListRun(5);
        m_dialogs.textAnswers = {"List.txt"};
        bool closeAsked = false;
        bool closedAtOnce = true;
        // Waits for a caption that reports progress, so the close comes after some output has been
        // written. Visibility is read straight after close(), which shows whether the window put
        // the closing off until the run was over.
        m_dialogs.onProcessEvents = [&] {
            if (!closeAsked && window().StartCaption().find("%完了") != std::string::npos) {
                closeAsked = true;
                window().close();
                closedAtOnce = !window().isVisible();
            }
        };
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);

        QVERIFY(closeAsked);
        QVERIFY(!closedAtOnce);
        // The click above returned only when the run had ended, and by then the window has closed
        // without being asked a second time.
        QVERIFY(!window().isVisible());
        QStringList lines = listLines(tempPath("dest/List.txt"));
        // One to four of the five lines mean that the run stopped early but kept what it had. The
        // loop below also fails on the marker listLines returns for a line without its ending, so
        // the last line has to be whole.
        QVERIFY2(!lines.isEmpty() && lines.size() < 5, qPrintable(lines.join('|')));
        for (const QString& line : lines) QVERIFY2(sources.contains(line), qPrintable(line));
        QVERIFY(QFile::exists(tempPath("Setting.ini")));
    }

    void firstCloseWritesTheDefaults() {
        window().close();
        QFile file(tempPath("Setting.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file writes 63.8 with the decimal point of the C locale in force, so the expected
        // bytes take it from there: 63,8 where that is a comma.
        const QByteArray point = std::localeconv()->decimal_point;
        QCOMPARE(file.readAll(), "\r\n*.*\r\n\r\n 0 \r\n 10 \r\n 63" + point +
                                     "8 \r\nFiles\r\n10\r\n 0 \r\nIndex.html\r\nList.txt\r\n");
    }

    void settingsRoundTrip_data() {
        QTest::addColumn<bool>("sizeUnit");
        QTest::newRow("count unit") << false;
        QTest::newRow("size unit") << true;
    }
    // Every field set through the window, closed, and found back at the next start. With
    // the size unit, selecting it while loading stores the counter's initial 10 as the
    // size limit, in place of the saved one.
    void settingsRoundTrip() {
        QFETCH(bool, sizeUnit);
        control<QLineEdit>("TBXFolderName")->setText("/データ/写真");
        control<QLineEdit>("TBXExt")->setText("*.jpg");
        control<QLineEdit>("TBXToFolder")->setText("/出力 先");
        control<QComboBox>("CMBOut")->setCurrentIndex(4);
        control<QCheckBox>("CHKSub")->click();
        window().State().HtmlName = "Page.html";
        window().State().ListName = "Picks.txt";
        auto* counter = control<QLineEdit>("TBXCounter");
        // 25 is stored as the file limit by the click on the size option, and 12.5 as the size
        // limit by the click back. For the size unit a third click stores 30 as the file limit.
        counter->setText("25");
        QTest::mouseClick(option(1), Qt::LeftButton);
        counter->setText("12.5");
        QTest::mouseClick(option(0), Qt::LeftButton);
        if (sizeUnit) {
            counter->setText("30");
            QTest::mouseClick(option(1), Qt::LeftButton);
        }
        // Typed after the last toggle, so this value belongs to neither limit. It has to come back
        // from the counter's own line in the file.
        counter->setText(sizeUnit ? "7.5" : "40");

        window().close();
        startAgain();
        QCOMPARE(control<QLineEdit>("TBXFolderName")->text(), QString("/データ/写真"));
        QCOMPARE(control<QLineEdit>("TBXExt")->text(), QString("*.jpg"));
        QCOMPARE(control<QLineEdit>("TBXToFolder")->text(), QString("/出力 先"));
        QCOMPARE(control<QComboBox>("CMBOut")->currentIndex(), 4);
        QCOMPARE(control<QCheckBox>("CHKSub")->checkState(), Qt::Checked);
        QCOMPARE(window().State().HtmlName, std::string("Page.html"));
        QCOMPARE(window().State().ListName, std::string("Picks.txt"));
        // 30 or 25, the count stored by the last switch to the size unit; the 40 left in the
        // counter has not become the limit.
        QCOMPARE(int(window().State().FileLimit), sizeUnit ? 30 : 25);
        QCOMPARE(window().State().SizeLimit, sizeUnit ? 10.0 : 12.5);
        // After a toggle the count unit reads File, so the caption is restored as it was saved and
        // not reset to the default Files.
        QCOMPARE(control<QLabel>("Label3")->text(), QString(sizeUnit ? "MB" : "File"));
        QVERIFY(option(sizeUnit ? 1 : 0)->isChecked());
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString(sizeUnit ? "7.5" : "40"));
    }

    // A damaged file starts the window with the lines before the fault applied.
    void damagedSettingsStillStart_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("outIndex");
        // Decoded as the system's text: UTF-8 (each bad byte a replacement character) on
        // POSIX, the ANSI code page on Windows.
        QTest::newRow("binary garbage") << QByteArray("\xff\xfe\x01\r\n\x80*.\xc3\r\n\x01\x02", 13)
                                        << QString::fromLocal8Bit("\x80*.\xc3") << 0;
        // The fourth line has no line ending, yet its 3 is applied.
        QTest::newRow("ends after line 4")
            << QByteArray("/a\r\n*.txt\r\n/b\r\n 3 ") << "*.txt" << 3;
        // The methods run from 0 to 4, so 9 is refused and 0 stays, while the three lines before
        // it are kept.
        QTest::newRow("method out of range")
            << QByteArray("/a\r\n*.txt\r\n/b\r\n 9 \r\n") << "*.txt" << 0;
    }
    void damagedSettingsStillStart() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, ext);
        QFETCH(int, outIndex);
        m_window.reset();
        writeFile(tempPath("Setting.ini"), contents);
        startAgain();
        QVERIFY(window().isVisible());
        QCOMPARE(control<QLineEdit>("TBXExt")->text(), ext);
        QCOMPARE(control<QComboBox>("CMBOut")->currentIndex(), outIndex);
        // The counter and the unit come after the fault in each of the rows, so both keep their
        // defaults.
        QCOMPARE(control<QLineEdit>("TBXCounter")->text(), QString("10"));
        QCOMPARE(control<QLabel>("Label3")->text(), QString("Files"));
    }

    void greyedSubfolderBoxLeavesGreyOnTheFirstClick() {
        m_window.reset();
        // The ninth line is the value of the subfolder box; 2 is the grey state, beside 0 for off
        // and 1 for on.
        writeFile(tempPath("Setting.ini"),
                  "\r\n*.*\r\n\r\n 0 \r\n 10 \r\n 63.8 \r\nFiles\r\n10\r\n 2 \r\nIndex.html\r\n"
                  "List.txt\r\n");
        startAgain();
        auto* sub = control<QCheckBox>("CHKSub");
        QCOMPARE(window().SubValue(), 2);
        QList<int> values;
        for (int i = 0; i < 3; ++i) {
            sub->click();
            values << window().SubValue();
        }
        // From grey the clicks give on, off, on. A Qt check box left with three states would go
        // on, off and then grey again, so the box has to drop the third state once it is left.
        QCOMPARE(values, QList<int>({1, 0, 1}));
    }

    void qtDialogsTitlesAndAnswers() {
        tumblot::QtDialogs dialogs(&window());
        // Each call below blocks until its box is closed, so the answers are lined up beforehand
        // and used in turn, one for each box: Ok, No, a cancelled prompt and a typed text.
        BoxAnswerer answerer({BoxAnswerer::clickButton(QMessageBox::Ok),
                              BoxAnswerer::clickButton(QMessageBox::No),
                              [](QWidget* box) {
                                  if (auto* d = qobject_cast<QDialog*>(box)) d->reject();
                              },
                              BoxAnswerer::acceptInput("typed")});
        auto ok = dialogs.ShowMessage("<b>plain</b>", "", tumblot::MessageButtons::Ok);
        auto no = dialogs.ShowMessage("q", "t", tumblot::MessageButtons::YesNoCancel);
        std::string cancelled = dialogs.AskText("prompt", "title", "default");
        std::string typed = dialogs.AskText("prompt", "", "default");

        QCOMPARE(answerer.unexpected, 0);
        QCOMPARE(ok, tumblot::MessageAnswer::Ok);
        QCOMPARE(no, tumblot::MessageAnswer::No);
        // A cancelled prompt returns an empty string, not the default it was offering.
        QCOMPARE(cancelled, std::string());
        QCOMPARE(typed, std::string("typed"));
        QCOMPARE(answerer.seen.size(), 4);
        // Boxes 0 and 3 were given an empty title and show the program's name instead.
        QCOMPARE(answerer.seen[0].title, QString("Tumblot"));
        QCOMPARE(answerer.seen[0].text, QString("<b>plain</b>"));
        QCOMPARE(answerer.seen[1].title, QString("t"));
        QVERIFY(answerer.seen[1].yesIsDefault);
        QVERIFY(!answerer.seen[1].hasIcon);
        QCOMPARE(answerer.seen[3].title, QString("Tumblot"));
    }

    // The output-name prompt leaves room for its whole title beside a title bar's icon and
    // buttons; an error box on a long path wraps it anywhere, and one on a path too long for
    // the screen shows its beginning and its end, its buttons on the screen.
    void qtBoxesFitTheirTextsAndTheScreen() {
        tumblot::QtDialogs dialogs(&window());
        BoxAnswerer answerer({BoxAnswerer::reject(), BoxAnswerer::reject(), BoxAnswerer::reject()});
        dialogs.AskText("出力ファイル名:", "出力ファイル名を入力してください。", "List.txt");
        QString deep, deeper;
        // Adds up to 990 characters without a blank, so wrapping at words would find no place to
        // break.
        for (int i = 0; i < 40; ++i) deep += QString("/folder_without_blanks_%1").arg(i);
        // The number is padded to three digits, so each part has 11 characters and the path 3300,
        // too much for the screen even when wrapped.
        for (int i = 0; i < 300; ++i) deeper += QString("/folder_%1").arg(i, 3, 10, QChar('0'));
        const QString sentence = "ファイルをコピーできませんでした。";
        dialogs.ShowMessage((sentence + "\n" + deep + "\nNo space left").toStdString(),
                            "Ｅｒｒｏｒ", tumblot::MessageButtons::Ok);
        dialogs.ShowMessage(
            (sentence + "\n" + deeper + "/last.txt\nPermission denied").toStdString(), "Ｅｒｒｏｒ",
            tumblot::MessageButtons::Ok);

        QCOMPARE(answerer.unexpected, 0);
        QCOMPARE(answerer.seen.size(), 3);
        const SeenBox& prompt = answerer.seen[0];
        // Six text heights are set aside for the icon and the buttons of the title bar. A title
        // 240 pixels wide with text 20 pixels high asks for a box of at least 360.
        QVERIFY2(
            prompt.size.width() >= prompt.titleWidth + 6 * prompt.textHeight,
            qPrintable(
                QString("%1 for a title of %2").arg(prompt.size.width()).arg(prompt.titleWidth)));

        const SeenBox& wrapped = answerer.seen[1];
        QVERIFY2(wrapped.size.width() <= wrapped.screen.width(),
                 qPrintable(QString::number(wrapped.size.width())));
        // The message itself has two line breaks, so more than two show that the path was wrapped.
        // With all breaks removed the text must equal the original, which proves that wrapping
        // lost or added no other character.
        QVERIFY(wrapped.text.count('\n') > 2);
        QCOMPARE(QString(wrapped.text).remove('\n'), sentence + deep + "No space left");

        const SeenBox& elided = answerer.seen[2];
        QVERIFY2(elided.size.height() <= elided.screen.height(),
                 qPrintable(QString::number(elided.size.height())));
        QVERIFY(elided.size.width() <= elided.screen.width());
        QVERIFY(elided.buttonsInside);
        // Breaks may fall anywhere in the path, so they are taken out before the beginning and the
        // end are compared. The ellipsis marks the part left out between the two, and the reason
        // for the error stays readable at the end.
        const QString flat = QString(elided.text).remove('\n');
        QVERIFY(flat.startsWith(sentence + "/folder_000/folder_001"));
        QVERIFY(flat.endsWith("/folder_299/last.txtPermission denied"));
        QVERIFY(flat.contains(QString::fromUtf8("…")));
    }
};

QTEST_MAIN(MainformTest)
#include "mainform_test.moc"
