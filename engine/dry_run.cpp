// SPDX-License-Identifier: MIT
#include "engine/dry_run.h"

#include "text/case_insensitive.h"

namespace tumblot {
namespace {

// Tallies what a run would deliver: each file adds its length and its folded name, and its path
// goes to the writer if there is one. WouldCopyOver folds its name the same way. The folded form
// is raw character values, fit only for comparing.
std::string Folded(const std::string& name) {
    std::string folded;
    for (std::size_t pos = 0; pos < name.size();) {
        FoldedCharacter character = FoldedCharacterAt(name, pos);
        folded.append(reinterpret_cast<const char*>(&character.value), sizeof character.value);
        pos += character.length;
    }
    return folded;
}

}  // namespace

void DryRun::WouldDeliver(const std::string& path, const std::string& fileNamePart,
                          std::int64_t length) {
    if (paths_ != nullptr) paths_->WriteLine(path);
    bytes_ += length;
    copyNames_.insert(Folded(fileNamePart));
}

bool DryRun::WouldCopyOver(const std::string& fileNamePart) const {
    return copyNames_.contains(Folded(fileNamePart));
}

}  // namespace tumblot
