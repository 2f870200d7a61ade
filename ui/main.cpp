// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <cstdio>

#include "app/texts.h"
#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/termination_requests.h"
#include "ui/mainform.h"
#include "ui/qt_translation.h"

namespace {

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
    const tumblot::LanguageSetup language(tumblot::SystemLanguage());
    QCommandLineParser parser;
    parser.setApplicationDescription(tumblot::TrQt(tumblot::texts::kCommandDescription));
    // Not addHelpOption: its --help-all lists Qt's own options, which are refused here.
    const QCommandLineOption help({"h", "help"}, tumblot::TrQt(tumblot::texts::kHelpOption));
    parser.addOption(help);
    parser.addVersionOption();
    parser.process(app);  // ends the program after --version or an unknown option
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.positionalArguments().isEmpty()) return true;
    std::fprintf(stderr, "%s\n",
                 tumblot::TrQt(tumblot::texts::kArgumentsRefused,
                               {parser.positionalArguments().join(' ').toStdString()})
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
    const tumblot::LanguageSetup language(tumblot::SystemLanguage());
    CloseWindowsOnTerminationRequest(app, terminationRequests);

    tumblot::NativeServices native;
    tumblot::QtDialogs dialogs;
    tumblot::Mainform window(native.Bind(dialogs));
    window.show();
    return app.exec();
}
