// SPDX-License-Identifier: MIT
#include "engine/copy_playlist.h"

#include "engine/list_output.h"
#include "platform/paths.h"
#include "platform/replaced_file.h"

namespace tumblot {

// Streams the noted copies, in the order Add received them, into a replacement of the playlist: a
// header, then an entry for each with its bare file name as title. destinationPrefix is joined as
// it is, so it must end in the separator.
void CopyPlaylist::Write(const Platform& platform, const std::string& destinationPrefix) const {
    const std::string separator = platform.paths.Separator();
    const std::string path = destinationPrefix + kCopyPlaylistName;
    WriteReplacing(
        platform.files, platform.app, path,
        [&](TextWriter& writer) {
            WriteListHeader(writer, ListFormat::PlaylistRelative);
            for (const std::string& entry : entries_)
                WritePlaylistEntry(writer, FileNamePart(entry, separator),
                                   WithSlashes(entry, separator));
        },
        TextEncoding::Utf8);
}

}  // namespace tumblot
