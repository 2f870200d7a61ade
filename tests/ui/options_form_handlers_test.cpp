// SPDX-License-Identifier: MIT
#include "ui/handlers/options_form_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblot {
namespace {

// Checks the functions behind the options dialog on plain values, with no window open. EntryOf
// turns DrawOptions into the texts and ticks that the controls show, and OptionsOfEntry turns such
// an entry back into options or an error text. The cases share no state.
TEST(OptionsFormHandlers, AReadySetAddsItsPatternsOnce) {
    const std::string once = WithReadySet("*.MP3; *.txt", ReadySet::Music);
    // Searching backwards from 0 can match only at the start, so the user's patterns must keep
    // their place and spelling.
    EXPECT_EQ(once.rfind("*.MP3;*.txt;*.flac", 0), 0u) << once;
    EXPECT_EQ(WithReadySet(once, ReadySet::Music), once);
    EXPECT_NE(WithReadySet("", ReadySet::Pictures).find("*.jpg"), std::string::npos);
    EXPECT_NE(WithReadySet("", ReadySet::Videos).find("*.mkv"), std::string::npos);
}

TEST(OptionsFormHandlers, TheJunkTickAddsAndRemovesTheUsualJunkOnly) {
    // The lower-case spelling counts as the usual junk entry too: ticking adds no second one, and
    // unticking takes this one away.
    const std::vector<std::string> own = {"*.bak", "thumbs.db"};
    const std::vector<std::string> ticked = WithUsualJunk(own, true);
    EXPECT_TRUE(ExcludesUsualJunk(ticked));
    EXPECT_EQ(ticked.size(), own.size() + UsualJunk().size() - 1);  // Thumbs.db held already
    EXPECT_EQ(WithUsualJunk(ticked, false), std::vector<std::string>{"*.bak"});
    EXPECT_FALSE(ExcludesUsualJunk(own));
}

TEST(OptionsFormHandlers, SeedsAreWholeNumbersOf64Bits) {
    EXPECT_EQ(ParseSeed(" 42 "), 42u);
    EXPECT_EQ(ParseSeed("18446744073709551615"), 18446744073709551615ULL);
    // The fourth text is 2^64, one above the largest seed, and must be refused instead of wrapping
    // to 0.
    for (const char* bad : {"", "-1", "4.2", "18446744073709551616", "0x10", "12 3"})
        EXPECT_FALSE(ParseSeed(bad)) << bad;
}

TEST(OptionsFormHandlers, AnEntryGivesItsOptionsOrTellsWhatIsWrong) {
    DrawOptions options;
    options.exclusions = WithUsualJunk({}, true);
    options.seed = 7;
    OptionsEntry entry = EntryOf(options);
    EXPECT_TRUE(entry.excludeJunk);
    EXPECT_EQ(entry.exclusions, "");  // the junk shows as the tick alone
    EXPECT_TRUE(entry.fixedSeed);
    EXPECT_EQ(entry.seed, "7");

    entry.morePatterns = "*.mp3;*.ogg";
    EntryResult result = OptionsOfEntry(entry, "\\");
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(result.options.morePatterns, (std::vector<std::string>{"*.mp3", "*.ogg"}));
    EXPECT_TRUE(ExcludesUsualJunk(result.options.exclusions));
    EXPECT_EQ(result.options.seed, 7u);

    // The seed text still reads 7 here, but without the tick it gives no seed.
    entry.fixedSeed = false;
    EXPECT_FALSE(OptionsOfEntry(entry, "\\").options.seed);
    entry.fixedSeed = true;
    entry.seed = "seven";
    EXPECT_FALSE(OptionsOfEntry(entry, "\\").error.empty());
    entry.seed = "7";
    // An exclusion containing the separator passed in is refused, and the error quotes it.
    entry.exclusions = "music\\old";
    EXPECT_NE(OptionsOfEntry(entry, "\\").error.find("music\\old"), std::string::npos);
    entry.exclusions = "a/b";
    EXPECT_TRUE(OptionsOfEntry(entry, "/").error.find("a/b") != std::string::npos);
}

TEST(OptionsFormHandlers, DrawnSoFarNamesBothCounts) {
    const std::string text = DrawnSoFarText({12, 345});
    EXPECT_NE(text.find("12"), std::string::npos);
    EXPECT_NE(text.find("345"), std::string::npos);
}

}  // namespace
}  // namespace tumblot
