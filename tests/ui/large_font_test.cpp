// SPDX-License-Identifier: MIT
// The three windows on a desktop whose default font has 20 points: their layouts and fonts
// grow with it, so no control is cut off or covers another, and the boxes take the main
// window's font.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/qt/qt_dialogs.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/layout_checks.h"
#include "tests/support/memory_platform.h"
#include "ui/about_form.h"
#include "ui/folder_select.h"
#include "ui/mainform.h"
#include "ui/twips.h"

namespace {

// Builds each window under an enlarged application font and measures the result against a design
// made for 9 points. initTestCase sets the font for the whole run, so it has to come before the
// windows, which the test slots build one by one over a single shared m_platform. Each layout slot
// shows its window, waits until it is exposed, and then compares its font, its width and the
// faults the layout helpers report.
constexpr double kDesktopPoints = 20;

// Joins both lists into one failure message, so a window that breaks layout and captions at once
// reports the two together.
QString faultsText(const QStringList& layout, const QStringList& captions) {
    return (layout + captions).join(", ");
}

}  // namespace

class LargeFontTest : public QObject {
    Q_OBJECT

  private:
    tumblot::test::MemoryPlatform m_platform;

    // Turns a design width in twips (1440 to the inch) into pixels and scales it by 20/9. At 96
    // dpi, 2355 twips are 157 pixels, times 20/9 about 348.9, so 348 and 349 pass: the tolerance
    // of one pixel absorbs rounding. QVERIFY2 returns from this helper alone; the calling slot
    // goes on, though the failure is recorded.
    static void checkScaledSize(const QWidget& window, const QSize& size, int twipsWidth) {
        const double expected = twipsWidth * window.logicalDpiX() / 1440.0 * kDesktopPoints / 9;
        QVERIFY2(qAbs(size.width() - expected) <= 1,
                 qPrintable(QString("%1 for %2").arg(size.width()).arg(expected)));
    }

  private slots:
    void initTestCase() { QApplication::setFont(QFont("Sans Serif", int(kDesktopPoints))); }

    void mainWindow() {
        tumblot::Mainform window(m_platform.Services());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.font().pointSizeF(), kDesktopPoints);
        checkScaledSize(window, window.centralWidget()->size(), 2355);
        const QStringList layout = tumblot::test::LayoutFaults(
            window, {"Label1", "TBXFolderName", "Command2", "Label2", "TBXExt", "Label4",
                     "TBXToFolder", "Command3", "Label5", "CMBOut", "Frame1", "OPTOption0",
                     "OPTOption1", "TBXCounter", "UpDown1", "Label3", "CHKSub", "Command1"});
        const QStringList captions = tumblot::test::CaptionFaults(window);
        QVERIFY2(layout.isEmpty() && captions.isEmpty(), qPrintable(faultsText(layout, captions)));
        const QStringList menu = tumblot::test::MenuFaults(window);
        QVERIFY2(menu.isEmpty(), qPrintable(menu.join(", ")));
        QCOMPARE(window.height(), window.centralWidget()->height() + window.menuWidget()->height());
    }

    void folderChooser() {
        tumblot::test::FakeMainWindow form;
        tumblot::FolderSelect chooser(form, m_platform.Services());
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QCOMPARE(chooser.font().pointSizeF(), kDesktopPoints);
        checkScaledSize(chooser, chooser.size(), 2790);
        const QStringList layout = tumblot::test::LayoutFaults(
            chooser, {"CurFolder", "Dir1", "Drive1", "TBNOK", "BTNCancel"});
        const QStringList captions = tumblot::test::CaptionFaults(chooser);
        QVERIFY2(layout.isEmpty() && captions.isEmpty(), qPrintable(faultsText(layout, captions)));
    }

    // The notice of authorship still ends before its picture and the warning wraps within
    // its label; the two styled labels grow as the rest.
    void aboutBox() {
        tumblot::AboutForm about(m_platform.Services(), QIcon(QPixmap(32, 32)));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.font().pointSizeF(), kDesktopPoints);
        checkScaledSize(about, about.size(), 4755);
        const QStringList layout =
            tumblot::test::LayoutFaults(about,
                                        {"picIcon", "lblTitle", "Label2", "Version", "Label1",
                                         "Image1", "Label3", "cmdOK", "cmdSysInfo"},
                                        {"Image1>Label1"});
        const QStringList captions = tumblot::test::CaptionFaults(about);
        QVERIFY2(layout.isEmpty() && captions.isEmpty(), qPrintable(faultsText(layout, captions)));
        auto* authorship = about.findChild<QLabel*>("Label1");
        // Measures the drawn text, not the label, whose box may reach further than its words: left
        // edge plus text width must not pass the picture's left edge.
        QVERIFY(authorship->x() + authorship->fontMetrics().horizontalAdvance(authorship->text()) <=
                about.findChild<QLabel*>("Image1")->x());
        // 12 points in the design become 12 * 20 / 9, about 26.7. Label2 below has the design's 9
        // points and so comes out at 20.
        QCOMPARE(about.findChild<QLabel*>("lblTitle")->font().pointSizeF(),
                 12 * kDesktopPoints / 9);
        QCOMPARE(about.findChild<QLabel*>("Label2")->font().pointSizeF(), kDesktopPoints);
    }

    // A message box over the main window shows its font, not the desktop's.
    void boxesTakeTheMainWindowsFont() {
        tumblot::Mainform window(m_platform.Services());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QFont seen;
        QTimer poll;
        // ShowMessage blocks in an event loop of its own, so the timer has to be running
        // beforehand and its handler does the work from inside that loop. Ticks before the box
        // appears find no message box and do nothing; then the font is copied and the box
        // accepted, which lets the call return.
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = box->font();
                box->accept();
            }
        });
        poll.start(0);
        tumblot::QtDialogs(&window).ShowMessage("x", "Ｅｒｒｏｒ", tumblot::MessageButtons::Ok);
        // The desktop font has 20 points too, so the size alone cannot tell the two fonts apart;
        // the list of families can.
        QCOMPARE(seen.families(), window.font().families());
        QCOMPARE(seen.pointSizeF(), kDesktopPoints);
    }
};

QTEST_MAIN(LargeFontTest)
#include "large_font_test.moc"
