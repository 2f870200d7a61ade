// SPDX-License-Identifier: MIT
// The real window during a long run: a run whose draws are all refused, one busy with a
// large copy, or one that waits for a hanging shortcut maker, still lets the window process
// its events, so a close request ends the run at once; and a fast run of many files
// repaints its caption at most once a frame.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/memory_platform.h"
#include "tests/support/platform_builder.h"
#include "ui/mainform.h"

namespace {

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

}  // namespace

class RunLivenessTest : public QObject {
    Q_OBJECT

  private:
    // Shows the window with a run's inputs in its controls: the folders, subfolders not
    // searched, and the method's position in CMBOut.
    void showWithInputs(tumblot::Mainform& window, const QString& target,
                        const QString& destination, int method) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetFolderNameText(target.toStdString());
        window.SetToFolderText(destination.toStdString());
        window.SetSubValue(0);
        window.findChild<QComboBox*>("CMBOut")->setCurrentIndex(method);
    }

    // Ends every box that shows with the answer, looking every given milliseconds.
    static void answerBoxes(QTimer& timer, QDialog::DialogCode answer, int milliseconds) {
        connect(&timer, &QTimer::timeout, [answer] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->done(answer);
        });
        timer.start(milliseconds);
    }

    // Starts a run and asks the window to close 300 ms into it: the run must have been
    // going then, and must end within a second of the request.
    void closeDuringTheRun(tumblot::Mainform& window) {
        // A box would stop the run where no test answers it: close any at once.
        QTimer boxCloser;
        answerBoxes(boxCloser, QDialog::Rejected, 10);
        QElapsedTimer clock;
        qint64 closeAskedAt = -1;
        bool runActiveAtClose = false;
        QTimer::singleShot(300, &window, [&] {
            closeAskedAt = clock.elapsed();
            runActiveAtClose = window.State().RunActive;
            window.close();
        });
        clock.start();
        QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        qint64 endedAt = clock.elapsed();

        QVERIFY2(closeAskedAt >= 0, "the window processed no events during the run");
        QVERIFY(runActiveAtClose);
        QVERIFY2(endedAt - closeAskedAt < 1000,
                 qPrintable(QString("the run went on %1 ms after the close request")
                                .arg(endedAt - closeAskedAt)));
    }

  private slots:
    void closeDuringRefusedDrawsEndsTheRunWithinASecond() {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QDir(temp.path()).mkdir("src");
        QDir(temp.path()).mkdir("dest");
        // Every name is in the destination already, so every draw of the copy method is
        // refused, and drawing all of them takes many seconds.
        constexpr int kFiles = 3000;
        for (int i = 0; i < kFiles; ++i) {
            QString name = QString("f%1.mp3").arg(i);
            writeFile(temp.filePath("src/" + name), "new");
            writeFile(temp.filePath("dest/" + name), "mine");
        }
        // The settings file in a folder of the test's own.
        tumblot::test::FakeAppIdentity app;
        app.applicationDirectory = app.dataDirectory = temp.path().toStdString();
        tumblot::NativeServices native;
        // The real event pump of the program: the test is about what it lets through.
        tumblot::QtDialogs dialogs;
        tumblot::Mainform window(
            tumblot::test::PlatformBuilder(native, dialogs).App(app).WithoutIndex().Build());
        showWithInputs(window, temp.filePath("src"), temp.filePath("dest"), 0);

        closeDuringTheRun(window);
        QVERIFY(!window.isVisible());
        // Nothing copied or left half-written; the settings were saved on the close.
        QCOMPARE(QDir(temp.filePath("dest")).entryList(QDir::Files | QDir::Hidden).size(), kFiles);
        QFile settings(temp.filePath("Setting.ini"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readLine(), temp.filePath("src").toUtf8() + "\r\n");
    }

    void closeDuringALargeCopyAbandonsItWithinASecond() {
        // A 5 GB file copied in pieces that take 10 ms each, as onto a slow disk: the whole
        // copy would take over three seconds.
        tumblot::test::MemoryPlatform mp;
        mp.fs.AddFile("C:\\src\\disc.iso", std::int64_t{5} << 30);
        mp.fs.AddFolder("C:\\dest");
        mp.fs.onCopyPiece = [] { QThread::msleep(10); };
        tumblot::QtDialogs dialogs;
        tumblot::Mainform window(mp.Services(dialogs, tumblot::SteadyClock()));
        showWithInputs(window, "C:\\src", "C:\\dest", 0);

        closeDuringTheRun(window);
        QVERIFY(!window.isVisible());
        // Nothing under the copy's name; the settings were saved on the close.
        QVERIFY(mp.fs.Names("C:\\dest").empty());
        QVERIFY(mp.fs.Exists(mp.app.applicationDirectory + "\\Setting.ini"));
    }

    // A list run of 20,000 files changes the caption at every one (a hundred texts); the
    // button is painted at most once a frame, besides the busy caption, the idle one and
    // the name box's coming and going, and shows the idle caption when the run is over.
    void fastRunPaintsItsCaptionAtMostOnceAFrame() {
        tumblot::test::MemoryPlatform mp;
        for (int i = 0; i < 20000; ++i) mp.fs.AddFile("C:\\src\\f" + std::to_string(i) + ".mp3", 1);
        mp.fs.AddFolder("C:\\dest");
        tumblot::QtDialogs dialogs;
        tumblot::Mainform window(mp.Services(dialogs, tumblot::SteadyClock()));
        showWithInputs(window, "C:\\src", "C:\\dest", 2);
        window.SetCounterText("20000");
        auto* button = window.findChild<QPushButton*>("Command1");
        const QString idle = button->text();
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        button->installEventFilter(&counter);
        // The name box answered with its default name as soon as it shows.
        QTimer boxAnswerer;
        answerBoxes(boxAnswerer, QDialog::Accepted, 0);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(button, Qt::LeftButton);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(mp.fs.Lines("C:\\dest\\List.txt").size(), std::size_t{20000});
        QVERIFY2(counter.paints <= elapsed / tumblot::Mainform::kCaptionFrameMilliseconds + 6,
                 qPrintable(QString("%1 paints in %2 ms").arg(counter.paints).arg(elapsed)));
        QCOMPARE(button->text(), idle);
    }

    // A shortcut maker that hangs (a stalled network destination): the close ends the
    // wait, the settings are saved, and the maker is left to finish on its own.
    void closeDuringAHangingShortcutMakerEndsTheWait() {
#ifdef Q_OS_WIN
        QSKIP("the hanging maker is a shell script");
#else
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QDir(temp.path()).mkdir("src");
        QDir(temp.path()).mkdir("dest");
        writeFile(temp.filePath("src/a.mp3"), "a");
        const QString maker = temp.filePath("lnkforge");
        writeFile(maker, "#!/bin/sh\nsleep 3\n");
        QVERIFY(QFile::setPermissions(maker, QFile::ReadOwner | QFile::ExeOwner));
        tumblot::test::FakeAppIdentity app;
        app.applicationDirectory = app.dataDirectory = temp.path().toStdString();
        app.shortcutMakerPath = maker.toStdString();
        tumblot::NativeServices native;
        tumblot::QtDialogs dialogs;
        tumblot::Mainform window(
            tumblot::test::PlatformBuilder(native, dialogs).App(app).WithoutIndex().Build());
        showWithInputs(window, temp.filePath("src"), temp.filePath("dest"), 1);

        closeDuringTheRun(window);
        QVERIFY(!window.isVisible());
        QFile settings(temp.filePath("Setting.ini"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readLine(), temp.filePath("src").toUtf8() + "\r\n");
#endif
    }
};

QTEST_MAIN(RunLivenessTest)
#include "run_liveness_test.moc"
