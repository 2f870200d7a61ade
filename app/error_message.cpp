// SPDX-License-Identifier: MIT
#include "app/error_message.h"

#include <cstddef>
#include <iterator>

namespace tumblot {
namespace {

// Every operation once, in the order of the enum, with its name and its failure sentence.
struct OperationTexts {
    Operation operation;
    const char* name;
    const char* failure;
};

constexpr OperationTexts kOperations[] = {
    {Operation::List, "List", "フォルダの内容を読み取れませんでした。"},
    {Operation::ReadAttributes, "ReadAttributes", "ファイルの属性を読み取れませんでした。"},
    {Operation::ReadLength, "ReadLength", "ファイルのサイズを読み取れませんでした。"},
    {Operation::Copy, "Copy", "ファイルをコピーできませんでした。"},
    {Operation::Create, "Create", "ファイルを作成できませんでした。"},
    {Operation::Write, "Write", "ファイルに書き込めませんでした。"},
    {Operation::Close, "Close", "ファイルの書き込みを完了できませんでした。"},
    {Operation::Open, "Open", "ファイルを開けませんでした。"},
    {Operation::Read, "Read", "ファイルを読み取れませんでした。"},
    {Operation::Rename, "Rename", "ファイルを置き換えられませんでした。"},
    {Operation::Remove, "Remove", "ファイルを削除できませんでした。"},
    {Operation::Start, "Start", "プログラムを起動できませんでした。"},
};

constexpr bool EveryOperationInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kOperations); ++i)
        if (static_cast<std::size_t>(kOperations[i].operation) != i) return false;
    return static_cast<std::size_t>(Operation::Start) + 1 == std::size(kOperations);
}
static_assert(EveryOperationInEnumOrder(), "kOperations lists each Operation once, in order");

// The entry of an operation; none for a value outside the enum.
const OperationTexts* TextsOf(Operation operation) {
    const auto index = static_cast<std::size_t>(operation);
    return index < std::size(kOperations) ? &kOperations[index] : nullptr;
}

}  // namespace

std::string ErrorMessage(const PlatformError& error) {
    const OperationTexts* texts = TextsOf(error.operation());
    std::string message = texts ? texts->failure : "ファイルの操作に失敗しました。";
    if (!error.path().empty()) message += "\n" + error.path();
    if (!error.reason().empty()) message += "\n" + error.reason();
    return message;
}

const char* OperationName(Operation operation) {
    const OperationTexts* texts = TextsOf(operation);
    return texts ? texts->name : "an unknown operation";
}

}  // namespace tumblot
