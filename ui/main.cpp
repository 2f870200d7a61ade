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
#include "ui/main_window.h"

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

QString HelpDescription() {
    return QString::fromUtf8(
        "フォルダからファイルをランダムに選び、コピー・ショートカット・リスト・HTML で出力します。"
        "入力は Setting.ini に保存されます。");
}

// The program's own options: --help and --version. Not addHelpOption: its --help-all
// lists Qt's own options, which the window system takes before these are read.
struct OwnOptions {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, QString::fromUtf8("このヘルプを表示する。")};

    OwnOptions() {
        parser.setApplicationDescription(HelpDescription());
        parser.addOption(help);
        parser.addVersionOption();
    }
};

// Answers --help and --version, which need no display, before the window system is
// reached, and ends the program then. A bare start, the usual one, builds no application
// for it.
void AnswerHelpOrVersion(int argc, char* argv[]) {
    if (argc <= 1) return;
    QCoreApplication app(argc, argv);
    SetApplicationIdentity();
    QTranslator translator;
    InstallQtTranslation(app, translator);
    OwnOptions options;
    // Qt's own options (-style, -session, ...) are not known here: only the window
    // system's application takes them, so they are no error yet.
    options.parser.parse(app.arguments());
    if (options.parser.isSet(options.help)) options.parser.showHelp(0);
    if (options.parser.isSet("version")) options.parser.showVersion();
}

// Refuses what is left on the command line once the window system's application has
// taken its own options (-platform, -style, -session from a session manager, ...): the
// settings file is the only configuration. False when the program is to end with the
// returned exit status.
bool AcceptRemainingArguments(QApplication& app, int& exitStatus) {
    if (app.arguments().size() <= 1) return true;
    OwnOptions options;
    options.parser.process(app);  // ends the program after an unknown option
    if (options.parser.positionalArguments().isEmpty()) return true;
    std::fprintf(stderr, "%s\n",
                 QString::fromUtf8("tumblot: 引数は指定できません: %1")
                     .arg(options.parser.positionalArguments().join(' '))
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
    AnswerHelpOrVersion(argc, argv);

    QApplication app(argc, argv);
    SetApplicationIdentity();
    QGuiApplication::setDesktopFileName(tumblot::kDesktopFileName);
    QTranslator qtTranslator;
    InstallQtTranslation(app, qtTranslator);
    int exitStatus = 0;
    if (!AcceptRemainingArguments(app, exitStatus)) return exitStatus;
    CloseWindowsOnTerminationRequest(app, terminationRequests);

    tumblot::NativeServices native;
    tumblot::QtDialogs dialogs;
    tumblot::Mainform window(native.Bind(dialogs));
    window.show();
    return app.exec();
}
