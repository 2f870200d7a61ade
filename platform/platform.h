#pragma once

#include "platform/app_identity.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/directory_listing.h"
#include "platform/file_operations.h"
#include "platform/path_style.h"
#include "platform/process_starter.h"
#include "platform/random_generator.h"

namespace tumblot {

// Everything the engine and the settings reach the world through.
struct Platform {
    DirectoryListing& listing;
    FileOperations& files;
    ProcessStarter& processes;
    RandomGenerator& random;
    Dialogs& dialogs;
    AppIdentity& app;
    const PathStyle& paths;
    Clock& clock = SteadyClock();
};

}  // namespace tumblot
