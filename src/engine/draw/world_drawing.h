#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Scene;

/// Base of the behaviours that the main camera draws.
class WorldDrawable : public Behaviour {
public:
    /// Higher is drawn later. Equal orders are drawn from the top of the screen down.
    int order = 0;

    /// `toScreen` maps the object's own space to the list's pixels.
    virtual void AddTo(DrawList& list, const Affine& toScreen) const = 0;

    void Read(const Properties& properties) override;
};

/// Shows one sprite in the world.
class WorldSprite final : public WorldDrawable {
public:
    SpriteRef sprite;
    Color color;

    void AddTo(DrawList& list, const Affine& toScreen) const override;
    void Read(const Properties& properties) override;
};

/// Gathers and sorts what the main camera sees. Owned by the engine, so that its buffer serves every frame.
class WorldPainter {
public:
    void Paint(const Scene& scene, DrawList& list);

private:
    struct Entry {
        const WorldDrawable* drawable;
        Affine toScreen;
        std::size_t treeOrder;
    };

    void Gather(const SceneObject& object, const Affine& parentToScreen);

    std::vector<Entry> entries_;
};

}  // namespace engine
