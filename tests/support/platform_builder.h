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
          changes_(&native.Changes()),
          folders_(&native.Folders()) {}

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
        return Platform{*listing_, *files_,    *processes_, *random_,      *dialogs_, *app_,
                        *paths_,   *registry_, *volumes_,   SteadyClock(), changes_,  folders_};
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
    ChangeWatch* changes_;
    FolderReader* folders_;
};

}  // namespace tumblot::test
