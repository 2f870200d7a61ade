// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tumblot::test {

// What a real HTML5 parser reads from a page: its title and every link, with character
// references decoded, in document order.
struct ParsedLink {
    std::string href;
    std::string text;
};

struct ParsedPage {
    std::string title;
    std::vector<ParsedLink> links;
    // Elements other than those the page is made of (a name that injected markup).
    std::vector<std::string> unexpectedElements;
};

ParsedPage ParseHtmlPage(std::string_view html);

}  // namespace tumblot::test
