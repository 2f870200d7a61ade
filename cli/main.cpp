// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/text_catalogue.h"
#include "cli/command_line.h"
#include "cli/command_line_run.h"
#include "cli/console.h"
#include "cli/qt_options.h"
#include "cli/terminal_dialogs.h"
#include "platform/app_identity.h"
#include "platform/build_info.h"
#include "platform/native_services.h"
#include "ui/qt_translation.h"

// Runs the command-line program from its arguments to its exit status. Qt's own options are taken
// out first; with nothing left the window is opened, otherwise the rest is parsed and either
// answered with a text or made as a draw. Help and version go to standard output, usage errors and
// exceptions to standard error.
int main(int argc, char* argv[]) {
    const std::vector<std::string> own =
        tumblot::WithoutQtOptions(tumblot::CommandLineArguments(argc, argv));
    // Gets the untouched argv, so on POSIX the window's program still receives the Qt options left
    // out of own. It comes before the console and Qt are set up, which this path does not need.
    if (own.empty()) return tumblot::OpenWindow(argv);

    tumblot::PrepareConsole();
    // QCoreApplication may take arguments it knows out of argv; own was copied before that.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(tumblot::kApplicationTitle);
    QCoreApplication::setApplicationVersion(tumblot::kVersionText);
    const tumblot::LanguageSetup language(tumblot::SystemLanguage());

    const tumblot::ParsedArguments parsed = tumblot::ParseArguments(own);
    switch (parsed.kind) {
        case tumblot::ParsedArguments::Kind::Help:
            std::fputs(tumblot::HelpText().c_str(), stdout);
            return tumblot::kExitAsAsked;
        case tumblot::ParsedArguments::Kind::Version:
            std::printf("%s %s\n", tumblot::kApplicationTitle, tumblot::kVersionText);
            return tumblot::kExitAsAsked;
        case tumblot::ParsedArguments::Kind::UsageError:
            std::fprintf(stderr, "tumblot: %s\n%s", parsed.error.c_str(),
                         tumblot::UsageText().c_str());
            return tumblot::kExitUsage;
        case tumblot::ParsedArguments::Kind::Draw:
            break;
    }
    try {
        // Built inside the try, so a failure to construct the services also ends in a message and
        // kExitFailed.
        tumblot::NativeServices native;
        return tumblot::RunFromCommandLine(parsed.request, native);
    } catch (const std::exception& error) {
        // What the run itself cannot report: the current folder gone, say.
        std::fputs(
            tumblot::MessageLines(tumblot::Tr(tumblot::texts::kUnexpectedError, {error.what()}))
                .c_str(),
            stderr);
        return tumblot::kExitFailed;
    }
}
