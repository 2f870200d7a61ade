// SPDX-License-Identifier: MIT
#include "app/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblot::test {
namespace {

// Runs ChooseLanguage over values of LANGUAGE paired with lists of system languages, both passed
// in as arguments, so no case has to change the environment. The first non-empty entry of the
// colon-separated variable decides: ":ja" gives Japanese on an en-US system. With no entry at all,
// as in ":", the first system language decides, and an empty list gives Japanese.
TEST(ChooseLanguage, JapaneseForJapaneseOrTheCLocaleEnglishOtherwise) {
    struct Case {
        std::string languageVariable;
        std::vector<std::string> system;
        Language expected;
    };
    const std::vector<Case> cases = {
        {"", {"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
        {"", {"ja_JP.UTF-8"}, Language::Japanese},
        {"", {"C"}, Language::Japanese},
        {"", {"C.UTF-8"}, Language::Japanese},
        {"", {"POSIX"}, Language::Japanese},
        {"", {}, Language::Japanese},
        {"", {"en-US", "en"}, Language::English},
        {"", {"de-DE", "ja-JP"}, Language::English},  // only the first language counts
        {"", {"JA-jp"}, Language::Japanese},
        {"", {"jav-ID"}, Language::English},  // Javanese, not Japanese
        // LANGUAGE comes first when it names a language, whatever the locale.
        {"en", {"C"}, Language::English},
        {"ja", {"en-US"}, Language::Japanese},
        {"en_GB:ja", {"ja-JP"}, Language::English},
        {":ja", {"en-US"}, Language::Japanese},
        {":", {"en-US"}, Language::English},
        {"fr", {"ja-JP"}, Language::English},
    };
    for (const Case& c : cases) {
        // Calling front() on an empty vector is undefined, so the case without system languages
        // gets a label instead.
        const std::string first = c.system.empty() ? "(none)" : c.system.front();
        EXPECT_EQ(ChooseLanguage(c.languageVariable, c.system), c.expected)
            << "LANGUAGE=" << c.languageVariable << ", system " << first;
    }
}

}  // namespace
}  // namespace tumblot::test
