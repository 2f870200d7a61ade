// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/texts.h"
#include "cli/command_line.h"
#include "cli/command_line_run.h"
#include "cli/qt_options.h"
#include "cli/terminal_dialogs.h"
#include "platform/app_identity.h"
#include "platform/build_info.h"
#include "platform/native_services.h"
#include "platform/termination_requests.h"
#include "ui/qt_translation.h"

namespace {

// The window's program, beside this one.
std::string WindowProgram() {
    std::vector<char> buffer(4096);
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string self = n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : "";
    std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) +
           "/tumblot-window";
}

// Becomes the window's program with the same arguments (Qt's own options, if any), so the
// window opens as the program it always was, in this process.
int OpenWindow(char* argv[]) {
    const std::string program = WindowProgram();
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "tumblot: %s: %s\n", program.c_str(), std::strerror(errno));
    return tumblot::kExitFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> own =
        tumblot::WithoutQtOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (own.empty()) return OpenWindow(argv);

    const int terminationRequests = tumblot::WatchTerminationRequests();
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
        tumblot::NativeServices native;
        return tumblot::RunFromCommandLine(parsed.request, native, terminationRequests);
    } catch (const std::exception& error) {
        // What the run itself cannot report: the current folder gone, say.
        std::fputs(
            tumblot::MessageLines(tumblot::Tr(tumblot::texts::kUnexpectedError, {error.what()}))
                .c_str(),
            stderr);
        return tumblot::kExitFailed;
    }
}
