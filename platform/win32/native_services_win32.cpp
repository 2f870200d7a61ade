/*
 * Builds the Win32 services together in one Impl and hands them out as references to their general
 * interfaces. Nothing is created per call, so repeated calls reach the same objects and their
 * state, such as a listing in progress. Bind passes these same objects on, together with the
 * caller's dialogs.
 */
#include "platform/native_services.h"

#include "platform/win32/win32_app_identity.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_process_starter.h"
#include "platform/win32/win32_random_generator.h"
#include "platform/win32/win32_registry.h"

namespace tumblot {

struct NativeServices::Impl {
    Win32FileSystem files;
    Win32ProcessStarter processes;
    Win32RandomGenerator random;
    Win32AppIdentity app;
    WindowsPathStyle paths;
    Win32Registry registry;
};

NativeServices::NativeServices() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, below Impl, because destroying it needs the complete type.
NativeServices::~NativeServices() = default;

DirectoryListing& NativeServices::Listing() { return impl_->files; }
FileOperations& NativeServices::Files() { return impl_->files; }
ProcessStarter& NativeServices::Processes() { return impl_->processes; }
RandomGenerator& NativeServices::Random() { return impl_->random; }
AppIdentity& NativeServices::App() { return impl_->app; }
const PathStyle& NativeServices::Paths() { return impl_->paths; }
Registry& NativeServices::SystemRegistry() { return impl_->registry; }

Platform NativeServices::Bind(Dialogs& dialogs) {
    // The file system fills the first two places, since one class implements both the listing and
    // the file operations.
    return Platform{impl_->files, impl_->files, impl_->processes, impl_->random,
                    dialogs,      impl_->app,   impl_->paths};
}

}  // namespace tumblot
