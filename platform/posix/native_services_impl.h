// SPDX-License-Identifier: MIT
#pragma once

#include "platform/clock_random_generator.h"
#include "platform/native_services.h"
#include "platform/posix/posix_app_identity.h"
#include "platform/posix/posix_change_watch.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folder_reader.h"
#include "platform/posix/posix_process_starter.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_volumes.h"

namespace tumblot {

// Holds the services by value, so they are created and destroyed together with the owning
// NativeServices, and the references it hands out stay valid exactly that long. The one fileSystem
// serves both the listing and the file operations.
struct NativeServices::Impl {
    PosixFileSystem fileSystem;
    PosixProcessStarter processes;
    ClockRandomGenerator random;
    PosixAppIdentity app;
    PosixPathStyle paths;
    PosixRegistry registry;
    PosixVolumes volumes;
    PosixChangeWatch changes;
    PosixFolderReader folders;
};

}  // namespace tumblot
