// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tumblot {

// Tells whether the entries of watched folders have changed: a name added, removed or
// renamed, or an entry's attributes changed. Contents written to a file are no change,
// since they do not alter which names a listing returns. One watch at a time, serving one
// folder walk: beginning a watch ends the one before.
class ChangeWatch {
  public:
    virtual ~ChangeWatch() = default;

    // Begins watching below rootPrefix: the folders named by WatchFolder, and where the
    // platform watches a whole subtree at once, every folder below the root when subtree
    // is true. False when no watch can be set (the watch has then ended).
    virtual bool Begin(const std::string& rootPrefix, bool subtree) = 0;

    // Adds a folder (a prefix at or below the root) to the watch before it is listed.
    // False when it cannot be watched, say at the system's limit of watches; the watch
    // has then ended and reports a change from then on.
    virtual bool WatchFolder(const std::string& prefix) = 0;

    // True once a watched folder has changed since Begin, and whenever no watch is set.
    virtual bool Changed() = 0;

    // Ends the watch, releasing whatever it holds open.
    virtual void End() = 0;
};

}  // namespace tumblot
