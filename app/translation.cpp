// SPDX-License-Identifier: MIT
#include "app/translation.h"

#include <vector>

namespace tumblot {
namespace {

const Translation* g_translation = nullptr;

// Replaces each %N (N from 1 to 9) that has an argument, in one pass over the pattern.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            text += args[static_cast<std::size_t>(next - '1')];
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace

void InstallTranslation(const Translation* translation) { g_translation = translation; }

std::string Tr(const Text& text) {
    return g_translation ? g_translation->Translate(text) : std::string(text.source);
}

std::string Tr(const Text& text, std::initializer_list<std::string> args) {
    return FillIn(Tr(text), std::vector<std::string>(args));
}

}  // namespace tumblot
