/*
 * Flattens inheritance in a template's JSON before any scene object is made from it. Each node is
 * laid over an initially empty result by one recursive step, which brings in its base, then its
 * styles, then its own keys, so that later layers win. Parsed bases and the style table are kept
 * for the expander's lifetime, while the node budget starts afresh with each `Expand`.
 */
#include "engine/assets/node_expander.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/properties.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

// Only a template that includes itself, or one made to explode, gets near these.
constexpr int kDeepestNode = 64;
// Counts calls of `Apply`, so a base or style uses up budget each time it is applied.
constexpr int kMostNodes = 100'000;

}  // namespace

nlohmann::json NodeExpander::Expand(const Json& root, const std::string& file) {
    nodesLeft_ = kMostNodes;
    Json result = Json::object();
    Apply(result, root, file + ": ", 0);
    return result;
}

void NodeExpander::Apply(Json& result, const Json& node, const std::string& place, int depth) {
    // Depth grows through children as well as through bases and styles, so it stops a cycle. The
    // budget stops trees that stay shallow but multiply in width.
    if (depth > kDeepestNode || --nodesLeft_ < 0) {
        throw DataError(place + ": a base or style includes itself, or the tree is too large");
    }
    // Also rejects a node, base or style that is not an object.
    const Properties properties(node, place, nullptr);
    std::string name;
    // The value is not used here. Reading it rejects a name that is not a text, on which the later
    // `value("name", "")` lookups would throw a JSON error.
    properties.Read("name", name);

    if (std::string base; properties.Read("base", base)) {
        Apply(result, Base(base, place), place, depth + 1);
    }
    std::vector<std::string> styles;
    properties.Read("style", styles);
    for (const std::string& style : styles) {
        Apply(result, Style(style, place), place, depth + 1);
    }

    for (const auto& [key, value] : node.items()) {
        // A null removes what was inherited: with `layer` 3 in the base and null here, the result
        // has no `layer`.
        if (value.is_null()) {
            result.erase(key);
        } else if (key == "children") {
            ApplyChildren(result, value, place, depth);
        } else if (key != "base" && key != "style") {
            // Objects merge member by member, while lists and single values are replaced whole.
            // `{"at": 1, "size": 2}` patched with `{"at": null, "size": 5}` becomes `{"size": 5}`.
            result[key].merge_patch(value);
        }
    }
}

void NodeExpander::ApplyChildren(Json& result, const Json& children, const std::string& place, int depth) {
    if (!children.is_array()) {
        throw DataError(place + ": 'children' must be a list");
    }
    // `emplace` keeps a list that a base or style has already put there.
    Json& merged = *result.emplace("children", Json::array()).first;
    // Only inherited children are merged into; a node's own may share a name.
    const auto inherited = static_cast<std::ptrdiff_t>(merged.size());
    for (const Json& child : children) {
        std::string name;
        Properties(child, place + ", a child", nullptr).Read("name", name);
        // Searched afresh for each child, since appending may move the list. With A and B
        // inherited, own children B, C, C give A, merged B, C, C. A child without a name is always
        // appended.
        const auto namesake =
            std::find_if(merged.begin(), merged.begin() + inherited,
                         [&](const Json& other) { return !name.empty() && other.value("name", "") == name; });
        Json& target =
            namesake != merged.begin() + inherited ? *namesake : merged.emplace_back(Json::object());
        Apply(target, child, fmt::format("{}/{}", place, name), depth + 1);
    }
}

const nlohmann::json& NodeExpander::Base(const std::string& path, const std::string& place) {
    auto found = bases_.find(path);
    if (found == bases_.end()) {
        const std::string file = path + ".json";
        const std::optional<std::string> text = files_.Read(file);
        if (!text) {
            throw DataError(fmt::format("{}: there is no base template '{}'", place, path));
        }
        Json base = ParseJson(*text, file);
        if (base.is_object()) {
            // What is made from a base does not take over its name.
            base.erase("name");
        }
        // Map entries stay where they are on later insertions. `Apply` relies on this, as it still
        // holds this reference while nested bases are being added.
        found = bases_.emplace(path, std::move(base)).first;
    }
    return found->second;
}

const nlohmann::json& NodeExpander::Style(const std::string& name, const std::string& place) {
    // The style files are read when a style is first asked for, then kept.
    if (!styles_) {
        styles_ = ReadStyles();
    }
    const auto found = styles_->find(name);
    if (found == styles_->end()) {
        throw DataError(fmt::format("{}: there is no style '{}'", place, name));
    }
    return found->second;
}

std::map<std::string, nlohmann::json> NodeExpander::ReadStyles() const {
    std::map<std::string, Json> styles;
    for (const std::string& file : files_.List("Styles")) {
        const Json sheet = ParseJson(files_.Read(file).value_or(""), file);
        const Properties properties(sheet, file, nullptr);
        for (const std::string& name : properties.Keys()) {
            // A name may be defined in one style file only, so the order of the files never
            // decides which style wins.
            if (!styles.emplace(name, sheet[name]).second) {
                properties.Fail(name, "is already a style in another file");
            }
        }
    }
    return styles;
}

}  // namespace engine
