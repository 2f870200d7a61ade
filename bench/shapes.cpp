// SPDX-License-Identifier: MIT
#include "bench/shapes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string_view>

namespace tumblot::bench {
namespace {

namespace fs = std::filesystem;

// Builds the folders a bench run draws from and returns a Shape that records where they are and
// how many files and folders they hold. A layout is a function that takes a ShapeWriter and a
// root; MakeShape runs it, and the writer raises the counts of the Shape it refers to while the
// folders are made on disk. The list shapes come from a table searched by name, while the source
// shapes pass a lambda of their own. System folders are walked and counted, with nothing written.
// Files already present below the base are neither removed nor counted.
constexpr std::size_t kCopyFileBytes = 4 * 1024 * 1024;

// Writes folders and files, keeping count of both.
class ShapeWriter {
  public:
    explicit ShapeWriter(Shape& shape) : shape_(shape) {}

    // Missing parents are created too, but the count rises by one whatever was made. A layout
    // therefore calls this once for each level, the root included, or the folder count falls
    // short.
    void Folder(const std::string& path) {
        fs::create_directories(path);
        ++shape_.folders;
    }

    // A new folder holding count files named "stem NNNN.mp3", each of the given contents.
    void FolderOfFiles(const std::string& path, int count, const std::string& stem,
                       const std::string& contents = {}) {
        // Counts the folder as well, so a caller must not also call Folder for the same path.
        Folder(path);
        for (int i = 0; i < count; ++i) {
            char name[64];
            // Gives "/track 00007.mp3" for stem "track" and i = 7. The buffer leaves room for a
            // stem of 52 characters; a longer one would cut off the end of the name.
            std::snprintf(name, sizeof name, "/%s %05d.mp3", stem.c_str(), i);
            std::ofstream(path + name, std::ios::binary) << contents;
        }
        shape_.files += count;
    }

    // For layouts that write their files themselves instead of through FolderOfFiles.
    void CountFiles(int count) { shape_.files += count; }

