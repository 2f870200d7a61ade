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
    // False when that folder cannot be watched, say at the system's limit of watches, or
    // when a watch there would miss changes made elsewhere (a network or FUSE file
    // system); the folders watched already stay watched.
    virtual bool WatchFolder(const std::string& prefix) = 0;

    // True once a watched folder has changed since Begin, and whenever no watch is set.
    virtual bool Changed() = 0;

    // Ends the watch, releasing whatever it holds open.
    virtual void End() = 0;

    // Takes the changes seen so far to the entries of the watched folder at prefix as
    // known, while a change to any other folder still counts: the caller made them itself
    // (name, when not empty, is the entry it has just made there) and reads that folder
    // again before it relies on it. Where the platform passes changes on only after the
    // call that made them has returned, the later changes naming that entry are taken as
    // the caller's too. False where the watch cannot tell one folder's changes from
    // another's; its changes then count as any others.
    virtual bool Absorb(const std::string& prefix, const std::string& name) {
        static_cast<void>(prefix);
        static_cast<void>(name);
        return false;
    }
};

}  // namespace tumblot
