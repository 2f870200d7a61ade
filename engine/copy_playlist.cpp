// SPDX-License-Identifier: MIT
#include "engine/copy_playlist.h"

#include <memory>

#include "platform/paths.h"
#include "platform/platform_error.h"

namespace tumblot {

void CopyPlaylist::Write(const Platform& platform, const std::string& destinationPrefix) const {
    const std::string separator = platform.paths.Separator();
    const std::string path = destinationPrefix + kCopyPlaylistName;
    const std::string temporary = path + "." + platform.app.InstanceId() + ".tmp";
    try {
        {
            std::unique_ptr<TextWriter> writer = platform.files.CreateTextFile(temporary);
            writer->WriteLine("#EXTM3U");
            for (const std::string& entry : entries_) {
                writer->WriteLine("#EXTINF:-1," + FileNamePart(entry, separator));
                // A line that begins with "#" is a comment to a player: such a name is
                // written as a path from the playlist's own folder.
                const std::string link = WithSlashes(entry, separator);
                writer->WriteLine(link.front() == '#' ? "./" + link : link);
            }
            writer->Close();
        }
        platform.files.ReplaceFile(temporary, path);
    } catch (const PlatformError&) {
        try {
            platform.files.RemoveFile(temporary);
        } catch (const PlatformError&) {
            // The error that stopped the writing is the one worth reporting.
        }
        throw;
    }
}

}  // namespace tumblot
