// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace tumblot {

// What the history says of its target folder: how many of its candidates had been drawn
// at the end of the last run, and how many candidates it had then.
struct HistoryStatus {
    std::int64_t drawn = 0;
    std::int64_t candidates = 0;
};

// The files delivered from one target folder, kept across runs so that each is drawn once
// before any comes again. A file is known by a 64-bit key of its path below the target
// folder, 8 bytes an entry in memory. The history of a folder is a file of its own in the
// state folder, "History-<key of the folder>.txt": a header line, the status line, the
// entry count, then one key a line in 16 hexadecimal digits, in ascending order. It is
// saved through a temporary of this copy's own and a rename, so a failed save leaves the
// old file whole.
class DrawHistory {
  public:
    // The history of the target folder at targetPrefix (a folder prefix, ending in the
    // separator). A missing file gives an empty history; a damaged one an empty history
    // that Damaged() tells of. Failing to read throws PlatformError.
    DrawHistory(const Platform& platform, const std::string& targetPrefix);

    bool Damaged() const { return damaged_; }
    // The history's file, for messages.
    const std::string& Path() const { return path_; }
    bool Holds(std::uint64_t key) const;
    // Notes a delivered file; it counts for Holds from the next run (a run never draws a
    // file twice by itself).
    void Record(std::uint64_t key);
    // Starts a new round: the files delivered in earlier runs are drawn again.
    void StartNewRound();
    bool Changed() const { return changed_; }
    // Writes the history with the run's status; throws PlatformError, leaving the old
    // file whole.
    void Save(const HistoryStatus& status);

  private:
    void Read();
    bool ReadEntries(TextReader& reader, std::int64_t fileBytes);

    const Platform& platform_;
    std::string path_;
    std::vector<std::uint64_t> entries_;   // sorted
    std::vector<std::uint64_t> recorded_;  // this run's, in delivery order
    bool damaged_ = false;
    bool changed_ = false;
};

// The key of a file by its path below the target folder, the same on every platform and
// in every run.
std::uint64_t CandidateKey(std::string_view relativePath);

// What the history of a target folder (as typed in the folder box) says; zeros when it has
// none or it cannot be read.
HistoryStatus ReadHistoryStatus(const Platform& platform, const std::string& targetFolder);

// Forgets everything drawn from a target folder (as typed in the folder box): its history
// file is removed. Throws PlatformError when that fails.
void ForgetDrawHistory(const Platform& platform, const std::string& targetFolder);

}  // namespace tumblot
