// SPDX-License-Identifier: MIT
// The About box over an empty registry, which names no system-information tool.

#include "ui/about_form.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/support/layout_checks.h"
#include "tests/support/memory_platform.h"
#include "ui/twips.h"

using tumblot::AboutForm;

class AboutFormTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<tumblot::test::MemoryPlatform> m_platform;
    QIcon m_icon;

    std::unique_ptr<AboutForm> open() {
        auto about = std::make_unique<AboutForm>(m_platform->Services(), m_icon);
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
        m_platform = std::make_unique<tumblot::test::MemoryPlatform>();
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

    // Every control inside the client area, none on top of another but the picture at the
    // right end of the notice of authorship; picIcon takes its picture's size. The fonts of
    // the two styled labels, the fixed frame, and Tab going between the two buttons only.
    void layoutFontsFrameAndTabOrder() {
        auto about = open();
        const QStringList faults =
            tumblot::test::LayoutFaults(*about,
                                        {"picIcon", "lblTitle", "Label2", "Version", "Label1",
                                         "Image1", "Label3", "cmdOK", "cmdSysInfo"},
                                        {"Image1>Label1"});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        const QStringList cut = tumblot::test::CaptionFaults(*about);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        QCOMPARE(about->size(), tumblot::test::ClientTwipsSize(*about));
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
        QTest::mouseClick(about->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
        const auto& shown = m_platform->dialogs.shown;
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].text, std::string("現時点ではｼｽﾃﾑ情報を使用できません"));
        QCOMPARE(shown[0].title, std::string());  // the box shows the application title
        QVERIFY(shown[0].buttons == tumblot::MessageButtons::Ok);
        QVERIFY(m_platform->processes.started.empty());
        QVERIFY(about->isVisible());
    }

    // Enter presses the button that has the focus: on ｼｽﾃﾑ情報 it starts the look-up (here
    // its message) and the box stays open.
    void enterOnSystemInformationPressesIt() {
        auto about = open();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>("cmdSysInfo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_platform->dialogs.shown.size(), std::size_t(1));
        QVERIFY(about->isVisible());
    }

    // The notice of authorship fits on its line before the picture at its right end; the
    // copying warning wraps within its label.
    void authorshipAndWarningLabels() {
        auto about = open();
        auto* authorship = about->findChild<QLabel*>("Label1");
        QCOMPARE(authorship->text(), QString("© 2026 開発チーム"));
        QVERIFY(authorship->x() + authorship->fontMetrics().horizontalAdvance(authorship->text()) <=
                about->findChild<QLabel*>("Image1")->x());
        auto* warning = about->findChild<QLabel*>("Label3");
        QCOMPARE(
            warning->text(),
            QString("警告: 本ソフトウェアの全部または一部を作者の許可なく複製・配布することは、"
                    "著作権の侵害となる場合があります。"));
        QVERIFY(warning->wordWrap());
        QVERIFY(warning->fontMetrics().horizontalAdvance(warning->text()) > warning->width());
        QVERIFY2(warning->heightForWidth(warning->width()) <= warning->height(),
                 qPrintable(QString::number(warning->heightForWidth(warning->width()))));
    }

    // The title takes the palette's text colour, so a light-on-dark desktop shows it.
    void theTitleTakesThePalettesTextColour() {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        const QColor title =
            open()->findChild<QLabel*>("lblTitle")->palette().color(QPalette::WindowText);
        QApplication::setPalette(original);
        QCOMPARE(title, QColor(Qt::white));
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
