/*
 * Scans SVG text tag by tag, without building a tree. A stack of open elements checks the nesting,
 * and its height tells the root and its direct children from deeper elements, which are dropped.
 * The results are views, so the scanned text must outlive them. Scanning stops when the root
 * closes, and what follows is not looked at.
 */
#include "engine/assets/svg_outline.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr auto kNone = std::string_view::npos;

/// The next start or end tag from `position` on, passing over comments and declarations.
std::string_view NextTag(std::string_view text, std::size_t& position) {
    while (true) {
        const std::size_t begin = text.find('<', position);
        const std::string_view rest = begin == kNone ? std::string_view() : text.substr(begin);
        // A comment may contain `>`, so it ends only at `-->`.
        const std::string_view closer = rest.starts_with("<!--") ? "-->" : ">";
        const std::size_t end = rest.find(closer);
        // Also reached when there is no `<` left, because `rest` is then empty.
        if (end == kNone) {
            throw std::invalid_argument("the file ends before </svg>");
        }
        position = begin + end + closer.size();
        if (!rest.starts_with("<!") && !rest.starts_with("<?")) {
            return rest.substr(0, end + 1);
        }
    }
}

// Works for start, end and self-closing tags: `<g id="a">`, `</g>` and `<g/>` all give `g`.
std::string_view NameIn(std::string_view tag) {
    tag.remove_prefix(tag.starts_with("</") ? 2 : 1);
    return tag.substr(0, tag.find_first_of(" \t\r\n/>"));
}

}  // namespace

std::string_view SvgElement::Attribute(std::string_view key) const {
    std::size_t position = startTag.find_first_of(kSpaces);
    while (position != kNone) {
        const std::size_t begin = startTag.find_first_not_of(kSpaces, position);
        const std::size_t open = startTag.find_first_of("\"'", begin);
        // Looks for the same kind of quote that opened the value, so the other kind may occur
        // inside it.
        const std::size_t close = open == kNone ? kNone : startTag.find(startTag[open], open + 1);
        if (close == kNone) {
            break;
        }
        // Compares the whole name, so `id` does not match `data-id`. Stepping from one closing
        // quote to the next keeps text inside values from being taken for a name.
        if (startTag.substr(begin, startTag.find_first_of("= \t\r\n", begin) - begin) == key) {
            return startTag.substr(open + 1, close - open - 1);
        }
        position = close + 1;
    }
    return {};
}

SvgOutline SvgOutline::Of(std::string_view text) {
    SvgOutline outline;
    std::vector<SvgElement> open;
    std::size_t position = 0;
    do {
        const std::string_view tag = NextTag(text, position);
        const bool isEndTag = tag.starts_with("</");
        if (!isEndTag) {
            // Self-closing elements are pushed as well, and popped again below, so both kinds
            // finish in the same way.
            open.push_back({NameIn(tag), tag, {}});
        } else if (open.empty() || open.back().name != NameIn(tag)) {
            throw std::invalid_argument(std::string(tag) + " closes nothing");
        }
        if (isEndTag || tag.ends_with("/>")) {
            SvgElement element = open.back();
            open.pop_back();
            // `position` is just past the current tag, so this spans from the start tag to the end
            // tag. For a self-closing element it is the tag alone.
            element.whole = std::string_view(element.startTag.data(), text.data() + position);
            // The element is already popped: an empty stack means it was the root, and one left
            // open means it was directly in the root.
            if (open.empty()) {
                outline.root = element;
            } else if (open.size() == 1) {
                outline.children.push_back(element);
            }
        }
    } while (!open.empty());

    if (outline.root.name != "svg") {
        throw std::invalid_argument("the root element is not <svg>");
    }
    return outline;
}

}  // namespace engine
