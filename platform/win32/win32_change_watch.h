// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/change_watch.h"

namespace tumblot {

// The change watch through the change records of the root folder, with its whole subtree
// in tree mode (ReadDirectoryChangesW, read asynchronously); the folders the walk enters
// need no watch of their own. Each record names the entry that changed relative to the
// root, which tells the run's own changes in one folder from any other, and the entries
// the run made from any other entry of that folder when their records come late. The root
// is open only between Begin and End.
class Win32ChangeWatch : public ChangeWatch {
  public:
    Win32ChangeWatch();
    ~Win32ChangeWatch() override;
    Win32ChangeWatch(const Win32ChangeWatch&) = delete;
    Win32ChangeWatch& operator=(const Win32ChangeWatch&) = delete;

    bool Begin(const std::string& rootPrefix, bool subtree) override;
    bool WatchFolder(const std::string& prefix) override;
    bool Changed() override;
    void End() override;
    bool Absorb(const std::string& prefix, const std::string& name) override;

  private:
    struct Reading;
    // A folder the caller made entries in, as the records name it, and the entries whose
    // records have not come yet (folded).
    struct OwnFolder {
        std::wstring folder;
        std::unordered_set<std::wstring> awaited;
    };

    // Asks for the next batch of records; false when the system refuses.
    bool Listen();
    // Gives the name of every record the system has delivered so far, relative to the
    // root; false when records were lost (more changes than the buffer holds) or the
    // reading failed, which counts as a change.
    bool TakeRecords(const std::function<void(std::wstring_view name, unsigned long action)>& take);
    bool IsOwnLateChange(std::wstring_view name, unsigned long action);
    OwnFolder& OwnFolderNamed(const std::wstring& folder);

    std::unique_ptr<Reading> reading_;
    std::string rootPrefix_;
    bool subtree_ = false;
    bool changed_ = true;
    std::vector<OwnFolder> ownFolders_;
};

}  // namespace tumblot
