// SPDX-License-Identifier: MIT
// The style the windows draw with: as the desktop's at the designed font and with a light
// palette, its indicators and arrows growing with a larger font, and outlines that a dark
// high-contrast palette keeps visible.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "ui/readable_style.h"

namespace {

// Black and yellow, as a high-contrast desktop scheme gives them.
QPalette HighContrast() {
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, Qt::black);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Mid})
        palette.setColor(role, Qt::yellow);
    palette.setColor(QPalette::Dark, Qt::black);
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

QImage Drawn(QWidget& control, QStyle& style, const QPalette& palette) {
    control.setStyle(&style);
    control.setPalette(palette);
    control.resize(control.sizeHint());
    QImage image(control.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    control.render(&image);
    return image;
}

// The pixels that stand out on black (yellow, also where it is blended into an edge).
int BrightPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > 60) ++count;
    return count;
}

}  // namespace

class ReadableStyleTest : public QObject {
    Q_OBJECT

  private slots:
    // With the designed font and a light palette every control is drawn exactly as the
    // desktop's style draws it.
    void theDesignedLookIsTheDesktopStyles() {
        std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
        tumblot::ReadableStyle readable(QStyleFactory::create("Fusion"));
        QRadioButton radio("指定ファイル数まで");
        QCheckBox check("サブフォルダも検索");
        QLineEdit box("10");
        for (QWidget* control : std::initializer_list<QWidget*>{&radio, &check, &box}) {
            const QImage before = Drawn(*control, *plain, QPalette());
            QCOMPARE(Drawn(*control, readable, QPalette()), before);
            control->setStyle(nullptr);
        }
        QCOMPARE(readable.pixelMetric(QStyle::PM_IndicatorWidth),
                 plain->pixelMetric(QStyle::PM_IndicatorWidth));
    }

    // On black, the unchecked indicators and the box's border are drawn in the text colour,
    // where the desktop's style leaves them black on black.
    void aDarkPaletteKeepsTheOutlines() {
        QVERIFY(tumblot::IsDarkPalette(HighContrast()));
        QVERIFY(!tumblot::IsDarkPalette(QPalette()));
        QCOMPARE(tumblot::FrameLineColor(QPalette()), QPalette().color(QPalette::Mid));
        std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
        tumblot::ReadableStyle readable(QStyleFactory::create("Fusion"));
        QRadioButton radio;
        QCheckBox check;
        QLineEdit box;
        for (QWidget* control : std::initializer_list<QWidget*>{&radio, &check, &box}) {
            const int plainOutline = BrightPixels(Drawn(*control, *plain, HighContrast()));
            const int readableOutline = BrightPixels(Drawn(*control, readable, HighContrast()));
            QVERIFY2(readableOutline > plainOutline + 8,
                     qPrintable(QString("%1: %2 bright pixels, %3 without the outline")
                                    .arg(control->metaObject()->className())
                                    .arg(readableOutline)
                                    .arg(plainOutline)));
            control->setStyle(nullptr);
        }
    }

    // A desktop font of 20 points makes the indicators 20/9 as large.
    void theIndicatorsGrowWithTheFont() {
        const QFont designed = QApplication::font();
        QApplication::setFont(QFont("Sans Serif", 20));
        std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
        tumblot::ReadableStyle readable(QStyleFactory::create("Fusion"));
        for (QStyle::PixelMetric metric :
             {QStyle::PM_IndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight})
            QCOMPARE(readable.pixelMetric(metric), qRound(plain->pixelMetric(metric) * 20 / 9.0));
        QApplication::setFont(designed);
    }
};

QTEST_MAIN(ReadableStyleTest)
#include "readable_style_test.moc"
