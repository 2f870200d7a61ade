// SPDX-License-Identifier: MIT
#include "engine/list_output.h"

#include "engine/html_file_list.h"
#include "platform/paths.h"

namespace tumblot {
namespace {

class Through : public TextWriter {
  public:
    explicit Through(TextWriter& writer) : writer_(writer) {}
    void WriteLine(const std::string& line) override { writer_.WriteLine(line); }
    void Flush() override { writer_.Flush(); }
    void Close() override { writer_.Flush(); }

  private:
    TextWriter& writer_;
};

}  // namespace

void WriteListHeader(TextWriter& list, ListFormat format) {
    if (format != ListFormat::Paths) list.WriteLine("#EXTM3U");
}

void WriteListEntry(TextWriter& list, ListFormat format, const std::string& targetPrefix,
                    const std::string& destinationPrefix, const std::string& relativePath,
                    const std::string& fileNamePart, const PathStyle& paths) {
    const std::string path = targetPrefix + relativePath;
    if (format == ListFormat::Paths) {
        list.WriteLine(path);
        return;
    }
    WritePlaylistEntry(
        list, fileNamePart,
        format == ListFormat::PlaylistAbsolute
            ? path
            : RelativeFolder(FolderPart(path, paths.Separator()), destinationPrefix, paths) +
                  fileNamePart);
}

void WritePlaylistEntry(TextWriter& list, const std::string& name, const std::string& path) {
    list.WriteLine("#EXTINF:-1," + name);
    list.WriteLine(path.starts_with('#') ? "./" + path : path);
}

std::unique_ptr<TextWriter> WriterThrough(TextWriter& writer) {
    return std::make_unique<Through>(writer);
}

}  // namespace tumblot
