// SPDX-License-Identifier: MIT
#include "cli/qt_options.h"

#include <array>
#include <string_view>

namespace tumblot {
namespace {

// The options QGuiApplication and QApplication take from the command line, with one
// dash; those in the first list take the next argument as their value.
constexpr std::array<std::string_view, 19> kWithValue = {"-platform",
                                                         "-platformpluginpath",
                                                         "-platformtheme",
                                                         "-plugin",
                                                         "-qwindowgeometry",
                                                         "-qwindowicon",
                                                         "-qwindowtitle",
                                                         "-session",
                                                         "-style",
                                                         "-stylesheet",
                                                         "-display",
                                                         "-geometry",
                                                         "-title",
                                                         "-name",
                                                         "-visual",
                                                         "-font",
                                                         "-fn",
                                                         "-background",
                                                         "-foreground"};
// The size must match the number of names: surplus elements would be empty views, and an empty
// argument would then count as a Qt option.
constexpr std::array<std::string_view, 7> kWithoutValue = {
    "-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-qmljsdebugger", "-testability"};

// Compares whole names, case included, so "--style" or "-styles" is not taken for "-style".
template <std::size_t N>
bool Among(std::string_view argument, const std::array<std::string_view, N>& names) {
    for (std::string_view name : names)
        if (argument == name) return true;
    return false;
}

// "-style=Fusion", "-qmljsdebugger=port:1234".
bool IsJoinedQtOption(std::string_view argument) {
    // The first equals sign ends the name, so "-title=a=b" is looked up as "-title". The value is
    // part of the same argument, so the one after it is not skipped.
    std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view name = argument.substr(0, equals);
    return Among(name, kWithValue) || Among(name, kWithoutValue);
}

}  // namespace

// Goes through the arguments once and keeps the order of what stays: "-style", "Fusion", "-n", "5"
// becomes "-n", "5".
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // From "--" on, everything is kept as it stands, the "--" included, so a later operand
        // that looks like a Qt option is not lost. A "--" that follows an option with a value is
        // skipped as that value and does not end the search.
        if (argument == "--") {
            rest.insert(rest.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.end());
            break;
        }
        if (Among(argument, kWithValue)) {
            // Steps over the value. Where the option is the last argument, i passes the end and
            // the loop stops.
            ++i;
            continue;
        }
        if (Among(argument, kWithoutValue) || IsJoinedQtOption(argument)) continue;
        rest.push_back(argument);
    }
    return rest;
}

}  // namespace tumblot
