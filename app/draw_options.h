// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumblot {

class TextWriter;

// How the list method writes its file: the documented list of paths, or an M3U8 playlist
// whose entries are absolute or relative to the playlist's folder.
enum class ListFormat { Paths, PlaylistAbsolute, PlaylistRelative };

// What a run may do beyond the documented draw, set by the options dialog or the command
// line. Every default is the documented behaviour: a run with DrawOptions{} is byte for byte
// the start button's run.
struct DrawOptions {
    // File-name patterns beside the pattern box; a file matching any is a candidate.
    std::vector<std::string> morePatterns;
    // Name patterns whose folders are never entered and whose files are never taken, at
    // any depth.
    std::vector<std::string> exclusions;
    // The random generator's seed; none seeds from the clock.
    std::optional<std::uint64_t> seed;
    // Draw and report what would be delivered, in draw order, and deliver nothing.
    bool dryRun = false;
    ListFormat listFormat = ListFormat::Paths;

    // Each file drawn from a target folder once before any is drawn again, across runs.
    bool noRepeat = false;
    // Every folder holding candidates equally likely, then every candidate in it.
    bool perFolder = false;
    // Copies named with their draw number first ("01 ", "001 "), copied in draw order; with
    // filesPerFolder above 0, at most that many a numbered subfolder.
    bool numberCopies = false;
    int filesPerFolder = 0;
    // The size limit becomes the destination's free space at the start less the reserve.
    bool fill = false;
    double reserveMegabytes = 0;
    // Under a size limit, a file that does not fit is passed over and the draw goes on.
    bool passOverWhatDoesNotFit = false;
    // With the copy method, a relative M3U8 playlist of the copies in draw order, written
    // into the destination.
    bool copyPlaylist = false;

    // For a caller without a window (the command line): the list method writes its lines
    // here instead of into a file it asks a name for, and a dry run its paths.
    TextWriter* listOutput = nullptr;
};

}  // namespace tumblot
