// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "app/draw_options.h"
#include "platform/path_style.h"
#include "platform/text_file.h"

namespace tumblot {

// The lines of the list method in each of its formats. Paths: one full path a line and
// nothing else, the documented list. The playlists: "#EXTM3U" first, then for each file an
// "#EXTINF" line with its name and its path, absolute, or relative to the playlist's
// folder with "/" separators.
void WriteListHeader(TextWriter& list, ListFormat format);
void WriteListEntry(TextWriter& list, ListFormat format, const std::string& targetPrefix,
                    const std::string& destinationPrefix, const std::string& relativePath,
                    const std::string& fileNamePart, const PathStyle& paths);
// One entry of a playlist: its "#EXTINF" line with the file's name, then its path. A path
// that begins with "#" would read as a comment to a player, so it is written from the
// playlist's own folder ("./#...").
void WritePlaylistEntry(TextWriter& list, const std::string& name, const std::string& path);

// A writer that writes through to one the caller keeps (standard output) and closes it
// only as far as writing what it holds.
std::unique_ptr<TextWriter> WriterThrough(TextWriter& writer);

}  // namespace tumblot
