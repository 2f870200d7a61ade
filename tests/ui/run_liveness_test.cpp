// SPDX-License-Identifier: MIT
// The real window during a long run: a run whose draws are all refused, or one busy with a
// large copy, still lets the window process its events, so a close request ends the run at
// once.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "platform/memory/memory_file_system.h"
#include "platform/native_services.h"
#include "platform/path_style.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/fake_process_starter.h"
#include "tests/support/fake_registry.h"
#include "tests/support/fake_volumes.h"
#include "tests/support/scripted_random.h"
#include "ui/main_window.h"

namespace {

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A box would stop the run where no test answers it: closes any at once, while it lives.
class BoxCloser {
  public:
    BoxCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        m_timer.start(10);
    }

  private:
    QTimer m_timer;
};

// When a close request came during a click's run and when the run ended, in ms from the click.
struct CloseTiming {
    qint64 askedAt = -1;
    bool runActiveAtClose = false;
    qint64 endedAt = -1;
};

// Clicks the start button and asks the window to close 300 ms later.
CloseTiming clickAndCloseDuringTheRun(tumblot::Mainform& window) {
    QElapsedTimer clock;
    CloseTiming timing;
    QTimer::singleShot(300, &window, [&] {
        timing.askedAt = clock.elapsed();
        timing.runActiveAtClose = window.State().RunActive;
        window.close();
    });
    clock.start();
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    timing.endedAt = clock.elapsed();
    return timing;
}

// What went wrong with a run that a close request should have ended within a second; empty
// when nothing did.
QString closeTimingFault(const CloseTiming& timing) {
    if (timing.askedAt < 0) return "the window processed no events during the run";
    if (!timing.runActiveAtClose) return "the run was over before the close request";
    if (timing.endedAt - timing.askedAt >= 1000)
        return QString("the run went on %1 ms after the close request")
            .arg(timing.endedAt - timing.askedAt);
    return {};
}

}  // namespace

class RunLivenessTest : public QObject {
    Q_OBJECT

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
        tumblot::Mainform window(tumblot::Platform{
            native.Listing(), native.Files(), native.Processes(), native.Random(), dialogs, app,
            native.Paths(), native.SystemRegistry(), native.SystemVolumes()});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetFolderNameText(temp.filePath("src").toStdString());
        window.SetToFolderText(temp.filePath("dest").toStdString());
        window.SetSubValue(0);
        window.findChild<QComboBox*>("CMBOut")->setCurrentIndex(0);

        BoxCloser boxCloser;
        CloseTiming timing = clickAndCloseDuringTheRun(window);

        QString fault = closeTimingFault(timing);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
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
        tumblot::MemoryFileSystem files;
        tumblot::test::FakeAppIdentity app;
        files.AddFolder(app.applicationDirectory);
        files.AddFile("C:\\src\\disc.iso", std::int64_t{5} << 30);
        files.AddFolder("C:\\dest");
        files.onCopyPiece = [] { QThread::msleep(10); };
        tumblot::test::FakeProcessStarter processes;
        tumblot::test::ScriptedRandom random;
        tumblot::QtDialogs dialogs;
        tumblot::WindowsPathStyle paths;
        tumblot::test::FakeRegistry registry;
        tumblot::test::FakeVolumes volumes;
        tumblot::Mainform window(tumblot::Platform{files, files, processes, random, dialogs, app,
                                                   paths, registry, volumes, tumblot::SteadyClock(),
                                                   &files});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetFolderNameText("C:\\src");
        window.SetToFolderText("C:\\dest");
        window.SetSubValue(0);
        window.findChild<QComboBox*>("CMBOut")->setCurrentIndex(0);

        BoxCloser boxCloser;
        CloseTiming timing = clickAndCloseDuringTheRun(window);

        QString fault = closeTimingFault(timing);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!window.isVisible());
        // Nothing under the copy's name; the settings were saved on the close.
        QVERIFY(files.Names("C:\\dest").empty());
        QVERIFY(files.Exists(app.applicationDirectory + "\\Setting.ini"));
    }
};

QTEST_MAIN(RunLivenessTest)
#include "run_liveness_test.moc"
