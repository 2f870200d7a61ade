// SPDX-License-Identifier: MIT
#include "platform/native_services.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_dialogs.h"

namespace tumblot::test {
namespace {

// Checks by address that Bind hands out the very objects the accessors return, together with the
// caller's own dialogs, so that both routes reach the same state, and that the registry here opens
// no key and reads no value.
TEST(PosixNativeServices, BindJoinsTheDialogsToTheNativeServices) {
    NativeServices services;
    ScriptedDialogs dialogs;
    Platform platform = services.Bind(dialogs);
    EXPECT_EQ(&platform.listing, &services.Listing());
    EXPECT_EQ(&platform.files, &services.Files());
    EXPECT_EQ(&platform.processes, &services.Processes());
    EXPECT_EQ(&platform.random, &services.Random());
    EXPECT_EQ(&platform.app, &services.App());
    EXPECT_EQ(&platform.dialogs, &dialogs);
    EXPECT_EQ(&platform.registry, &services.SystemRegistry());
    EXPECT_EQ(&platform.volumes, &services.SystemVolumes());
    EXPECT_EQ(platform.paths.Separator(), "/");
}

TEST(PosixNativeServices, EveryRegistryLookUpFails) {
    NativeServices services;
    Registry& registry = services.SystemRegistry();
    Registry::Key key = 0;
    Registry::Value value;
    EXPECT_FALSE(registry.OpenKey(kHkeyLocalMachine, "SOFTWARE\\Microsoft", key));
    // The open above has failed, so this query and the close below run without an opened key and
    // have to cope with that.
    EXPECT_FALSE(registry.QueryValue(key, "Path", 1024, value));
    registry.CloseKey(key);
}

}  // namespace
}  // namespace tumblot::test
