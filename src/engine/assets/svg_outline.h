#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// One element of an SVG file, as views into the file's text.
struct SvgElement {
    std::string_view name;
    std::string_view startTag;
    /// From its start tag to its end tag.
    std::string_view whole;

    /// Empty when it has no such attribute.
    std::string_view Attribute(std::string_view key) const;
};

/// The root of an SVG file and the elements directly in it: all that the engine needs to know of one.
struct SvgOutline {
    SvgElement root;
    std::vector<SvgElement> children;

    /// Throws `std::invalid_argument` when the tags do not nest or the root is not `<svg>`.
    static SvgOutline Of(std::string_view text);
};

}  // namespace engine
