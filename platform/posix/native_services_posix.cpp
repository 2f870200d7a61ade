/*
 * Creates the POSIX service objects in one private struct and hands out references to them as
 * platform interfaces. The objects live as long as the NativeServices that owns them, so no
 * reference may be kept longer. Directory listing and file operations are two views of one file
 * system object and share its state.
 */
#include "platform/native_services.h"
#include "platform/posix/clock_random_generator.h"
#include "platform/posix/posix_app_identity.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_starter.h"
#include "platform/posix/posix_registry.h"

namespace tumblot {

// Must be complete before the constructor and destructor below, since make_unique and unique_ptr's
// deleter need the full type.
struct NativeServices::Impl {
    PosixFileSystem fileSystem;
    PosixProcessStarter processes;
    ClockRandomGenerator random;
    PosixAppIdentity app;
    PosixPathStyle paths;
    PosixRegistry registry;
};

NativeServices::NativeServices() : impl_(std::make_unique<Impl>()) {}
NativeServices::~NativeServices() = default;

DirectoryListing& NativeServices::Listing() { return impl_->fileSystem; }
FileOperations& NativeServices::Files() { return impl_->fileSystem; }
ProcessStarter& NativeServices::Processes() { return impl_->processes; }
RandomGenerator& NativeServices::Random() { return impl_->random; }
AppIdentity& NativeServices::App() { return impl_->app; }
const PathStyle& NativeServices::Paths() { return impl_->paths; }
Registry& NativeServices::SystemRegistry() { return impl_->registry; }

Platform NativeServices::Bind(Dialogs& dialogs) {
    return Platform{impl_->fileSystem, impl_->fileSystem, impl_->processes, impl_->random,
                    dialogs,           impl_->app,        impl_->paths};
}

}  // namespace tumblot
