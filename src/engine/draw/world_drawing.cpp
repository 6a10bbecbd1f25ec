/*
 * Turns the active part of the scene tree into draws, as the main camera sees it. `Gather` walks
 * down from each root, combining transforms and noting the enabled drawables with their place on
 * the screen. `Paint` then sorts these entries and lets each add itself to the list, so that later
 * ones cover earlier ones.
 */
#include "engine/draw/world_drawing.h"

#include <algorithm>
#include <tuple>

#include "engine/assets/properties.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {

void WorldDrawable::Read(const Properties& properties) {
    properties.Read("order", order);
}

void WorldSprite::AddTo(DrawList& list, const Affine& toScreen) const {
    if (sprite) {
        list.AddSprite(*sprite, toScreen * sprite->ToLocal(), color);
    }
}

void WorldSprite::Read(const Properties& properties) {
    WorldDrawable::Read(properties);
    properties.Read("sprite", sprite);
    properties.Read("color", color);
}

void WorldPainter::Paint(const Scene& scene, DrawList& list) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    list.background = camera->background;

    entries_.clear();
    const Affine worldToScreen = camera->WorldToPicture();
    for (const SceneObject& root : scene.Roots()) {
        Gather(root, worldToScreen);
    }
    // The sort is not stable, so the tree order breaks ties; without it, sprites with equal order
    // and height could swap places between frames.
    std::ranges::sort(entries_, {}, [](const Entry& entry) {
        return std::tuple(entry.drawable->order, entry.toScreen.origin.y, entry.treeOrder);
    });
    for (const Entry& entry : entries_) {
        entry.drawable->AddTo(list, entry.toScreen);
    }
}

void WorldPainter::Gather(const SceneObject& object, const Affine& parentToScreen) {
    const bool isWidget = object.GetRect() != nullptr;
    // Returning here leaves out the whole subtree, so a drawable below a widget is not gathered
    // either.
    if (!object.IsActive() || isWidget) {
        return;
    }
    const Affine toScreen = parentToScreen * object.ToParentPlane({});
    for (const Behaviour& behaviour : object.Behaviours()) {
        if (const auto* drawable = dynamic_cast<const WorldDrawable*>(&behaviour);
            drawable && drawable->IsEnabled()) {
            entries_.push_back({drawable, toScreen, entries_.size()});
        }
    }
    for (const SceneObject& child : object.Children()) {
        Gather(child, toScreen);
    }
}

}  // namespace engine
