// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/app_identity.h"
#include "platform/change_watch.h"
#include "platform/dialogs.h"
#include "platform/directory_listing.h"
#include "platform/file_operations.h"
#include "platform/folder_reader.h"
#include "platform/path_style.h"
#include "platform/platform.h"
#include "platform/process_starter.h"
#include "platform/random_generator.h"
#include "platform/registry.h"
#include "platform/volumes.h"

namespace tumblot {

// The native implementations of the platform interfaces; the build picks the POSIX or the
// Win32 ones. The dialogs come from the toolkit and are joined in by Bind, which gives the
// program its one service bundle.
class NativeServices {
  public:
    NativeServices();
    ~NativeServices();
    NativeServices(const NativeServices&) = delete;
    NativeServices& operator=(const NativeServices&) = delete;

    DirectoryListing& Listing();
    FileOperations& Files();
    ProcessStarter& Processes();
    RandomGenerator& Random();
    AppIdentity& App();
    const PathStyle& Paths();
    Registry& SystemRegistry();
    Volumes& SystemVolumes();
    ChangeWatch& Changes();
    FolderReader& Folders();

    Platform Bind(Dialogs& dialogs);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tumblot
