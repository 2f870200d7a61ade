// SPDX-License-Identifier: MIT
#include "app/translation.h"

#include <gtest/gtest.h>

#include <string>

#include "app/text_catalogue.h"

namespace tumblot::test {
namespace {

constexpr Text kSample = TUMBLOT_TEXT("Test", "%1は既に存在します。");

TEST(Tr, FillsEachPlaceholderOnceWithItsArgumentAsItIs) {
    EXPECT_EQ(Tr(kSample, {"List.txt"}), "List.txtは既に存在します。");
    // A percent sign that starts no placeholder stays, as in the progress caption.
    EXPECT_EQ(Tr(texts::kProgressCaption, {"10"}), "出力中...10%完了");
    // An argument is not read again: a name holding "%2" stays as it is.
    EXPECT_EQ(Tr(TUMBLOT_TEXT("Test", "%1 / %2"), {"a%2b", "c"}), "a%2b / c");
    EXPECT_EQ(Tr(TUMBLOT_TEXT("Test", "%2 then %1"), {"x", "y"}), "y then x");
    // A placeholder without an argument, and a "%" at the end, are left alone.
    EXPECT_EQ(Tr(TUMBLOT_TEXT("Test", "%1 %3 100%"), {"x"}), "x %3 100%");
}

class Shouting : public Translation {
  public:
    std::string Translate(const Text& text) const override {
        return std::string(text.context) + ":" + text.source;
    }
};

TEST(Tr, GoesThroughTheInstalledTranslationUntilItIsRemoved) {
    EXPECT_EQ(Tr(texts::kIdleCaption), "ランダムセレクト開始♪");
    Shouting translation;
    InstallTranslation(&translation);
    EXPECT_EQ(Tr(texts::kIdleCaption), "Mainform:ランダムセレクト開始♪");
    EXPECT_EQ(Tr(kSample, {"a"}), "Test:aは既に存在します。");
    InstallTranslation(nullptr);
    EXPECT_EQ(Tr(texts::kIdleCaption), "ランダムセレクト開始♪");
}

}  // namespace
}  // namespace tumblot::test
