// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <cstdio>

#include "app/text_catalogue.h"
#include "platform/descriptor_limit.h"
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

// The program's own options: --help and --version. Not addHelpOption: its --help-all
// lists Qt's own options, which the window system takes before these are read.
struct OwnOptions {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, tumblot::TrQt(tumblot::texts::kHelpOption)};

    OwnOptions() {
        parser.setApplicationDescription(tumblot::TrQt(tumblot::texts::kCommandDescription));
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
    const tumblot::LanguageSetup language(tumblot::SystemLanguage());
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
                 tumblot::TrQt(tumblot::texts::kArgumentsRefused,
                               {options.parser.positionalArguments().join(' ').toStdString()})
                     .toLocal8Bit()
                     .constData());
    exitStatus = 1;
    return false;
}

// Closes the windows, which saves the settings, when the system asks the program to end;
// a request that came while the program was starting closes them once they are shown. A
// logout waits for no box: from then on what a box would say (a settings file that cannot
// be saved) goes to standard error, and a box already open is closed as Cancel. taken
// tells that a request came, for one met by a box while the main window was being made.
void CloseWindowsOnTerminationRequest(QApplication& app, int requests, tumblot::QtDialogs& dialogs,
                                      bool& taken) {
    if (requests < 0) return;
    auto* notifier = new QSocketNotifier(requests, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&dialogs, &taken] {
        tumblot::TakeTerminationRequests();
        taken = true;
        dialogs.ReportOnStandardError();
        QApplication::closeAllWindows();
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    tumblot::RaiseDescriptorLimit();
    const int terminationRequests = tumblot::WatchTerminationRequests();
    AnswerHelpOrVersion(argc, argv);

    QApplication app(argc, argv);
    SetApplicationIdentity();
    QGuiApplication::setDesktopFileName(tumblot::kDesktopFileName);
    const tumblot::LanguageSetup language(tumblot::SystemLanguage());
    int exitStatus = 0;
    if (!AcceptRemainingArguments(app, exitStatus)) return exitStatus;
    tumblot::QtDialogs dialogs;
    bool terminationTaken = false;
    CloseWindowsOnTerminationRequest(app, terminationRequests, dialogs, terminationTaken);

    tumblot::NativeServices native;
    tumblot::Mainform window(native.Bind(dialogs));
    // A request answered while a box of the window's start was open (a damaged options
    // file) closed that box only: the window is closed at once, saving the settings.
    if (terminationTaken) {
        window.close();
        return 0;
    }
    window.show();
    return app.exec();
}
