// SPDX-License-Identifier: MIT
#include "platform/error_message.h"

namespace tumblot {
namespace {

// Turns a PlatformError into box text: the operation picks the opening sentence, and ErrorMessage
// appends the path and the reason from ReasonText.
const char* FailureSentence(Operation operation) {
    switch (operation) {
        case Operation::List:
            return "フォルダの内容を読み取れませんでした。";
        case Operation::ReadAttributes:
            return "ファイルの属性を読み取れませんでした。";
        case Operation::ReadLength:
            return "ファイルのサイズを読み取れませんでした。";
        case Operation::Copy:
            return "ファイルをコピーできませんでした。";
        case Operation::Create:
            return "ファイルを作成できませんでした。";
        case Operation::Write:
            return "ファイルに書き込めませんでした。";
        case Operation::Close:
            return "ファイルの書き込みを完了できませんでした。";
        case Operation::Open:
            return "ファイルを開けませんでした。";
        case Operation::Read:
            return "ファイルを読み取れませんでした。";
        case Operation::Rename:
            return "ファイルを置き換えられませんでした。";
        case Operation::Remove:
            return "ファイルを削除できませんでした。";
        case Operation::Start:
            return "プログラムを起動できませんでした。";
    }
    // Reached only by a value that matches no case above; the function must still return a valid
    // string.
    return "ファイルの操作に失敗しました。";
}

}  // namespace

std::string ReasonText(const PlatformError& error) {
    // Tested first, so this failure gets the fixed sentence whatever error.reason() holds.
    if (error.failure() == Failure::NotInCodePage)
        return "システムの文字コードで表せない文字を含んでいます。";
    return error.reason();
}

std::string ErrorMessage(const PlatformError& error) {
    std::string message = FailureSentence(error.operation());
    // Each part brings its own leading line break, so a Copy failure with a path but no reason
    // gives two lines and no trailing break.
    if (!error.path().empty()) message += "\n" + error.path();
    std::string reason = ReasonText(error);
    // Tests the chosen text, not error.reason(), so NotInCodePage keeps its line even with an
    // empty system reason.
    if (!reason.empty()) message += "\n" + reason;
    return message;
}

}  // namespace tumblot
