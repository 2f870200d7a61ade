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
        // Active, not only shown: the tests follow the keyboard focus, which the platform
        // may hand over a few event loop passes after showing.
        if (!QTest::qWaitForWindowActive(about.get())) qFatal("About box not active");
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

    // Places and sizes in twips (picIcon takes its picture's size), the fonts of the two
    // styled labels, the fixed frame, and Tab going between the two buttons only.
    void controlsSitAtTheirPlaces() {
        struct Control {
            const char* name;
            int left, top, width, height;
        };
        const Control controls[] = {
            {"lblTitle", 1200, 360, 2445, 240}, {"Label2", 960, 120, 2655, 255},
            {"Version", 1920, 600, 1335, 255},  {"Label1", 2640, 840, 1935, 255},
            {"Image1", 4440, 826, 240, 240},    {"Label3", 120, 1200, 3015, 855},
            {"cmdOK", 3240, 1200, 1380, 345},   {"cmdSysInfo", 3240, 1680, 1380, 345},
        };
        auto about = open();
        for (const Control& c : controls) {
            auto* widget = about->findChild<QWidget*>(c.name);
            QVERIFY2(widget, c.name);
            QCOMPARE(widget->geometry(),
                     tumblot::TwipsRect(*about, c.left, c.top, c.width, c.height));
        }
        QCOMPARE(about->findChild<QLabel*>("picIcon")->pos(),
                 tumblot::TwipsPoint(*about, 240, 240));
        QCOMPARE(about->size(), tumblot::TwipsRect(*about, 0, 0, 4755, 2100).size());
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));

        const QFont title = about->findChild<QLabel*>("lblTitle")->font();
        QCOMPARE(title.pointSize(), 12);
        QVERIFY(title.bold() && title.italic());
        const QFont description = about->findChild<QLabel*>("Label2")->font();
        QCOMPARE(description.pointSize(), 9);
        QVERIFY(!description.bold() && description.italic());

        QStringList tabOrder;
        for (int i = 0; i < 3 && QApplication::focusWidget(); ++i) {
            tabOrder << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(tabOrder, (QStringList{"cmdOK", "cmdSysInfo", "cmdOK"}));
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
