// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "platform/folder_reader.h"

namespace tumblot {

// The names the copy method's existence test has found taken in the destination folder,
// so that a name refused once is not looked up there again at every later draw: a copy
// run into a folder that holds most of its names refuses the same names for thousands
// of draws, each a listing of the folder. Only an entry leaving the folder can turn a
// taken name free again, and the run's own copies only add entries, so a name found taken
// stays taken while the folder's time shows that nothing else has changed there. The time
// is compared at each check (the run makes one after each pass of the window's events);
// a time that differs, that stood too close to its reading to tell a later change apart,
// or that cannot be read forgets every name.
class TakenNames {
  public:
    // reader may be null: every name is then looked up afresh.
    explicit TakenNames(FolderReader* reader) : reader_(reader) {}

    // Whether name was found taken in the folder at prefix since the last check that
    // vouched for it. Asked about another folder than before, it forgets the names it
    // holds and reads that folder's time first, so every name it learns afterwards is
    // vouched for by the next check.
    bool Known(const std::string& prefix, const std::string& name);
    // The existence test has just found name taken in the folder Known was last asked about.
    void Note(const std::string& name);
    // Compares the folder's time with the one read before; forgets every name unless the
    // two vouch that no entry changed in between.
    void Check();

  private:
    FolderReader* reader_;
    std::optional<std::string> prefix_;
    std::optional<FolderTime> time_;
    std::unordered_set<std::string> names_;
};

}  // namespace tumblot
