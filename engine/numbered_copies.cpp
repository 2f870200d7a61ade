// SPDX-License-Identifier: MIT
#include "engine/numbered_copies.h"

#include <algorithm>

#include "platform/attributes.h"
#include "platform/platform_error.h"

namespace tumblot {
namespace {

// Far below the 63 bits of the count, so adding the planned copies cannot overflow.
constexpr std::size_t kMaxDigits = 15;

int DigitCount(std::int64_t value) {
    int digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

std::size_t LeadingDigits(const std::string& name) {
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    return digits;
}

// A number wider than the width is kept whole: 7 at width 3 gives "007", 1234 gives "1234".
std::string Padded(std::int64_t number, int width) {
    std::string digits = std::to_string(number);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

std::int64_t LeadingCopyNumber(const std::string& name) {
    const std::size_t digits = LeadingDigits(name);
    // The size test comes before the look at the character after the digits. "07.mp3" gives 0 for
    // want of a blank, and a run of 16 digits gives 0 rather than risk an overflow in stoll.
    if (digits == 0 || digits > kMaxDigits || digits >= name.size() || name[digits] != ' ')
        return 0;
    return std::stoll(name.substr(0, digits));
}

std::int64_t FolderNumber(const std::string& name) {
    const std::size_t digits = LeadingDigits(name);
    // The digits must be the whole name, so "03 live" gives 0, as does an empty name.
    if (digits == 0 || digits > kMaxDigits || digits != name.size()) return 0;
    return std::stoll(name);
}

NumberedCopies::NumberedCopies(DirectoryListing& listing, FileOperations& files,
                               const std::string& destinationPrefix, const std::string& separator,
                               std::int64_t planned, int filesPerFolder)
    : listing_(listing),
      files_(files),
      destination_(destinationPrefix),
      separator_(separator),
      perFolder_(std::max(filesPerFolder, 0)) {
    std::int64_t highest = HighestIn(destination_, false);
    if (perFolder_ > 0) {
        // The last folder holds the highest number, or would have held it when emptied;
        // its width is kept, so the run's copies go on in it.
        std::string name;
        const std::int64_t folder = HighestIn(destination_, true, &name);
        if (folder > 0) {
            // With 10 files per folder and an emptied "03", the floor is (3 - 1) * 10 = 20, so the
            // next copy is 21, which falls in folder 3 again. If "03" holds copies up to 25, the
            // next is 26.
            highest = std::max({highest, (folder - 1) * perFolder_,
                                HighestIn(destination_ + name + separator_, false)});
            // Counts the folder found as made, so PrepareFolder creates nothing until the numbers
            // move on to another folder.
            folderMade_ = folder;
            folderWidth_ = static_cast<int>(name.size());
        }
    }
    next_ = highest + 1;
    const std::int64_t last = highest + std::max<std::int64_t>(planned, 1);
    // Sized for the last number the run may reach, so its names sort evenly: highest 95 with 10
    // planned gives 105, and the first copy is "096".
    width_ = std::max(2, DigitCount(last));
    if (perFolder_ > 0 && folderMade_ == 0) folderWidth_ = std::max(2, DigitCount(FolderOf(last)));
}

// The highest number of the names in a folder: of numbered copies, or of numbered
// subfolders. A folder that cannot be listed holds none.
std::int64_t NumberedCopies::HighestIn(const std::string& prefix, bool folders,
                                       std::string* nameOfHighest) const {
    std::int64_t highest = 0;
    try {
        const int admitted = kListCandidates | (folders ? kAttrDirectory : 0);
        for (std::string name = listing_.FirstName(prefix + "*", admitted); !name.empty();
             name = listing_.NextName()) {
            const std::int64_t number = folders ? FolderNumber(name) : LeadingCopyNumber(name);
            // Names without a number give 0 and are passed over here too; of equal numbers, such
            // as "3" and "03", the first one listed keeps its place.
            if (number <= highest) continue;
            highest = number;
            if (nameOfHighest != nullptr) *nameOfHighest = name;
        }
    } catch (const PlatformError&) {
        // A listing that fails midway counts as empty. The name may already be set by then, so it
        // is to be used only when the result is above 0.
        highest = 0;
    }
    // Reached after a failure as well, so the listing is ended either way before the next one
    // starts.
    listing_.EndListing();
    return highest;
}

std::string NumberedCopies::Subfolder() const {
    if (perFolder_ == 0) return {};
    return Padded(FolderOf(next_), folderWidth_) + separator_;
}

// The number moves only with Advance, so asking again before that gives the same number.
std::string NumberedCopies::NextName(const std::string& fileName) const {
    return Padded(next_, width_) + " " + fileName;
}

void NumberedCopies::PrepareFolder() {
    if (!OpensFolder()) return;
    const std::string subfolder = Subfolder();
    // The folder is created without its trailing separator. Subfolder is not empty here, since
    // OpensFolder requires a number of files per folder.
    files_.CreateFolder(destination_ + subfolder.substr(0, subfolder.size() - separator_.size()));
    // Noted only once creation has succeeded; after an exception the next call tries the same
    // folder again.
    folderMade_ = FolderOf(next_);
}

}  // namespace tumblot
