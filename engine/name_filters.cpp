// SPDX-License-Identifier: MIT
#include "engine/name_filters.h"

#include <utility>

#include "platform/wildcard.h"

namespace tumblot {
namespace {

// Narrows what a folder walk sees by wrapping its directory listing and its folder reader in
// filters of the same names. With extra patterns in play, a wrapper fetches the whole folder, as
// one pattern cannot fetch them all, and tests each file name here; without them the inner object
// does its own matching and exclusions are dropped from its results. Both wrappers refer back to
// the filters and to the object they wrap, so those must outlive them.
bool MatchesAny(const std::string& name, const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns)
        if (MatchesWildcard(name, pattern)) return true;
    return false;
}

bool IsDotName(const std::string& name) { return name == "." || name == ".."; }

}  // namespace

// A listing of files under more patterns lists the whole folder and keeps the names that
// match any pattern; a listing of a whole folder (the walk's subfolder listing) keeps every
// name not excluded.
class NameFilters::Listing_ : public DirectoryListing {
  public:
    Listing_(const NameFilters& filters, DirectoryListing& inner)
        : filters_(filters), inner_(inner) {}

    std::string FirstName(const std::string& pattern, int admittedAttributes) override {
        std::size_t cut = pattern.rfind(filters_.separator_);
        cut = cut == std::string::npos ? 0 : cut + filters_.separator_.size();
        boxPattern_ = pattern.substr(cut);
        const bool wholeFolder = !filters_.morePatterns_.empty() && !boxPattern_.empty();
        // An empty box pattern means the whole folder was asked for, so its names face only the
        // exclusions.
        filesOnly_ = !boxPattern_.empty();
        return Kept(
            inner_.FirstName(wholeFolder ? pattern.substr(0, cut) : pattern, admittedAttributes));
    }

    // One call may use up several inner names, as those not kept are passed over.
    std::string NextName() override { return Kept(inner_.NextName()); }

    void EndListing() override { inner_.EndListing(); }

  private:
    // The first name from this one on that the filters keep, or "" at the end.
    std::string Kept(std::string name) {
        while (!name.empty() && !Keeps(name)) name = inner_.NextName();
        return name;
    }

    bool Keeps(const std::string& name) const {
        // Tested before the exclusions, so that a pattern such as "*" does not take the dot names
        // from the caller.
        if (IsDotName(name)) return true;
        if (filters_.Excluded(name)) return false;
        return !filesOnly_ || filters_.Candidate(name, boxPattern_);
    }

    const NameFilters& filters_;
    DirectoryListing& inner_;
    std::string boxPattern_;
    bool filesOnly_ = false;
};

class NameFilters::Reader_ : public FolderReader {
  public:
    Reader_(const NameFilters& filters, FolderReader& inner) : filters_(filters), inner_(inner) {}

    std::optional<FolderTime> ReadFolder(const std::string& prefix, const std::string& namePattern,
                                         const EntryStep& take) override {
        const bool more = !filters_.morePatterns_.empty();
        return inner_.ReadFolder(
            prefix, more ? std::string() : namePattern, [&](std::string_view entry, Kind kind) {
                const std::string name(entry);
                // Applies to folders as well as files, so the walk never hears of an excluded
                // folder.
                if (filters_.Excluded(name)) return;
                // Folders are not held to the patterns, or the walk could not descend to the
                // matching files below them.
                if (kind == Kind::File && more && !filters_.Candidate(name, namePattern)) return;
                take(entry, kind);
            });
    }

    std::optional<FolderTime> TimeOfFolder(const std::string& prefix) override {
        return inner_.TimeOfFolder(prefix);
    }

    void Release() override { inner_.Release(); }

    // Reading ahead would read the folders the exclusions keep the walk out of.
    void BeginTree(const std::string& rootPrefix) override {
        if (filters_.exclusions_.empty()) inner_.BeginTree(rootPrefix);
    }
    // Uses the same test as BeginTree, so the inner reader is told of an end only where it was
    // told of a beginning.
    void EndTree() override {
        if (filters_.exclusions_.empty()) inner_.EndTree();
    }

  private:
    const NameFilters& filters_;
    FolderReader& inner_;
};

NameFilters::NameFilters(std::vector<std::string> morePatterns, std::vector<std::string> exclusions,
                         std::string separator)
    : morePatterns_(std::move(morePatterns)),
      exclusions_(std::move(exclusions)),
      separator_(std::move(separator)) {}

// Defined here because deleting the two wrappers needs their complete types, which the header only
// declares.
NameFilters::~NameFilters() = default;

DirectoryListing& NameFilters::Listing(DirectoryListing& listing) {
    if (!Active()) return listing;
    // This object owns the wrapper; a further call replaces it, and the reference returned before
    // is then dangling.
    listing_ = std::make_unique<Listing_>(*this, listing);
    return *listing_;
}

FolderReader* NameFilters::Reader(FolderReader* reader) {
    if (!Active() || reader == nullptr) return reader;
    reader_ = std::make_unique<Reader_>(*this, *reader);
    return reader_.get();
}

bool NameFilters::Excluded(const std::string& name) const { return MatchesAny(name, exclusions_); }

// Does not look at the exclusions: callers test Excluded first.
bool NameFilters::Candidate(const std::string& name, const std::string& boxPattern) const {
    return MatchesWildcard(name, boxPattern) || MatchesAny(name, morePatterns_);
}

}  // namespace tumblot
