// SPDX-License-Identifier: MIT
#include "tests/support/platform_error_assertions.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/platform_error.h"

namespace tumblot::test {
namespace {

// Exercises the PlatformError assertions from both sides: one test feeds them statements that meet
// the expectation, the other wraps them in EXPECT_NONFATAL_FAILURE and compares the failure text.
// Throw raises the error with a chosen operation, path and reason, so a case can differ from the
// expectation in a single part. ThrownBy and Rethrow carry an exception to a later assertion and
// are checked through the same macros.
void Throw(Operation operation, const std::string& path, const std::string& reason) {
    throw PlatformError(operation, path, reason);
}

TEST(ExpectPlatformError, PassesForTheOperationAndThePathWithAReason) {
    EXPECT_PLATFORM_ERROR(Throw(Operation::Remove, "a.txt", "busy"), Operation::Remove, "a.txt");
    EXPECT_PLATFORM_ERROR_REASON(Throw(Operation::Remove, "a.txt", "busy"), Operation::Remove,
                                 "a.txt", "busy");
    const std::exception_ptr thrown = ThrownBy([] { Throw(Operation::Read, "b.ini", "io"); });
    EXPECT_PLATFORM_ERROR(Rethrow(thrown), Operation::Read, "b.ini");
}

TEST(ExpectPlatformError, FailsNamingWhatWasThrownInstead) {
    // EXPECT_NONFATAL_FAILURE wants exactly one failure whose message contains the given text, so
    // a fragment is enough.
    EXPECT_NONFATAL_FAILURE(EXPECT_PLATFORM_ERROR(Throw(Operation::Create, "a.txt", "busy"),
                                                  Operation::Remove, "a.txt"),
                            "throws PlatformError(Remove, \"a.txt\") with a reason\n"
                            "  Actual: it throws PlatformError(Create, \"a.txt\", \"busy\")");
    EXPECT_NONFATAL_FAILURE(EXPECT_PLATFORM_ERROR(Throw(Operation::Remove, "b.txt", "busy"),
                                                  Operation::Remove, "a.txt"),
                            "it throws PlatformError(Remove, \"b.txt\", \"busy\")");
    // Operation and path both match here; the empty reason alone must make the assertion fail.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_PLATFORM_ERROR(Throw(Operation::Remove, "a.txt", ""), Operation::Remove, "a.txt"),
        "it throws PlatformError(Remove, \"a.txt\", \"\")");
    EXPECT_NONFATAL_FAILURE(EXPECT_PLATFORM_ERROR_REASON(Throw(Operation::Remove, "a.txt", "busy"),
                                                         Operation::Remove, "a.txt", "gone"),
                            "throws PlatformError(Remove, \"a.txt\", \"gone\")\n");
    EXPECT_NONFATAL_FAILURE(EXPECT_PLATFORM_ERROR(static_cast<void>(0), Operation::Open, "a.txt"),
                            "Expected: static_cast<void>(0) throws PlatformError(Open, \"a.txt\")"
                            " with a reason\n  Actual: it throws nothing");
    // An action that threw nothing must stay silent through Rethrow too, although
    // std::rethrow_exception itself may not be given a null pointer.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_PLATFORM_ERROR(Rethrow(ThrownBy([] {})), Operation::Open, "a.txt"),
        "Actual: it throws nothing");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_PLATFORM_ERROR(throw std::logic_error("bad state"), Operation::Open, "a.txt"),
        "it throws another exception: bad state");
}

}  // namespace
}  // namespace tumblot::test
