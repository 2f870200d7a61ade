// SPDX-License-Identifier: MIT
#include "tests/support/html/link_resolution.h"

#include <uriparser/Uri.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace tumblot::test {
namespace {

std::string PercentEncoded(unsigned char byte) {
    char encoded[4];
    std::snprintf(encoded, sizeof encoded, "%%%02X", byte);
    return encoded;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The steps of a browser's URL parser (the URL Standard's basic URL parser, for a special
// scheme such as file:) that come before resolution: tabs and line breaks go wherever they
// stand, blanks and C0 controls at either end are trimmed, "\" is a separator, and what
// RFC 3986 does not allow in a reference is percent-encoded. "%", "#" and "?" keep their
// meaning.
std::string AsABrowserReadsIt(std::string_view href) {
    std::string kept;
    for (char c : href) {
        if (c != '\t' && c != '\n' && c != '\r') kept += c;
    }
    auto isEdge = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    std::size_t begin = 0;
    std::size_t end = kept.size();
    while (begin < end && isEdge(kept[begin])) ++begin;
    while (end > begin && isEdge(kept[end - 1])) --end;
    std::string cleaned;
    for (std::size_t i = begin; i < end; ++i) {
        auto c = static_cast<unsigned char>(kept[i]);
        if (c == '\\') {
            cleaned += '/';
        } else if (c <= 0x20 || c >= 0x7F || std::strchr("\"<>[]^`{|}", c) != nullptr) {
            cleaned += PercentEncoded(c);
        } else {
            cleaned += static_cast<char>(c);
        }
    }
    return cleaned;
}

// A parsed URI reference that keeps the text its parts point into and frees its members
// when it goes; a resolved one points into the texts of the two it came from.
class Uri {
  public:
    Uri() = default;
    ~Uri() {
        if (filled_) uriFreeUriMembersA(&uri_);
    }
    Uri(const Uri&) = delete;
    Uri& operator=(const Uri&) = delete;

    bool Parse(std::string text) {
        text_ = std::move(text);
        const char* errorPos = nullptr;
        filled_ = uriParseSingleUriA(&uri_, text_.c_str(), &errorPos) == URI_SUCCESS;
        return filled_;
    }
    bool Resolve(const Uri& reference, const Uri& base) {
        filled_ = uriAddBaseUriA(&uri_, &reference.uri_, &base.uri_) == URI_SUCCESS;
        return filled_;
    }
    const UriUriA& Parts() const { return uri_; }

  private:
    std::string text_;
    UriUriA uri_{};
    bool filled_ = false;
};

std::string_view TextOf(const UriTextRangeA& range) {
    if (range.first == nullptr) return {};
    return std::string_view(range.first, static_cast<std::size_t>(range.afterLast - range.first));
}

bool Present(const UriTextRangeA& range) { return range.first != nullptr; }

std::string PercentDecoded(std::string_view text) {
    std::string decoded(text);
    const char* end = uriUnescapeInPlaceExA(decoded.data(), URI_FALSE, URI_BR_DONT_TOUCH);
    decoded.resize(static_cast<std::size_t>(end - decoded.data()));
    return decoded;
}

}  // namespace

std::string FileUrlOf(const std::string& path) {
    std::string url = "file://";
    for (char c : path) {
        auto byte = static_cast<unsigned char>(c);
        url += IsUnreserved(byte) || c == '/' ? std::string(1, c) : PercentEncoded(byte);
    }
    return url;
}

std::optional<std::string> LinkedFilePath(const std::string& pageUrl, const std::string& href) {
    Uri base;
    Uri reference;
    Uri resolved;
    if (!base.Parse(pageUrl) || !reference.Parse(AsABrowserReadsIt(href)) ||
        !resolved.Resolve(reference, base)) {
        return std::nullopt;
    }
    const UriUriA& parts = resolved.Parts();
    if (TextOf(parts.scheme) != "file" || !TextOf(parts.hostText).empty() || Present(parts.query) ||
        Present(parts.fragment)) {
        return std::nullopt;
    }
    std::string path;
    for (const UriPathSegmentA* segment = parts.pathHead; segment; segment = segment->next) {
        path += "/" + PercentDecoded(TextOf(segment->text));
    }
    return path;
}

}  // namespace tumblot::test
