// SPDX-License-Identifier: MIT
#include "tools/lnkforge/lnkforge_options.h"

#include <cstdio>

namespace tumblot {

// Matches the whole argument, case included, against the long and short spellings; both main
// functions call it only for a lone argument and then exit with 0.
bool AnswerInformationOption(std::string_view argument) {
    if (argument == "--version" || argument == "-v") {
        std::printf("lnkforge (Tumblot) %s\n", LNKFORGE_VERSION);
        return true;
    }
    if (argument == "--help" || argument == "-h") {
        std::printf(
            "%s\n"
            "Makes, in the destination folder, a shortcut to each file the path list names\n"
            "(one path a line), named after the file; an existing name is never replaced.\n"
            "Tumblot starts it for its shortcut method.\n\n"
            "  -h, --help     print this text\n"
            "  -v, --version  print the version\n",
            kLnkforgeUsage);
        return true;
    }
    // Nothing is printed here: the caller's argument count check then rejects the lone argument
    // with the usage line and exit code 2.
    return false;
}

}  // namespace tumblot
