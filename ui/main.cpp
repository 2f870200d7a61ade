#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(tumblot::kApplicationTitle);

    // Qt's own buttons (はい, いいえ, キャンセル) in Japanese, as the rest of the window.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    tumblot::NativeServices native;
    tumblot::QtDialogs dialogs;
    tumblot::Mainform window(native.Bind(dialogs));
    window.show();
    return app.exec();
}
