// SPDX-License-Identifier: MIT
#include "engine/renamed_copies.h"

namespace tumblot {

// Counts each call but stores only the first pair, which Message reads, so its text is meaningful
// only after an Add.
void RenamedCopies::Add(const std::string& source, const std::string& copy) {
    if (count_++ > 0) return;
    firstSource_ = source;
    firstCopy_ = copy;
}

std::string RenamedCopies::Message() const {
    return "出力先で使えない文字を「_」に置き換えて、ファイル " + std::to_string(count_) +
           " 個を別の名前でコピーしました。\n最初のもの:\n" + firstSource_ + "\n→ " + firstCopy_;
}

}  // namespace tumblot
