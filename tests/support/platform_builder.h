// SPDX-License-Identifier: MIT
#pragma once

#include "platform/clock.h"
#include "platform/native_services.h"
#include "platform/platform.h"

namespace tumblot::test {

// The native services' bundle with the parts a test or a benchmark puts in their place:
// the scripted boxes always, and where asked a fake identity (its own settings folder),
// other file operations, a listing or a random generator of its own. Like the program's
// own bundle it has the native change watch and folder reader unless told to go without.
// Made from another bundle (the in-memory one, say), it changes the parts asked of that.
class PlatformBuilder {
  public:
    PlatformBuilder(NativeServices& native, Dialogs& dialogs)
        : listing_(&native.Listing()),
          files_(&native.Files()),
          processes_(&native.Processes()),
          random_(&native.Random()),
          dialogs_(&dialogs),
          app_(&native.App()),
          paths_(&native.Paths()),
          registry_(&native.SystemRegistry()),
          volumes_(&native.SystemVolumes()),
          clock_(&SteadyClock()),
          changes_(&native.Changes()),
          folders_(&native.Folders()) {}
    // Another bundle, to put parts of its own in their place.
    explicit PlatformBuilder(const Platform& services)
        : listing_(&services.listing),
          files_(&services.files),
          processes_(&services.processes),
          random_(&services.random),
          dialogs_(&services.dialogs),
          app_(&services.app),
          paths_(&services.paths),
          registry_(&services.registry),
          volumes_(&services.volumes),
          clock_(&services.clock),
          changes_(services.changes),
          folders_(services.folders) {}

    PlatformBuilder& Listing(DirectoryListing& listing) {
        listing_ = &listing;
        return *this;
    }
    PlatformBuilder& Files(FileOperations& files) {
        files_ = &files;
        return *this;
    }
    PlatformBuilder& Random(RandomGenerator& random) {
        random_ = &random;
        return *this;
    }
    PlatformBuilder& Clock(tumblot::Clock& clock) {
        clock_ = &clock;
        return *this;
    }
    PlatformBuilder& App(AppIdentity& app) {
        app_ = &app;
        return *this;
    }
    // No change watch and no folder reader: the folder walk then keeps no index and lists
    // the folders afresh at every lookup.
    PlatformBuilder& WithoutIndex() {
        changes_ = nullptr;
        folders_ = nullptr;
        return *this;
    }
    // No folder reader: the walk reads through the listing alone (one that injects faults,
    // which the reader would go round).
    PlatformBuilder& WithoutFolderReader() {
        folders_ = nullptr;
        return *this;
    }

    Platform Build() const {
        return Platform{.listing = *listing_,
                        .files = *files_,
                        .processes = *processes_,
                        .random = *random_,
                        .dialogs = *dialogs_,
                        .app = *app_,
                        .paths = *paths_,
                        .registry = *registry_,
                        .volumes = *volumes_,
                        .clock = *clock_,
                        .changes = changes_,
                        .folders = folders_};
    }

  private:
    DirectoryListing* listing_;
    FileOperations* files_;
    ProcessStarter* processes_;
    RandomGenerator* random_;
    Dialogs* dialogs_;
    AppIdentity* app_;
    const PathStyle* paths_;
    Registry* registry_;
    Volumes* volumes_;
    tumblot::Clock* clock_;
    ChangeWatch* changes_;
    FolderReader* folders_;
};

}  // namespace tumblot::test
