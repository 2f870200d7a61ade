// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "platform/platform_error.h"

// EXPECT_PLATFORM_ERROR(statement, operation, path): statement throws a PlatformError for
// that operation and path, with a reason. EXPECT_PLATFORM_ERROR_REASON(statement,
// operation, path, reason) also wants that very reason. A failure names what was thrown
// instead, or that nothing was; like the other EXPECT_ macros, both take << for more text.
#define EXPECT_PLATFORM_ERROR(statement, operation, path) \
    TUMBLOT_EXPECT_PLATFORM_ERROR_(statement, operation, path, std::nullopt)
#define EXPECT_PLATFORM_ERROR_REASON(statement, operation, path, reason) \
    TUMBLOT_EXPECT_PLATFORM_ERROR_(statement, operation, path, std::optional<std::string>(reason))

#define TUMBLOT_EXPECT_PLATFORM_ERROR_(statement, operation, path, reason)    \
    switch (0)                                                                \
    case 0:                                                                   \
    default:                                                                  \
        if (const ::testing::AssertionResult tumblot_platform_error_ =        \
                ::tumblot::test::ThrowsPlatformError(                         \
                    #statement, [&] { statement; }, operation, path, reason)) \
            ;                                                                 \
        else                                                                  \
            GTEST_NONFATAL_FAILURE_(tumblot_platform_error_.message())

namespace tumblot {

// The operation's name as the code spells it ("ReadAttributes").
inline const char* OperationName(Operation operation) {
    switch (operation) {
        case Operation::List:
            return "List";
        case Operation::ReadAttributes:
            return "ReadAttributes";
        case Operation::ReadLength:
            return "ReadLength";
        case Operation::Copy:
            return "Copy";
        case Operation::Create:
            return "Create";
        case Operation::Write:
            return "Write";
        case Operation::Close:
            return "Close";
        case Operation::Open:
            return "Open";
        case Operation::Read:
            return "Read";
        case Operation::Rename:
            return "Rename";
        case Operation::Remove:
            return "Remove";
        case Operation::Start:
            return "Start";
    }
    return "an unknown operation";
}

// Operations print by name in every failure message, EXPECT_EQ's included.
inline void PrintTo(Operation operation, std::ostream* out) { *out << OperationName(operation); }

}  // namespace tumblot

namespace tumblot::test {

inline std::string DescribePlatformError(Operation operation, const std::string& path,
                                         const std::optional<std::string>& reason) {
    std::string text =
        std::string("PlatformError(") + OperationName(operation) + ", \"" + path + "\"";
    if (reason) text += ", \"" + *reason + "\"";
    return text + ")";
}

// What action throws, or nothing. For a statement that must run where a failure cannot be
// reported yet (stdio closed, a file size limit in force): the check comes afterwards, as
// EXPECT_PLATFORM_ERROR(Rethrow(thrown), ...).
template <typename Action>
std::exception_ptr ThrownBy(Action action) {
    try {
        action();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

inline void Rethrow(const std::exception_ptr& thrown) {
    if (thrown) std::rethrow_exception(thrown);
}

// The check behind EXPECT_PLATFORM_ERROR: runs statement and compares what it throws.
template <typename Statement>
::testing::AssertionResult ThrowsPlatformError(const char* statementText, Statement statement,
                                               Operation operation, const std::string& path,
                                               const std::optional<std::string>& reason) {
    std::string actual;
    try {
        statement();
        actual = "it throws nothing";
    } catch (const PlatformError& error) {
        const bool reasonFits = reason ? error.reason() == *reason : !error.reason().empty();
        if (error.operation() == operation && error.path() == path && reasonFits)
            return ::testing::AssertionSuccess();
        actual =
            "it throws " + DescribePlatformError(error.operation(), error.path(), error.reason());
    } catch (const std::exception& error) {
        actual = std::string("it throws another exception: ") + error.what();
    } catch (...) {
        actual = "it throws something other than an exception";
    }
    return ::testing::AssertionFailure()
           << "Expected: " << statementText << " throws "
           << DescribePlatformError(operation, path, reason) << (reason ? "" : " with a reason")
           << "\n  Actual: " << actual;
}

}  // namespace tumblot::test
