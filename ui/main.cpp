// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <cstdio>

#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/termination_requests.h"
#include "ui/mainform.h"

namespace {

// Qt's own texts (the buttons はい, いいえ, キャンセル, the --help texts) in Japanese, as
// the rest of the window.
void InstallQtTranslation(QCoreApplication& app, QTranslator& translator) {
    if (translator.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(tumblot::kApplicationTitle);
    QCoreApplication::setApplicationVersion(tumblot::kVersionText);
}

// Answers --help and --version, which need no display, before the window system is
// reached. Anything else on the command line is refused: the settings file is the only
// configuration. False when the program is to end with the returned exit status. A bare
// start, the usual one, has nothing to answer and builds no application for it.
bool AcceptCommandLine(int argc, char* argv[], int& exitStatus) {
    if (argc <= 1) return true;
    QCoreApplication app(argc, argv);
    SetApplicationIdentity();
    QTranslator translator;
    InstallQtTranslation(app, translator);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(
        "フォルダからファイルをランダムに選び、コピー・ショートカット・リスト・HTML で出力します。"
        "入力は Setting.ini に保存されます。"));
    // Not addHelpOption: its --help-all lists Qt's own options, which are refused here.
    const QCommandLineOption help({"h", "help"}, QString::fromUtf8("このヘルプを表示する。"));
    parser.addOption(help);
    parser.addVersionOption();
    parser.process(app);  // ends the program after --version or an unknown option
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.positionalArguments().isEmpty()) return true;
    std::fprintf(stderr, "%s\n",
                 QString::fromUtf8("tumblot: 引数は指定できません: %1")
                     .arg(parser.positionalArguments().join(' '))
                     .toLocal8Bit()
                     .constData());
    exitStatus = 1;
    return false;
}

// Closes the windows, which saves the settings, when the system asks the program to end;
// a request that came while the program was starting closes them once they are shown.
void CloseWindowsOnTerminationRequest(QApplication& app, int requests) {
    if (requests < 0) return;
    auto* notifier = new QSocketNotifier(requests, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        tumblot::TakeTerminationRequests();
        QApplication::closeAllWindows();
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    const int terminationRequests = tumblot::WatchTerminationRequests();
    int exitStatus = 0;
    if (!AcceptCommandLine(argc, argv, exitStatus)) return exitStatus;

    QApplication app(argc, argv);
    SetApplicationIdentity();
    QGuiApplication::setDesktopFileName(tumblot::kDesktopFileName);
    QTranslator qtTranslator;
    InstallQtTranslation(app, qtTranslator);
    CloseWindowsOnTerminationRequest(app, terminationRequests);

    tumblot::NativeServices native;
    tumblot::QtDialogs dialogs;
    tumblot::Mainform window(native.Bind(dialogs));
    window.show();
    return app.exec();
}