  private:
    Shape& shape_;
};

// 10 x 12 x 12 folders: 1,440 albums of 20 files below 131 inner folders of 8 files each.
void WriteTree(ShapeWriter& writer, const std::string& root) {
    // Inner folders are 1 + 10 + 120 = 131 with 1,048 files; with the albums' 28,800 that makes
    // 29,848 files in 1,571 folders.
    writer.FolderOfFiles(root, 8, "root");
    for (int a = 0; a < 10; ++a) {
        std::string genre = root + "/genre " + std::to_string(a);
        writer.FolderOfFiles(genre, 8, "genre");
        for (int b = 0; b < 12; ++b) {
            std::string artist = genre + "/artist " + std::to_string(b);
            writer.FolderOfFiles(artist, 8, "artist");
            for (int c = 0; c < 12; ++c)
                writer.FolderOfFiles(artist + "/album " + std::to_string(c), 20, "track");
        }
    }
}

// A music library by artist: 2,000 folders directly below the root, 15 songs each.
void WriteWide(ShapeWriter& writer, const std::string& root) {
    writer.Folder(root);
    for (int a = 0; a < 2000; ++a)
        writer.FolderOfFiles(root + "/artist " + std::to_string(a), 15, "song");
}

// A music library of 300 artists: 212 with five albums, 88 with four, 1,412 albums of 15
// songs and 220 of them with a 16th (21,400 songs in 1,713 folders), each album with a
// cover that is no candidate.
void WriteMusic(ShapeWriter& writer, const std::string& root) {
    writer.Folder(root);
    // Runs on across artists, unlike b, which starts again at 0 for each.
    int album = 0;
    for (int a = 0; a < 300; ++a) {
        std::string artist = root + "/artist " + std::to_string(a);
        writer.Folder(artist);
        // 212 x 5 + 88 x 4 = 1,412 albums.
        for (int b = 0; b < (a < 212 ? 5 : 4); ++b, ++album) {
            std::string folder = artist + "/album " + std::to_string(b);
            // The first 220 albums are those of artists 0 to 43, five each, so the longer albums
            // stand together at the start.
            writer.FolderOfFiles(folder, album < 220 ? 16 : 15, "track");
            // Left out of the file count, which holds only files that match the shape's pattern.
            std::ofstream(folder + "/cover.jpg");
        }
    }
}

// 20 x 10 x 25: 5,000 albums of 20 files below 220 folders without files.
void WriteBig(ShapeWriter& writer, const std::string& root) {
    writer.Folder(root);
    for (int a = 0; a < 20; ++a) {
        std::string genre = root + "/genre " + std::to_string(a);
        writer.Folder(genre);
        for (int b = 0; b < 10; ++b) {
            std::string artist = genre + "/artist " + std::to_string(b);
            writer.Folder(artist);
            for (int c = 0; c < 25; ++c)
                writer.FolderOfFiles(artist + "/album " + std::to_string(c), 20, "track");
        }
    }
}

void WriteFlat(ShapeWriter& writer, const std::string& root) {
    writer.FolderOfFiles(root, 40000, "photo");
}

// The root and 255 folders nested in it, each of those with 10 files: the deepest folder
// sits at the deepest level a run enters.
void WriteChain(ShapeWriter& writer, const std::string& root) {
    writer.Folder(root);
    std::string folder = root;
    for (int level = 1; level <= 255; ++level) {
        // The one-letter name adds two bytes a level, 510 at the deepest, which keeps the whole
        // path far below Linux's limit of 4,096 bytes.
        folder += "/d";
        writer.FolderOfFiles(folder, 10, "part");
    }
}

// A camera folder: 40,000 pictures in one folder, and three small albums beside them.
void WritePhotos(ShapeWriter& writer, const std::string& root) {
    writer.FolderOfFiles(root, 40000, "IMG");
    for (int a = 0; a < 3; ++a)
        writer.FolderOfFiles(root + "/album " + std::to_string(a), 30, "pick");
}

// 20,000 files whose names are 48 bytes long, random letters and digits, in 100 folders.
void WriteLongRandomNames(ShapeWriter& writer, const std::string& root) {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The fixed seed gives the same names on every run with the same standard library, so runs
    // stay comparable.
    std::mt19937 random(20240601);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    writer.Folder(root);
    for (int f = 0; f < 100; ++f) {
        std::string folder = root + "/" + std::to_string(f);
        writer.Folder(folder);
        for (int i = 0; i < 200; ++i) {
            // 44 characters and ".mp3" make the 48 bytes.
            std::string name(44, ' ');
            for (char& c : name) c = kLetters[pick(random)];
            std::ofstream(folder + "/" + name + ".mp3");
        }
        writer.CountFiles(200);
    }
}

// A row of the list shapes: the name is both what MakeListShape matches and the folder created
// below the base, so names must differ.
struct ShapeKind {
    const char* name;
    const char* description;
    bool tree;
    std::function<void(ShapeWriter&, const std::string&)> write;
};

const std::vector<ShapeKind>& ListShapeKinds() {
    static const std::vector<ShapeKind> kinds = {
        {"tree", "tree, 3 levels", true, WriteTree},
        {"wide", "wide, 2,000 x 15", true, WriteWide},
        {"music", "music library, 300 artists", true, WriteMusic},
        {"big", "tree, 100,000 files", true, WriteBig},
        {"flat", "flat folder", false, WriteFlat},
        {"chain", "chain of 255 folders", true, WriteChain},
        {"photos", "40,000 pictures, 3 albums", true, WritePhotos},
        {"names48", "48-byte random names", true, WriteLongRandomNames},
    };
    return kinds;
}

Shape MakeShape(const char* name, const char* description, bool tree,
                const std::function<void(ShapeWriter&, const std::string&)>& write,
                const std::string& base) {
    // The counts start at 0 and the pattern keeps its default; write fills in the counts through
    // the writer.
    Shape shape{name, description, base + "/" + name, tree};
    ShapeWriter writer(shape);
    write(writer, shape.root);
    return shape;
}

}  // namespace

const std::vector<std::string>& ListShapeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const ShapeKind& kind : ListShapeKinds()) result.push_back(kind.name);
        // These two have no row in the table, as nothing is generated for them; MakeListShape
        // answers them by name before it searches the table.
        result.push_back("usrshare");
        result.push_back("usrlib");
        return result;
    }();
    return names;
}

Shape MakeListShape(const std::string& name, const std::string& base) {
    if (name == "usrshare") return SystemFolderShape("usrshare", "/usr/share");
    if (name == "usrlib") return SystemFolderShape("usrlib", "/usr/lib");
    for (const ShapeKind& kind : ListShapeKinds()) {
        if (name != kind.name) continue;
        Shape shape = MakeShape(kind.name, kind.description, kind.tree, kind.write, base);
        // Set here because the table has no column for it.
        if (name == "flat") shape.extraKs = {32767};
        return shape;
    }
    throw std::invalid_argument("unknown shape: " + name);
}

