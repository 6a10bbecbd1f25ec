/*
 * Runs the per-frame work of all root canvases: pointer routing, layout and painting. Hit tests
 * and painting enter each canvas through `AboveRoot` and place objects with the same `Place`, so
 * both see the same geometry. What routing finds under the pointer is kept in `probe_` and answers
 * later queries until layout discards it.
 */
#include "engine/ui/widget_system.h"

#include "engine/assets/behaviour_registry.h"
#include "engine/device/pointer.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rig_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

/// The placement from which a walk enters a root canvas.
Placement AboveRoot(const Canvas& canvas, const Affine& worldToScreen) {
    const ObjectHandle parent = canvas.Owner().Parent();
    if (!parent) {
        return {.toScreen = worldToScreen};
    }
    return {.toScreen = worldToScreen * parent->ToWorldPlane(), .box = parent->LocalBox()};
}

/// Finds the blocking widget at a point that is painted last.
struct HitSearch {
    Vec2 point;
    Widget* top = nullptr;
    int topOrder = 0;

    // Goes through the tree in painting order, so on equal orders the later widget wins. After one
    // of order 5, another of order 0 is passed over.
    void Search(const SceneObject& object, const Placement& parent) {
        const Placement placement = Place(object, parent);
        if ((top == nullptr || placement.order >= topOrder) && placement.clip.Contains(point)) {
            ForEachWidget(object, [&](Widget& widget) {
                if (widget.BlocksPointer() && !placement.box.IsEmpty() &&
                    placement.toScreen.Covers(placement.box, point)) {
                    top = &widget;
                    topOrder = placement.order;
                }
            });
        }
        // Children are searched even if this object was passed over, as they may have a higher
        // order or another clip.
        for (const SceneObject& child : object.Children()) {
            if (child.IsActive()) {
                Search(child, placement);
            }
        }
    }
};

}  // namespace

void WidgetSystem::RegisterBehaviours(BehaviourRegistry& registry) {
    registry.Add<AnimationPlayer>("AnimationPlayer");
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<Clip>("Clip");
    registry.Add<GridLayout>("GridLayout");
    registry.Add<Group>("Group");
    registry.Add<Image>("Image");
    registry.Add<ListLayout>("ListLayout");
    registry.Add<RigImage>("RigImage");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<Slider>("Slider");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
}

void WidgetSystem::AddRoot(Canvas& canvas) {
    // Drops the handles that equal an empty one; the rest keep their order.
    std::erase(roots_, Handle<Canvas>());
    roots_.emplace_back(&canvas);
}

template <class Visit>
void WidgetSystem::ForEachRoot(Visit visit) const {
    for (const Handle<Canvas>& root : roots_) {
        if (Canvas* canvas = root.Get(); canvas != nullptr && canvas->IsRunning()) {
            visit(*canvas);
        }
    }
}

void WidgetSystem::RoutePointer(const Pointer& pointer) {
    const Widget* top = TopBlockerAt(pointer.Position());
    // Stored before routing, so that handlers asking about this point get the answer without
    // another search.
    probe_ = Probe{pointer.Position(), top != nullptr};
    router_.Route(pointer, top != nullptr ? &top->Owner() : nullptr);
}

void WidgetSystem::LayOutCanvases() {
    // Layout may move widgets, which makes the stored answer stale.
    probe_.reset();
    ForEachRoot([](Canvas& canvas) {
        canvas.FitToScreen();
        LayOut(canvas.Owner());
    });
}

void WidgetSystem::Paint(DrawList& list) {
    // Applied from right to left: to the screen, then flipped to y pointing down. At a height of
    // 720, a y of 700 becomes 20.
    const Affine worldToPicture =
        Affine::Translation({0, list.size.y}) * Affine::Scaling({1, -1}) * CanvasToScreen();
    ForEachRoot(
        [&](const Canvas& canvas) { painter_.Gather(canvas.Owner(), AboveRoot(canvas, worldToPicture)); });
    // One flush for all canvases, so that sorting orders count across them.
    painter_.Flush(list);
}

Widget* WidgetSystem::TopBlockerAt(Vec2 point) const {
    // One search serves all roots, so a later canvas wins over an earlier one of equal order.
    HitSearch search{point};
    const Affine worldToScreen = CanvasToScreen();
    ForEachRoot(
        [&](const Canvas& canvas) { search.Search(canvas.Owner(), AboveRoot(canvas, worldToScreen)); });
    return search.top;
}

bool WidgetSystem::ClaimsPointerAt(Vec2 point) const {
    // A gesture in progress keeps its claim wherever the pointer has moved.
    if (router_.OwnsGesture()) {
        return true;
    }
    // The stored answer holds for exactly the point it was made for; any other is searched anew.
    return probe_ && probe_->point == point ? probe_->blocked : TopBlockerAt(point) != nullptr;
}

}  // namespace engine
