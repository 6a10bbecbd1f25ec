/*
 * Finds objects by path or layer and writes them out as an indented tree. `FindObject` splits a
 * path at its slashes and lets `Take` pick one object for each piece, from the roots first and
 * then from below the last pick. A pick is final: if the nearest `A` has no `B`, then `A/B` is
 * missing even when another `A` has one. The searches hold raw pointers, so no object may be
 * destroyed while one is under way.
 */
#include "playtest/objects.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "playtest/words.h"

namespace playtest {
namespace {

using engine::ObjectHandle;
using engine::SceneObject;
using Objects = std::vector<SceneObject*>;

struct Step {
    std::string_view name;
    std::optional<std::size_t> index;
};

// `Egg[2]` becomes the name `Egg` and the index 2, which counts from zero; text without a closing
// bracket at its end is a name as a whole.
Step ParseStep(std::string_view text) {
    const std::size_t bracket = text.rfind('[');
    if (bracket == std::string_view::npos || !text.ends_with(']')) {
        return {text};
    }
    return {text.substr(0, bracket),
            ParseNumber<std::size_t>(text.substr(bracket + 1, text.size() - bracket - 2))};
}

void Append(Objects& objects, auto&& more) {
    for (SceneObject& object : more) {
        objects.push_back(&object);
    }
}

/// Searches `level` and then ever deeper.
SceneObject* Nearest(Objects level, const auto& matches) {
    while (!level.empty()) {
        SceneObject* hidden = nullptr;
        Objects below;
        for (SceneObject* object : level) {
            if (matches(*object)) {
                if (object->IsActiveInScene()) {
                    return object;
                }
                // A hidden match is only kept in reserve, since a shown one may still follow on
                // the same level; a shown one deeper down comes too late.
                hidden = hidden != nullptr ? hidden : object;
            }
            Append(below, object->Children());
        }
        if (hidden != nullptr) {
            return hidden;
        }
        level = std::move(below);
    }
    return nullptr;
}

// Adds a parent before its children. An object that is not active in the scene keeps its whole
// branch out of the result.
void CollectShown(SceneObject& object, const auto& matches, std::vector<ObjectHandle>& found) {
    if (!object.IsActiveInScene()) {
        return;
    }
    if (matches(object)) {
        found.emplace_back(&object);
    }
    for (SceneObject& child : object.Children()) {
        CollectShown(child, matches, found);
    }
}

SceneObject* Take(const Step& step, const Objects& level, bool isFirst) {
    const auto isNamed = [&](const SceneObject& object) { return object.Name() == step.name; };
    if (step.index) {
        std::vector<ObjectHandle> shown;
        for (SceneObject* object : level) {
            CollectShown(*object, isNamed, shown);
        }
        // An index counts shown objects only and skips the preference for roots and views below.
        return *step.index < shown.size() ? shown[*step.index].Get() : nullptr;
    }
    const auto isRootOrView = [&](const SceneObject& object) {
        return isNamed(object) && (!object.Parent() || object.TryGet<engine::Canvas>() != nullptr);
    };
    // This may be a hidden root or view, which still goes before a shown object of another sort.
    SceneObject* preferred = isFirst ? Nearest(level, isRootOrView) : nullptr;
    return preferred != nullptr ? preferred : Nearest(level, isNamed);
}

void Describe(const SceneObject& object, std::size_t depth, std::string& lines) {
    lines += std::string(2 * depth, ' ') + object.Name();
    lines += object.IsActive() ? "" : " (inactive)";
    lines += object.Layer() == 0 ? "" : fmt::format(" layer {}", object.Layer());
    for (const engine::Behaviour& behaviour : object.Behaviours()) {
        lines += fmt::format(" [{}]", engine::TypeName(typeid(behaviour)));
    }
    if (const auto* text = object.TryGet<engine::Text>()) {
        lines += fmt::format(" \"{}\"", OnOneLine(text->text));
    }
    lines += '\n';
    for (const SceneObject& child : object.Children()) {
        Describe(child, depth + 1, lines);
    }
}

}  // namespace

ObjectHandle FindObject(std::string_view path) {
    SceneObject* object = nullptr;
    for (const auto piece : std::views::split(path, '/')) {
        const std::string_view text(piece.begin(), piece.end());
        Objects level;
        if (object == nullptr) {
            Append(level, engine::GetScene().Roots());
        } else {
            // The search starts below the last pick, so `A/A` needs a second `A` under the first.
            Append(level, object->Children());
        }
        SceneObject* next = Take(ParseStep(text), level, object == nullptr);
        if (next == nullptr) {
            // A missing object does not throw here; the handle is given the reason, naming the
            // piece that failed and how far the path led.
            return ObjectHandle::Missing(fmt::format("there is no '{}' in {}", text,
                                                     object != nullptr ? object->Path() : "the scene"));
        }
        object = next;
    }
    return object;
}

std::vector<ObjectHandle> ObjectsOnLayer(int layer) {
    std::vector<ObjectHandle> found;
    for (SceneObject& root : engine::GetScene().Roots()) {
        CollectShown(
            root, [&](const SceneObject& object) { return object.Layer() == layer; }, found);
    }
    return found;
}

std::string DescribeTree(const SceneObject& object) {
    std::string lines;
    Describe(object, 0, lines);
    return lines;
}

}  // namespace playtest
