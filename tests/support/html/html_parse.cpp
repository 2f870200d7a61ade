// SPDX-License-Identifier: MIT
#include "tests/support/html/html_parse.h"

#include <gumbo.h>

#include <set>

namespace tumblot::test {
namespace {

// The concatenated text below a node, as a browser would show it.
std::string TextOf(const GumboNode* node) {
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
        node->type == GUMBO_NODE_CDATA) {
        return node->v.text.text;
    }
    // Comment nodes fall out here and add no text; the element member of the node's union may be
    // read only after this check.
    if (node->type != GUMBO_NODE_ELEMENT) return "";
    std::string text;
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        text += TextOf(static_cast<const GumboNode*>(children.data[i]));
    }
    return text;
}

bool IsPageElement(GumboTag tag) {
    // The parser supplies html, head and body even where the source leaves them out, so they have
    // to count as expected.
    static const std::set<GumboTag> kPageTags = {
        GUMBO_TAG_HTML, GUMBO_TAG_HEAD, GUMBO_TAG_TITLE, GUMBO_TAG_BODY, GUMBO_TAG_H1, GUMBO_TAG_H3,
        GUMBO_TAG_HR,   GUMBO_TAG_UL,   GUMBO_TAG_LI,    GUMBO_TAG_A,    GUMBO_TAG_DIV};
    return kPageTags.contains(tag);
}

// Visits a parent before its children, which puts the links in document order. It also descends
// into unexpected elements, so a link inside one is still collected.
void Collect(const GumboNode* node, ParsedPage& page) {
    if (node->type != GUMBO_NODE_ELEMENT) return;
    const GumboElement& element = node->v.element;
    if (element.tag == GUMBO_TAG_TITLE) page.title = TextOf(node);
    if (element.tag == GUMBO_TAG_A) {
        // The lookup gives null for an anchor without href; such a link is still recorded, with an
        // empty href.
        const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href");
        page.links.push_back({href ? href->value : "", TextOf(node)});
    }
    if (!IsPageElement(element.tag)) {
        page.unexpectedElements.emplace_back(gumbo_normalized_tagname(element.tag));
    }
    for (unsigned i = 0; i < element.children.length; ++i) {
        Collect(static_cast<const GumboNode*>(element.children.data[i]), page);
    }
}

}  // namespace

ParsedPage ParseHtmlPage(std::string_view html) {
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    ParsedPage page;
    Collect(output->root, page);
    // The page owns copies of its strings by now, so they outlive the tree they were read from.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return page;
}

}  // namespace tumblot::test
