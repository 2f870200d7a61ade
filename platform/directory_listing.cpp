#include "platform/directory_listing.h"

namespace tumblot {

bool ListingFinds(DirectoryListing& listing, const std::string& pattern, int admittedAttributes) {
    bool found = !listing.FirstName(pattern, admittedAttributes).empty();
    listing.EndListing();
    return found;
}

}  // namespace tumblot
