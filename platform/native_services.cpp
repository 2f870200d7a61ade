// SPDX-License-Identifier: MIT
#include "platform/native_services.h"

// The build puts the folder of the native implementations (posix/ or win32/) on the
// include path; its header defines Impl.
#include "native_services_impl.h"

namespace tumblot {

// Hands out the native services by reference. The accessors and Bind both lead into the one Impl
// that the constructor makes, so a service reached through either is the same object. What they
// give back must not be used after this NativeServices is gone.
NativeServices::NativeServices() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header, because unique_ptr can only delete Impl where its full
// definition is known.
NativeServices::~NativeServices() = default;

// Listing and Files are two interfaces of the same fileSystem object.
DirectoryListing& NativeServices::Listing() { return impl_->fileSystem; }
FileOperations& NativeServices::Files() { return impl_->fileSystem; }
ProcessStarter& NativeServices::Processes() { return impl_->processes; }
RandomGenerator& NativeServices::Random() { return impl_->random; }
AppIdentity& NativeServices::App() { return impl_->app; }
const PathStyle& NativeServices::Paths() { return impl_->paths; }
Registry& NativeServices::SystemRegistry() { return impl_->registry; }
Volumes& NativeServices::SystemVolumes() { return impl_->volumes; }
ChangeWatch& NativeServices::Changes() { return impl_->changes; }
FolderReader& NativeServices::Folders() { return impl_->folders; }

// The bundle only refers to dialogs, which the caller must keep alive as long as the Platform is
// used.
Platform NativeServices::Bind(Dialogs& dialogs) {
    return Platform{.listing = impl_->fileSystem,
                    .files = impl_->fileSystem,
                    .processes = impl_->processes,
                    .random = impl_->random,
                    .dialogs = dialogs,
                    .app = impl_->app,
                    .paths = impl_->paths,
                    .registry = impl_->registry,
                    .volumes = impl_->volumes,
                    .clock = SteadyClock(),
                    .changes = &impl_->changes,
                    .folders = &impl_->folders};
}

}  // namespace tumblot
