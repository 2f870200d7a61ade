// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace tumblot::test {

// The file URL of an absolute POSIX path, every byte but "/" and the unreserved
// characters of RFC 3986 percent-encoded.
std::string FileUrlOf(const std::string& path);

// The path of the file a link leads to, followed as a browser follows it: the link target
// as an HTML parser reads it from the page, cleaned as a browser's URL parser cleans it
// (tabs and line breaks dropped, blanks and controls at either end trimmed, "\" read as
// "/", bytes a URL cannot hold percent-encoded), resolved against the page's URL by
// RFC 3986, and its path percent-decoded. nullopt when it leads to no local file: an
// unparsable reference, another scheme, a host, a query or a fragment.
std::optional<std::string> LinkedFilePath(const std::string& pageUrl, const std::string& href);

}  // namespace tumblot::test
