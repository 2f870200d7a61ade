// SPDX-License-Identifier: MIT
#include "app/language.h"

#include "text/case_insensitive.h"

namespace tumblot {
namespace {

// The language part of a locale or language tag: "ja" of "ja_JP.UTF-8", "en" of "en-US",
// "C" of "C.UTF-8".
std::string LanguagePart(const std::string& tag) {
    return tag.substr(0, tag.find_first_of("_-.@"));
}

bool SpeaksJapanese(const std::string& tag) {
    const std::string language = LanguagePart(tag);
    return language.empty() || EqualsIgnoreCase(language, "ja") || language == "C" ||
           language == "POSIX";
}

std::string FirstOfList(const std::string& list) {
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) return list.substr(start, end - start);
        start = end + 1;
    }
    return {};
}

}  // namespace

Language ChooseLanguage(const std::string& languageVariable,
                        const std::vector<std::string>& systemLanguages) {
    std::string first = FirstOfList(languageVariable);
    if (first.empty() && !systemLanguages.empty()) first = systemLanguages.front();
    return SpeaksJapanese(first) ? Language::Japanese : Language::English;
}

}  // namespace tumblot
