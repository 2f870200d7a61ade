// SPDX-License-Identifier: MIT
#pragma once

#include "platform/memory/memory_file_system.h"
#include "platform/path_style.h"
#include "platform/platform.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/fake_process_starter.h"
#include "tests/support/fake_registry.h"
#include "tests/support/fake_volumes.h"
#include "tests/support/manual_clock.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_random.h"

namespace tumblot::test {

// Every platform service on fakes: the in-memory file system (Windows style, also the change
// watch), scripted dialogs and random values, recorded process starts, an empty registry,
// the drive C:\, and a clock moved by hand. The application folder C:\Tumblot exists from
// the start.
struct MemoryPlatform {
    MemoryFileSystem fs;
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    FakeProcessStarter processes;
    FakeAppIdentity app;
    WindowsPathStyle paths;
    FakeRegistry registry;
    FakeVolumes volumes;
    ManualClock clock;

    MemoryPlatform() { fs.AddFolder(app.applicationDirectory); }

    Platform Services() { return Services(dialogs, clock); }
    // The same with boxes and a clock from elsewhere (the window's own, say).
    Platform Services(Dialogs& otherDialogs, Clock& otherClock) {
        return Platform{.listing = fs,
                        .files = fs,
                        .processes = processes,
                        .random = random,
                        .dialogs = otherDialogs,
                        .app = app,
                        .paths = paths,
                        .registry = registry,
                        .volumes = volumes,
                        .clock = otherClock,
                        .changes = &fs,
                        .folders = &fs};
    }
};

}  // namespace tumblot::test
