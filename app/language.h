// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tumblot {

// The languages the program speaks. Japanese is the one it is written in.
enum class Language { Japanese, English };

// The language to show, from the LANGUAGE variable (a colon-separated list, possibly empty)
// and the system's UI languages, first preferred first ("ja-JP", "en-US", "C"). Only the
// first language counts, LANGUAGE's when it names any: Japanese when it is Japanese, or
// when it is the C or POSIX locale (C.UTF-8 included) or there is none; English otherwise.
Language ChooseLanguage(const std::string& languageVariable,
                        const std::vector<std::string>& systemLanguages);

}  // namespace tumblot
