// SPDX-License-Identifier: MIT
#pragma once

#include "platform/clock_random_generator.h"
#include "platform/native_services.h"
#include "platform/win32/win32_app_identity.h"
#include "platform/win32/win32_change_watch.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_folder_reader.h"
#include "platform/win32/win32_process_starter.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_volumes.h"

namespace tumblot {

// Owns the Windows services by value, so they are built top to bottom with this object and
// destroyed in reverse. A reference handed out to one of them is valid only as long as this object
// lives.
struct NativeServices::Impl {
    Win32FileSystem fileSystem;
    Win32ProcessStarter processes;
    ClockRandomGenerator random;
    Win32AppIdentity app;
    WindowsPathStyle paths;
    Win32Registry registry;
    Win32Volumes volumes;
    Win32ChangeWatch changes;
    Win32FolderReader folders;
};

}  // namespace tumblot
