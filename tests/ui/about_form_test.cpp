// The About box on this platform, where no registry names a system-information tool.

#include "ui/AboutForm.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "ui/Twips.h"

class AboutFormTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<tumblot::NativeServices> m_native;
    std::unique_ptr<tumblot::QtDialogs> m_dialogs;
    QIcon m_icon;

    std::unique_ptr<AboutForm> open() {
        auto about = std::make_unique<AboutForm>(m_native->SystemRegistry(), m_native->Processes(),
                                                 m_native->Listing(), *m_dialogs, m_icon);
        about->show();
        if (!QTest::qWaitForWindowExposed(about.get())) qFatal("About box not shown");
        return about;
    }
    static QString label(AboutForm& about, const char* name) {
        return about.findChild<QLabel*>(name)->text();
    }

  private slots:
    void init() {
        m_native = std::make_unique<tumblot::NativeServices>();
        m_dialogs = std::make_unique<tumblot::QtDialogs>();
        QPixmap picture(32, 32);
        picture.fill(Qt::darkCyan);
        m_icon = QIcon(picture);
    }

    void everyOpeningShowsTheSameCaptions() {
        for (int opening = 0; opening < 2; ++opening) {
            auto about = open();
            QCOMPARE(about->windowTitle(), QString("About Tumblot"));
            QCOMPARE(label(*about, "Version"), QString(" Version: 3.5"));
            QCOMPARE(label(*about, "lblTitle"), QString("Tumblot"));
            QCOMPARE(label(*about, "Label2"), QString("ファイルランダム抽出ソフトウェア"));
            QCOMPARE(about->findChild<QPushButton*>("cmdSysInfo")->text(),
                     QString("ｼｽﾃﾑ情報(&S)..."));
            auto* picIcon = about->findChild<QLabel*>("picIcon");
            QCOMPARE(picIcon->pixmap().size(), QSize(32, 32));
            QCOMPARE(picIcon->size(), QSize(32, 32));
            // The picture comes from the dialog's own resources.
            QCOMPARE(about->findChild<QLabel*>("Image1")->pixmap().size(), QSize(16, 16));
            QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>("cmdOK"));
        }
    }

    void enterAndEscapeClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void enterAndEscapeClose() {
        QFETCH(int, key);
        QFETCH(int, result);
        auto about = open();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!about->isVisible());
        QCOMPARE(about->result(), result);
    }

    void systemInformationIsUnavailableAndTheBoxStaysOpen() {
        auto about = open();
        QString text, title;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            poll.stop();
            text = box->text();
            title = box->windowTitle();
            box->accept();
        });
        poll.start();
        QTest::mouseClick(about->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
        QVERIFY(!poll.isActive());
        QCOMPARE(text, QString("現時点ではｼｽﾃﾑ情報を使用できません"));
        QCOMPARE(title, QString("Tumblot"));
        QVERIFY(about->isVisible());
    }

    // Line1: the white two-pixel line is drawn over the grey one.
    void theLineIsDrawnWhite() {
        auto about = open();
        const QImage image = about->grab().toImage();
        const QPoint middle = tumblot::TwipsPoint(*about, 2400, 1080);
        const auto white = [&](int row) {
            return image.pixelColor(middle.x(), row) == QColor(Qt::white);
        };
        QVERIFY(white(middle.y()) || white(middle.y() - 1));
    }
};

QTEST_MAIN(AboutFormTest)
#include "about_form_test.moc"
