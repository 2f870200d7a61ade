// SPDX-License-Identifier: MIT
#include "app/error_message.h"

#include <cstddef>
#include <iterator>

#include "app/text_catalogue.h"

namespace tumblot {
namespace {

// Every operation once, in the order of the enum, with the sentence its failure shows.
struct OperationTexts {
    Operation operation;
    Text failure;
};

constexpr OperationTexts kOperations[] = {
    {Operation::List, texts::kListFailed},
    {Operation::ReadAttributes, texts::kReadAttributesFailed},
    {Operation::ReadLength, texts::kReadLengthFailed},
    {Operation::Copy, texts::kCopyFailed},
    {Operation::Create, texts::kCreateFailed},
    {Operation::Write, texts::kWriteFailed},
    {Operation::Close, texts::kCloseFailed},
    {Operation::Open, texts::kOpenFailed},
    {Operation::Read, texts::kReadFailed},
    {Operation::Rename, texts::kRenameFailed},
    {Operation::Remove, texts::kRemoveFailed},
    {Operation::Start, texts::kStartFailed},
};

// Evaluated at compile time: entry i has to hold the operation whose value is i, which is what
// lets TextsOf index the table instead of searching it.
constexpr bool EveryOperationInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kOperations); ++i)
        if (static_cast<std::size_t>(kOperations[i].operation) != i) return false;
    // The loop alone would accept a table that is missing its last entries, so the size is tied to
    // Start. An operation added to the enum after Start has to take its place here, or its missing
    // entry goes unnoticed.
    return static_cast<std::size_t>(Operation::Start) + 1 == std::size(kOperations);
}
static_assert(EveryOperationInEnumOrder(), "kOperations lists each Operation once, in order");

// The entry of an operation; none for a value outside the enum.
const OperationTexts* TextsOf(Operation operation) {
    const auto index = static_cast<std::size_t>(operation);
    // Null for an index past the table; ErrorMessage then falls back to the general sentence.
    return index < std::size(kOperations) ? &kOperations[index] : nullptr;
}

}  // namespace

std::string ReasonText(const PlatformError& error) {
    // Tested before reason() is consulted, so the catalogue's sentence replaces whatever reason
    // the error carries.
    if (error.failure() == Failure::NotInCodePage) return Tr(texts::kNotInCodePage);
    return error.reason();
}

std::string ErrorMessage(const PlatformError& error) {
    const OperationTexts* entry = TextsOf(error.operation());
    std::string message = Tr(entry ? entry->failure : texts::kOperationFailed);
    // Each optional part brings its own newline in front, so leaving one out gives no blank line
    // and no trailing newline: without a path the text is sentence, newline, reason.
    if (!error.path().empty()) message += "\n" + error.path();
    const std::string reason = ReasonText(error);
    if (!reason.empty()) message += "\n" + reason;
    return message;
}

}  // namespace tumblot
