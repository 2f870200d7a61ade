// SPDX-License-Identifier: MIT
#pragma once

#include "platform/app_identity.h"
#include "platform/change_watch.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/directory_listing.h"
#include "platform/file_operations.h"
#include "platform/folder_reader.h"
#include "platform/path_style.h"
#include "platform/process_starter.h"
#include "platform/random_generator.h"
#include "platform/registry.h"
#include "platform/volumes.h"

namespace tumblot {

// Everything the program reaches the world through. The windows alone use the registry
// (About box) and the volumes (folder chooser); the engine and the settings use the rest.
struct Platform {
    DirectoryListing& listing;
    FileOperations& files;
    ProcessStarter& processes;
    RandomGenerator& random;
    Dialogs& dialogs;
    AppIdentity& app;
    const PathStyle& paths;
    Registry& registry;
    Volumes& volumes;
    Clock& clock = SteadyClock();
    // The watch that lets the folder walk keep an index for a run; none (the walk then
    // lists the folders afresh at every lookup) where the platform offers no watch.
    ChangeWatch* changes = nullptr;
    // The one-pass reader the walk builds its index with; none (the walk then keeps no
    // index) where the platform offers none.
    FolderReader* folders = nullptr;
};

}  // namespace tumblot
