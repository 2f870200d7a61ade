// SPDX-License-Identifier: MIT
// What assistive tools read of the three windows: a name of its own for every control that
// takes the focus, labels tied to their boxes, the arrows and the counter as spin boxes,
// the text boxes' whole text, the chooser's tree as it is, and a run's progress told now and
// then without the start button's caption. The windows run on the in-memory platform.

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/output_methods.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/memory_platform.h"
#include "ui/about_form.h"
#include "ui/accessible_announcer.h"
#include "ui/folder_select.h"
#include "ui/mainform.h"
#include "ui/message_box_accessible.h"
#include "ui/up_down_arrows.h"

namespace {

// The changes handed on to the platform's bridge: installed before the first window, whose
// name change filter hands on to it. Without a bridge (offscreen) Qt hands nothing to the
// filter itself; a test hands it the events Qt would.
QList<std::pair<QObject*, QAccessible::Event>> g_told;
void RecordTold(QAccessibleEvent* event) { g_told.append({event->object(), event->type()}); }

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// The focusable controls of a window whose accessible name is empty or the same as another
// one's, one text per fault.
QStringList NamingFaults(QWidget& window) {
    QStringList faults;
    QHash<QString, QString> owners;  // name -> control
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || !(control->focusPolicy() & Qt::TabFocus)) continue;
        const QString name = accessible(control)->text(QAccessible::Name);
        if (name.isEmpty())
            faults << control->objectName() + " unnamed";
        else if (owners.contains(name))
            faults << control->objectName() + " named like " + owners[name] + ": " + name;
        else
            owners[name] = control->objectName();
    }
    if (owners.isEmpty()) faults << "no focusable control";
    return faults;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<tumblot::test::MemoryPlatform> m_platform;
    std::unique_ptr<tumblot::Mainform> m_window;

    template <typename T>
    T* control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(name);
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // A folder of count files and the list method, ready to run.
    void prepareListRun(int count) {
        m_platform->fs.AddFolder("C:\\music");
        m_platform->fs.AddFolder("D:\\lists");
        for (int i = 0; i < count; ++i)
            m_platform->fs.AddFile("C:\\music\\f" + std::to_string(i) + ".mp3", 1);
        m_window->SetFolderNameText("C:\\music");
        m_window->SetToFolderText("D:\\lists");
        m_window->SetOutIndex(tumblot::IndexOfMethod(tumblot::OutputMethod::List));
        m_platform->dialogs.textAnswers = {"List.txt"};
    }
    void click(const char* name) {
        QTest::mouseClick(control<QPushButton>(*m_window, name), Qt::LeftButton);
    }

  private slots:
    void initTestCase() { QAccessible::installUpdateHandler(&RecordTold); }
    void init() {
        m_platform = std::make_unique<tumblot::test::MemoryPlatform>();
        m_window = std::make_unique<tumblot::Mainform>(m_platform->Services());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup() {
        m_window.reset();
        m_platform.reset();
    }

    void everyFocusableControlHasANameOfItsOwn() {
        QStringList faults = NamingFaults(*m_window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        QCOMPARE(accessible(control<QPushButton>(*m_window, "Command2"))->text(QAccessible::Name),
                 QString("対象フォルダ名を参照"));
        QCOMPARE(
            accessible(control<QLineEdit>(*m_window, "TBXFolderName"))->text(QAccessible::Name),
            QString("対象フォルダ名"));

        tumblot::test::FakeMainWindow form;
        tumblot::FolderSelect chooser(form, m_platform->Services());
        chooser.show();
        faults = NamingFaults(chooser);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));

        QIcon icon(QPixmap(32, 32));
        tumblot::AboutForm about(m_platform->Services(), icon);
        about.show();
        faults = NamingFaults(about);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        for (const char* image : {"picIcon", "Image1"})
            QVERIFY2(!accessible(control<QLabel>(about, image))->text(QAccessible::Name).isEmpty(),
                     image);
    }

    // Each label with a box is tied to it, without an access key in its caption; the
    // drop-down list is labelled 出力方法 for assistive tools. The unit beside the limit's
    // box labels nothing: a screen reader would speak it in place of the box's name.
    void labelsAreTiedToTheirBoxes() {
        const QList<std::pair<const char*, const char*>> buddies = {{"Label1", "TBXFolderName"},
                                                                    {"Label2", "TBXExt"},
                                                                    {"Label4", "TBXToFolder"},
                                                                    {"Label5", "CMBOut"}};
        for (const auto& [label, box] : buddies) {
            QCOMPARE(control<QLabel>(*m_window, label)->buddy(), control<QWidget>(*m_window, box));
            QVERIFY(!control<QLabel>(*m_window, label)->text().contains('&'));
        }
        const auto labels =
            accessible(control<QComboBox>(*m_window, "CMBOut"))->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->text(QAccessible::Name), QString("出力方法"));
        QCOMPARE(control<QLabel>(*m_window, "Label3")->buddy(), nullptr);
        for (const auto& [label, relation] :
             accessible(control<QLineEdit>(*m_window, "TBXCounter"))->relations(QAccessible::Label))
            QVERIFY(label->object() != control<QLabel>(*m_window, "Label3"));
    }

    // The drop-down lists are named by their label or name, not by their current item; the
    // current item is their value and a text held wholly selected (what a screen reader
    // speaks on the focus and at each change), and the choices are no children.
    void theListsTellTheirCurrentItem() {
        auto* methods = control<QComboBox>(*m_window, "CMBOut");
        methods->setCurrentIndex(0);
        QAccessibleInterface* list = accessible(methods);
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), QString("出力方法"));
        QCOMPARE(list->childCount(), 0);
        methods->setFocus();
        QTest::keyClick(methods, Qt::Key_Down);
        QCOMPARE(list->text(QAccessible::Value), QString("ｼｮｰﾄｶｯﾄ"));
        QAccessibleTextInterface* text = list->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QString("ｼｮｰﾄｶｯﾄ"));
        int start = -1, end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 7));

        tumblot::test::FakeMainWindow form;
        tumblot::FolderSelect chooser(form, m_platform->Services());
        QAccessibleInterface* drives = accessible(control<QComboBox>(chooser, "Drive1"));
        QCOMPARE(drives->text(QAccessible::Name), QString("ドライブ"));
        QCOMPARE(drives->text(QAccessible::Value),
                 control<QComboBox>(chooser, "Drive1")->currentText());
    }

    // The error box shows its title as designed and is heard by it as a word; the About box
    // is heard with its title and version together.
    void boxesAreHeardByTheirTitles() {
        tumblot::InstallMessageBoxAccessible();
        QMessageBox box;
        box.setWindowTitle("Ｅｒｒｏｒ");
        box.setText("ファイルを開けませんでした。");
        QCOMPARE(accessible(&box)->text(QAccessible::Name), QString("エラー"));
        QCOMPARE(accessible(&box)->text(QAccessible::Value),
                 QString("ファイルを開けませんでした。"));
        QCOMPARE(box.windowTitle(), QString("Ｅｒｒｏｒ"));
        QMessageBox information;
        information.setWindowTitle("情報");
        QCOMPARE(accessible(&information)->text(QAccessible::Name), QString("情報"));

        tumblot::AboutForm about(m_platform->Services(), QIcon());
        QCOMPARE(accessible(control<QLabel>(about, "lblTitle"))->text(QAccessible::Name),
                 "Tumblot" + control<QLabel>(about, "Version")->text());
        QCOMPARE(control<QLabel>(about, "lblTitle")->text(), QString("Tumblot"));
    }

    // The counter is a spin box named for the limit, its value the number it holds, told at
    // each change; its description gives the unit and its step follows the unit toggle,
    // while the visible caption stays the unit caption.
    void theCounterIsASpinBoxThatTellsItsValueAndUnit() {
        auto* box = control<QLineEdit>(*m_window, "TBXCounter");
        QAccessibleInterface* counter = accessible(box);
        QCOMPARE(counter->role(), QAccessible::SpinBox);
        QCOMPARE(counter->text(QAccessible::Name), QString("上限値"));
        QCOMPARE(counter->text(QAccessible::Description), QString("単位: ファイル数"));
        QVERIFY(counter->valueInterface() && counter->textInterface());
        QCOMPARE(counter->valueInterface()->currentValue().toDouble(), 10.0);
        QCOMPARE(counter->valueInterface()->minimumStepSize().toDouble(), 1.0);
        QTest::keyClick(control<tumblot::UpDownArrows>(*m_window, "UpDown1"), Qt::Key_Up);
        QCOMPARE(counter->valueInterface()->currentValue().toDouble(), 11.0);

        auto* options = control<QButtonGroup>(*m_window, "OPTOption");
        QTest::mouseClick(options->button(1), Qt::LeftButton);
        QCOMPARE(counter->text(QAccessible::Description), QString("単位: MB"));
        QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), QString("MB"));
        m_window->SetCounterText("63.8");
        QCOMPARE(counter->valueInterface()->currentValue().toDouble(), 63.8);
        QCOMPARE(counter->valueInterface()->minimumStepSize().toDouble(), 0.1);
        QCOMPARE(accessible(control<tumblot::UpDownArrows>(*m_window, "UpDown1"))
                     ->valueInterface()
                     ->minimumStepSize()
                     .toDouble(),
                 0.1);
        QTest::mouseClick(options->button(0), Qt::LeftButton);
        QCOMPARE(counter->text(QAccessible::Description), QString("単位: ファイル数"));
        QCOMPARE(counter->valueInterface()->minimumStepSize().toDouble(), 1.0);
        QCOMPARE(accessible(control<QLineEdit>(*m_window, "TBXExt"))->role(),
                 QAccessible::EditableText);
    }

    // A box's text is one run without attributes, whatever the offset (a screen reader
    // splits the text it speaks by these runs), and each character's place on the screen
    // is where the box shows it, however the box aligns its text.
    void textBoxesTellTheirWholeText() {
        m_window->SetFolderNameText("C:\\music");
        m_window->SetExtText("*");
        for (const char* name : {"TBXFolderName", "TBXExt", "TBXCounter"}) {
            auto* box = control<QLineEdit>(*m_window, name);
            QAccessibleTextInterface* text = accessible(box)->textInterface();
            QVERIFY2(text, name);
            const int count = text->characterCount();
            QCOMPARE(text->text(0, count), box->text());
            const QRect shown(box->mapToGlobal(QPoint(0, 0)), box->size());
            for (int offset = 0; offset < count; ++offset) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(std::make_pair(start, end), std::make_pair(0, count));
                const QRect character = text->characterRect(offset);
                QVERIFY2(shown.contains(character), name);
                const QPoint inside(character.left() + character.width() / 4,
                                    character.center().y());
                QCOMPARE(text->offsetAtPoint(inside), offset);
            }
        }
    }

    // The arrows are one spin box whose value is the counter's; its actions step it as the
    // arrows do.
    void theSpinnerIsASpinBoxWithTheCountersValue() {
        auto* arrows = control<tumblot::UpDownArrows>(*m_window, "UpDown1");
        QAccessibleInterface* spinner = accessible(arrows);
        QCOMPARE(spinner->role(), QAccessible::SpinBox);
        QCOMPARE(spinner->childCount(), 0);
        QCOMPARE(spinner->text(QAccessible::Value), QString("10"));
        QVERIFY(spinner->valueInterface());
        QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 10.0);

        QTest::keyClick(arrows, Qt::Key_Up);
        QCOMPARE(spinner->valueInterface()->currentValue().toDouble(), 11.0);
        QVERIFY(spinner->actionInterface());
        spinner->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        spinner->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(spinner->text(QAccessible::Value), QString("9"));
        QCOMPARE(m_window->CounterText(), std::string("9"));
    }

    // Tree items are expanded only when they are open on folders below them, and the hidden
    // header has a name rather than the column's number.
    void theChoosersTreeTellsWhatIsOpen() {
        m_platform->fs.AddFolder("C:\\music");
        m_platform->fs.AddFolder("C:\\music\\live");
        m_platform->fs.AddFolder("C:\\music\\studio");
        tumblot::test::FakeMainWindow form;
        form.folderName = "C:\\music";
        tumblot::FolderSelect chooser(form, m_platform->Services());
        chooser.show();
        auto* tree = control<QTreeWidget>(chooser, "Dir1");
        QAccessibleInterface* treeAccessible = accessible(tree);
        int items = 0;
        for (int i = 0; i < treeAccessible->childCount(); ++i) {
            QAccessibleInterface* item = treeAccessible->child(i);
            if (item->role() != QAccessible::TreeItem) {
                QCOMPARE(item->text(QAccessible::Name), QString("フォルダ"));
                continue;
            }
            ++items;
            const QString name = item->text(QAccessible::Name);
            const bool open = name == "C:\\" || name == "music";
            QVERIFY2(item->state().expanded == open, qPrintable(name));
        }
        QCOMPARE(items, 4);
    }

    // A run of a hundred files changes the caption at every file; done within a second,
    // assistive tools hear only its end, with the number of files delivered.
    void aQuickRunIsHeardOnlyAtItsEnd() {
        prepareListRun(150);
        m_window->SetCounterText("100");
        auto* progress = m_window->findChild<tumblot::AccessibleAnnouncer*>("progressTeller");
        auto* end = m_window->findChild<tumblot::AccessibleAnnouncer*>("endTeller");
        QVERIFY(progress && end);
        QSignalSpy heard(progress, &tumblot::AccessibleAnnouncer::announced);
        QSignalSpy ended(end, &tumblot::AccessibleAnnouncer::announced);
        int takenFiles = 0;  // one pass of events each, after its caption
        m_platform->dialogs.onProcessEvents = [&] { ++takenFiles; };
        click("Command1");
        QCOMPARE(takenFiles, 101);  // the last one crosses the limit
        QCOMPARE(heard.size(), 0);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(0).toString(), QString("出力完了 100 ファイル"));
        // Told as a notification that appears, which a screen reader speaks wherever the
        // focus is; nothing of it is seen.
        QAccessibleInterface* told = accessible(end);
        QCOMPARE(told->role(), QAccessible::Notification);
        QCOMPARE(told->text(QAccessible::Name), QString("出力完了 100 ファイル"));
        QVERIFY(end->isVisible());
        QCOMPARE(end->size(), QSize(0, 0));
        QAccessibleInterface* start = accessible(control<QPushButton>(*m_window, "Command1"));
        QCOMPARE(start->text(QAccessible::Name), QString("ランダムセレクト開始"));
        QCOMPARE(control<QPushButton>(*m_window, "Command1")->text(),
                 QString("ランダムセレクト開始♪"));
    }

    // The same run at a tenth of a second a file, by the window's clock: a tenth is heard
    // when a second has passed since the run's start and since the last one heard (11 %,
    // 21 %, ... 91 %; 100 % comes too soon after), then the end.
    void aSlowRunIsHeardAtMostOnceASecond() {
        prepareListRun(150);
        m_window->SetCounterText("100");
        auto* progress = m_window->findChild<tumblot::AccessibleAnnouncer*>("progressTeller");
        QVERIFY(progress);
        QStringList heard;
        std::vector<std::chrono::steady_clock::time_point> times;
        connect(progress, &tumblot::AccessibleAnnouncer::announced, [&](const QString& text) {
            heard << text;
            times.push_back(m_platform->clock.now);
        });
        m_platform->dialogs.onProcessEvents = [&] {
            m_platform->clock.Advance(std::chrono::milliseconds(100));
        };
        click("Command1");
        QCOMPARE(heard.size(), 9);
        QCOMPARE(heard.first(), QString("出力中 11%"));
        QCOMPARE(heard.last(), QString("出力中 91%"));
        for (std::size_t i = 1; i < times.size(); ++i)
            QVERIFY(times[i] - times[i - 1] >= std::chrono::seconds(1));
    }

    // The start button's caption changes are no changes of its name, from the first one on
    // (its name was set before any tool listened); a new name of its own is told.
    void theStartButtonsCaptionIsNoNameChange() {
        const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(filter);
        QVERIFY(filter);
        auto* startButton = control<QPushButton>(*m_window, "Command1");
        QAccessibleEvent captionChanged(startButton, QAccessible::NameChanged);
        g_told.clear();
        for (const char* caption : {"出力中 1%", "出力中 2%"}) {
            startButton->setText(caption);
            filter(&captionChanged);
        }
        QVERIFY(g_told.isEmpty());
        startButton->setAccessibleName("開始");
        filter(&captionChanged);
        QCOMPARE(g_told.size(), 1);
        QCOMPARE(g_told[0],
                 std::make_pair(static_cast<QObject*>(startButton), QAccessible::NameChanged));
    }

    // Esc during a run ends it after the current file with the output finished, and the
    // window stays open; Esc without a run does nothing.
    void escapeStopsARunAndKeepsTheWindow() {
        prepareListRun(20);
        m_window->SetCounterText("20");
        auto* end = m_window->findChild<tumblot::AccessibleAnnouncer*>("endTeller");
        QSignalSpy ended(end, &tumblot::AccessibleAnnouncer::announced);
        int pumps = 0;
        m_platform->dialogs.onProcessEvents = [&] {
            if (++pumps == 3) QTest::keyClick(m_window.get(), Qt::Key_Escape);
        };
        click("Command1");
        QCOMPARE(pumps, 3);
        QCOMPARE(m_platform->fs.Lines("D:\\lists\\List.txt").size(), std::size_t(3));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->StartCaption(), std::string("ランダムセレクト開始♪"));
        QVERIFY(!m_window->State().CloseRequested);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.last().at(0).toString(), QString("出力中止 3 ファイル"));

        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(m_window->isVisible());
        m_platform->dialogs.onProcessEvents = nullptr;
        m_platform->dialogs.textAnswers = {"List.txt"};
        m_platform->dialogs.messageAnswers = {tumblot::MessageAnswer::Yes};
        click("Command1");
        QCOMPARE(m_platform->fs.Lines("D:\\lists\\List.txt").size(), std::size_t(20));
        QCOMPARE(ended.last().at(0).toString(), QString("出力完了 20 ファイル"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
