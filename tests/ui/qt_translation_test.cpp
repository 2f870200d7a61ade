// SPDX-License-Identifier: MIT
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// The program loads Qt's Japanese translation from where QLibraryInfo says Qt keeps its
// translations: the installed ones, or on Windows the folder that the qt.conf beside the
// program names. Qt's own buttons must then read Japanese.
class QtTranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void qtButtonsReadJapanese() {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QTranslator translator;
        QVERIFY2(translator.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_", folder),
                 qPrintable("no qtbase_ja.qm in " + folder));
        QCoreApplication::installTranslator(&translator);

        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString("キャンセル"));
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), QString("はい(&Y)"));
        QCOMPARE(box.button(QDialogButtonBox::No)->text(), QString("いいえ(&N)"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
