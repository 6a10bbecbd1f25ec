/*
 * Builds a template's object tree from its JSON. The text is parsed and expanded first, so the
 * code after that sees no inheritance and can rely on names being texts and children being lists.
 * Each node is then filled in turn with its placement, its behaviours and its children, and
 * finally refuses keys that none of these steps read. Assembly is finished once, on the root, when
 * the whole tree stands.
 */
#include "engine/assets/template_reader.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/behaviour_registry.h"
#include "engine/assets/node_expander.h"
#include "engine/assets/properties.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

constexpr std::size_t kSides = 4;

// Corners as fractions, with y growing upward, so `top` lies at y = 1. Equal corners on an axis
// mean a point, different ones a stretch. The text form is tested first because reading numbers
// would refuse a text.
Box ReadAnchors(const Properties& properties) {
    Box anchors{Vec2(0.5F), Vec2(0.5F)};
    if (properties.IsText("anchor")) {
        properties.ReadChoice("anchor", anchors,
                              {
                                  {"center", {{0.5, 0.5}, {0.5, 0.5}}},
                                  {"top", {{0.5, 1}, {0.5, 1}}},
                                  {"bottom", {{0.5, 0}, {0.5, 0}}},
                                  {"left", {{0, 0.5}, {0, 0.5}}},
                                  {"right", {{1, 0.5}, {1, 0.5}}},
                                  {"top-left", {{0, 1}, {0, 1}}},
                                  {"top-right", {{1, 1}, {1, 1}}},
                                  {"bottom-left", {{0, 0}, {0, 0}}},
                                  {"bottom-right", {{1, 0}, {1, 0}}},
                                  {"fill", {{0, 0}, {1, 1}}},
                                  {"top-row", {{0, 1}, {1, 1}}},
                                  {"middle-row", {{0, 0.5}, {1, 0.5}}},
                                  {"bottom-row", {{0, 0}, {1, 0}}},
                                  {"left-column", {{0, 0}, {0, 1}}},
                                  {"middle-column", {{0.5, 0}, {0.5, 1}}},
                                  {"right-column", {{1, 0}, {1, 1}}},
                              });
    } else if (std::vector<float> numbers; properties.Read("anchor", numbers)) {
        // A bare number is read as a list of one, and is refused here.
        if (numbers.size() != kSides) {
            properties.Fail("anchor", "must be a name or four numbers");
        }
        anchors = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    }
    return anchors;
}

Rect ReadRect(const Properties& properties) {
    const Box anchors = ReadAnchors(properties);
    // The pivot follows the anchors unless it is given: `top-left` puts it at (0, 1), and `fill`
    // at (0.5, 0.5).
    Rect rect{.anchorMin = anchors.min, .anchorMax = anchors.max, .pivot = anchors.Center()};
    properties.Read("pivot", rect.pivot);
    properties.Read("at", rect.offset);
    properties.Read("size", rect.size);

    if (std::vector<float> margins; properties.Read("margins", margins)) {
        if (margins.size() != kSides) {
            properties.Fail("margins", "must hold four numbers");
        }
        // Margins are listed as left, top, right, bottom. As y grows upward, the bottom one
        // belongs to the low corner.
        const Vec2 low(margins[0], margins[3]);
        const Vec2 high(margins[2], margins[1]);
        for (int axis = 0; axis < Vec2::length(); ++axis) {
            // Margins count only on a stretched axis, where they replace `at` and `size`. With
            // `fill`, a centred pivot and margins 10, 20, 30, 40, low is (10, 40) and high is (30,
            // 20). The size becomes (-40, -60), which is relative to the anchors, and the offset
            // (10 - 20, 40 - 30) = (-10, 10).
            if (anchors.Size()[axis] > 0) {
                rect.size[axis] = -low[axis] - high[axis];
                rect.offset[axis] = low[axis] + rect.size[axis] * rect.pivot[axis];
            }
        }
    }
    return rect;
}

void ReadPlacement(SceneObject& object, const Properties& node) {
    bool active = true;
    int layer = 0;
    // These defaults also fill in what a short list leaves out: two numbers keep z at 0 for the
    // position and at 1 for the scale.
    Vec3 position(0);
    Vec3 scale(1);
    float rotation = 0;
    node.Read("active", active);
    node.Read("layer", layer);
    node.Read("position", position);
    node.Read("scale", scale);
    node.Read("rotation", rotation);
    // An empty mask marks a layer that does not exist, so it is refused before the object gets it.
    if (MaskOf(layer) == 0) {
        node.Fail("layer", "is out of range");
    }

    object.SetActive(active);
    object.SetLayer(layer);
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    object.SetLocalRotation(FromEulerAngles({0, 0, rotation}));
    node.ReadObject("rect", [&](const Properties& rect) { object.SetRect(ReadRect(rect)); });
}

}  // namespace

// The expander lasts as long as the reader, so templates read one after another share its bases
// and styles.
TemplateReader::TemplateReader(Assets& assets, const BehaviourRegistry& behaviours)
    : assets_(assets), behaviours_(behaviours), expander_(std::make_unique<NodeExpander>(assets.Files())) {}

// Defined here because deleting the expander needs its complete type.
TemplateReader::~TemplateReader() = default;

std::shared_ptr<Template> TemplateReader::Read(const std::string& path, std::string_view json) {
    const std::string file = path + ".json";
    const nlohmann::json node = expander_->Expand(ParseJson(json, file), file);

    // Without a name of its own, the root is called after the last part of the path: `enemies/bat`
    // gives `bat`. With no slash, `rfind` returns `npos`, adding 1 wraps to 0, and the whole path
    // is used.
    auto root = std::make_unique<SceneObject>(node.value("name", path.substr(path.rfind('/') + 1)));
    const std::string place = fmt::format("{}: {}", file, root->Name());
    Fill(*root, Properties(node, place, &assets_), place);
    try {
        // Runs after the whole tree is filled. Whatever it throws is given the file's name, as the
        // readers with their places are no longer involved.
        root->FinishAssembly();
    } catch (const std::exception&) {
        throw DataError(fmt::format("{}: {}", file, Describe(std::current_exception())));
    }
    return std::make_shared<Template>(path, std::move(root));
}

void TemplateReader::Fill(SceneObject& object, const Properties& node, const std::string& place) const {
    // The caller has already used the name. This only marks it as read, so that the last check
    // accepts it.
    node.Raw("name");
    ReadPlacement(object, node);

    // Keys that name no behaviour are passed over here and left to the last check. Behaviours are
    // added in the sorted order of their keys, not in file order.
    for (const std::string& key : node.Keys()) {
        if (const BehaviourRegistry::Adder add = behaviours_.Find(key)) {
            // The behaviour is added only once its value is known to be an object, and any key
            // that it does not read is an error.
            node.ReadObject(key, [&](const Properties& properties) { add(object).Read(properties); });
        }
    }

    if (const nlohmann::json* children = node.Raw("children")) {
        for (const nlohmann::json& childNode : *children) {
            auto child = std::make_unique<SceneObject>(childNode.value("name", ""));
            const std::string childPlace = fmt::format("{}/{}", place, child->Name());
            Fill(*child, Properties(childNode, childPlace, &assets_), childPlace);
            // Appended after it is filled, so a child joins its parent with its own subtree
            // complete. The children keep the order of the list.
            object.AppendChild(std::move(child));
        }
    }
    // Must come last, when placement, behaviours and children have all marked their keys. A
    // misspelt behaviour name ends up here.
    node.RejectUnreadKeys();
}

}  // namespace engine
