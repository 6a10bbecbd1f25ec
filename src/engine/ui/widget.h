#pragma once

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Sprite;
struct DrawList;

/// Where an object of a canvas is, and how it looks, as a walk from the canvas down finds it. Children start
/// from their parent's.
struct Placement {
    /// From the object's own space to the screen: from its bottom left for the pointer, from its top left
    /// while painting.
    Affine toScreen;
    /// The object's rectangle in its own space.
    Box box;
    /// The part of the screen outside which nothing shows or is hit.
    Box clip;
    int order = 0;
    Color tint;
    /// Shown in place of the sprite of this object's image. Children do not inherit it.
    const Sprite* standIn = nullptr;
};

/// Base of the behaviours on the objects of a canvas. Its hooks are called by the walks for layout, hit tests
/// and painting, and must not change the tree.
class Widget : public Behaviour {
public:
    Widget* AsWidget() final { return this; }

    /// Lays out what it is in charge of. Everything below its object has been laid out already.
    virtual void Arrange() {}
    /// Changes the placement of its object and all below, for the pointer and the eye alike.
    virtual void Adjust(Placement& /*placement*/) const {}
    /// The same for the eye only, so that a wobbling button is as easy to hit as a still one.
    virtual void Dress(Placement& /*placement*/) const {}

    /// Whether the pointer stops at its rectangle.
    virtual bool BlocksPointer() const { return false; }

    virtual void Paint(const Placement& /*placement*/, DrawList& /*list*/) const {}
    /// Whether it is painted after its object's children instead of before them.
    virtual bool PaintsOverChildren() const { return false; }
};

/// Brings the layout of `root`, and of the active objects below it, up to date. The engine does so for every
/// canvas at the end of each frame; this is for code that cannot wait.
void LayOut(SceneObject& root);

}  // namespace engine
