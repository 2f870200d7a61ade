// SPDX-License-Identifier: MIT
#include "engine/copy_playlist.h"

#include "platform/paths.h"
#include "platform/replaced_file.h"

namespace tumblot {

void CopyPlaylist::Write(const Platform& platform, const std::string& destinationPrefix) const {
    const std::string separator = platform.paths.Separator();
    const std::string path = destinationPrefix + kCopyPlaylistName;
    const std::string temporary = path + "." + platform.app.InstanceId() + ".tmp";
    WriteReplacing(
        platform.files, path, temporary,
        [&](TextWriter& writer) {
            writer.WriteLine("#EXTM3U");
            for (const std::string& entry : entries_) {
                writer.WriteLine("#EXTINF:-1," + FileNamePart(entry, separator));
                // A line that begins with "#" is a comment to a player: such a name is
                // written as a path from the playlist's own folder.
                const std::string link = WithSlashes(entry, separator);
                writer.WriteLine(link.front() == '#' ? "./" + link : link);
            }
        },
        TextEncoding::Utf8);
}

}  // namespace tumblot
