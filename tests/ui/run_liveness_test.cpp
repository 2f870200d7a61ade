// SPDX-License-Identifier: MIT
// The real window during a long run: a run whose draws are all refused still lets the
// window process its events, so a close request ends the run at once.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/platform_builder.h"
#include "ui/main_window.h"

namespace {

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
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
        tumblot::Mainform window(
            tumblot::test::PlatformBuilder(native, dialogs).App(app).WithoutChangeWatch().Build());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetFolderNameText(temp.filePath("src").toStdString());
        window.SetToFolderText(temp.filePath("dest").toStdString());
        window.SetSubValue(0);
        window.findChild<QComboBox*>("CMBOut")->setCurrentIndex(0);

        // A box would stop the run where no test answers it: close any at once.
        QTimer boxCloser;
        connect(&boxCloser, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        boxCloser.start(10);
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
        QVERIFY(!window.isVisible());
        // Nothing copied or left half-written; the settings were saved on the close.
        QCOMPARE(QDir(temp.filePath("dest")).entryList(QDir::Files | QDir::Hidden).size(), kFiles);
        QFile settings(temp.filePath("Setting.ini"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readLine(), temp.filePath("src").toUtf8() + "\r\n");
    }
};

QTEST_MAIN(RunLivenessTest)
#include "run_liveness_test.moc"