Shape SystemFolderShape(const std::string& name, const std::string& root) {
    Shape shape{name, root, root, true};
    shape.pattern = "*";
    // A fresh Shape, so the pattern and counts are back at their defaults; the empty root is what
    // tells the caller there is no folder.
    if (!fs::is_directory(shape.root)) return Shape{name, root, ""};
    std::error_code error;
    // With the error code given, a failed step ends the walk instead of throwing, and the counts
    // reached so far stand. Folders that may not be read are passed over.
    for (auto it = fs::recursive_directory_iterator(
             shape.root, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Must come first: the two tests below follow links, and would count a link to a file as a
        // file, which find -type f does not.
        if (it->is_symlink(error)) continue;
        if (it->is_directory(error))
            ++shape.folders;
        else if (it->is_regular_file(error))
            ++shape.files;
    }
    // The walk does not yield the folder it starts from.
    ++shape.folders;
    return shape;
}

Shape MakeSizedSource(const std::string& base) {
    auto write = [](ShapeWriter& writer, const std::string& root) {
        writer.Folder(root);
        for (int f = 0; f < 20; ++f) {
            std::string folder = root + "/part " + std::to_string(f);
            writer.FolderOfFiles(folder, 100, "take");
            // The files were created empty, and growing them writes no data, which leaves the
            // holes. Their number was already counted by FolderOfFiles.
            for (const auto& entry : fs::directory_iterator(folder))
                fs::resize_file(entry.path(), std::uintmax_t{1} << 20);
        }
    };
    return MakeShape("sized", "2,000 files of 1 MB", true, write, base);
}

Shape MakeEqualNamesSource(const std::string& base) {
    auto write = [](ShapeWriter& writer, const std::string& root) {
        writer.Folder(root);
        for (int f = 0; f < 200; ++f) {
            std::string folder = root + "/disc " + std::to_string(f);
            writer.Folder(folder);
            for (int i = 0; i < 20; ++i) {
                char name[64];
                // Discs 50 apart share their names: 3, 53, 103 and 153 each hold song 0060 to song
                // 0079.
                std::snprintf(name, sizeof name, "/song %04d.mp3", (f % 50) * 20 + i);
                std::ofstream(folder + name) << "x";
            }
            writer.CountFiles(20);
        }
    };
    return MakeShape("equalnames", "4,000 files, 1,000 names", true, write, base);
}

Shape MakeCopySource(const std::string& base) {
    std::string contents(kCopyFileBytes, '\0');
    // The pattern repeats every 251 bytes, which does not divide 4,096, so neighbouring blocks of
    // that size differ.
    for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i % 251);
    // Holding contents by reference is enough, as MakeShape calls write before this function
    // returns.
    auto write = [&contents](ShapeWriter& writer, const std::string& root) {
        writer.Folder(root);
        // Every name differs, as a copy into one folder takes each name once.
        for (int a = 0; a < 10; ++a) {
            std::string album = "album " + std::to_string(a);
            // The album goes into the stem, as in "album 3 take 00007.mp3", since the numbers
            // start at 0 in each folder.
            writer.FolderOfFiles(root + "/" + album, 10, album + " take", contents);
        }
    };
    return MakeShape("copy", "100 files of 4 MB", true, write, base);
}

Shape MakeFillSource(const std::string& base) {
    constexpr int kArtists = 20;
    constexpr int kAlbums = 2;
    constexpr int kSongs = 12;
    constexpr std::size_t kFewestBytes = 2 * 1024 * 1024;
    constexpr std::size_t kMostBytes = 8 * 1024 * 1024;
    // As long as the longest song, because a song is written as a prefix of this buffer; a larger
    // upper bound needs a larger buffer.
    std::string contents(kMostBytes, '\0');
    for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i % 251);
    std::mt19937 engine(20240601);
    std::uniform_int_distribution<std::size_t> bytes(kFewestBytes, kMostBytes);
    // The engine is captured by reference, so the draws move on from song to song, and the fixed
    // seed repeats the same sizes.
    auto write = [&](ShapeWriter& writer, const std::string& root) {
        writer.Folder(root);
        for (int a = 0; a < kArtists; ++a) {
            const std::string artist = "artist " + std::to_string(a);
            writer.Folder(root + "/" + artist);
            for (int b = 0; b < kAlbums; ++b) {
                const std::string album = artist + " album " + std::to_string(b);
                const std::string folder = root + "/" + artist + "/" + album;
                writer.Folder(folder);
                for (int s = 0; s < kSongs; ++s) {
                    // Written here because FolderOfFiles gives its files one common length.
                    std::ofstream song(folder + "/" + album + " song " + std::to_string(s) + ".mp3",
                                       std::ios::binary);
                    song.write(contents.data(), static_cast<std::streamsize>(bytes(engine)));
                }
                writer.CountFiles(kSongs);
            }
        }
    };
    // The figures in the text are typed by hand: 20 x 2 x 12 = 480. A change to the constants
    // above must be carried over.
    return MakeShape("fill", "music library, 480 songs of 2 to 8 MB", true, write, base);
}

}  // namespace tumblot::bench
