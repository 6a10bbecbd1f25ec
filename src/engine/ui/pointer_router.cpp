/*
 * Keeps track of one pointer gesture from frame to frame and sends its events to objects, which
 * pass them to their running receivers. A press looks up separate targets for press, click and
 * drag from the same hit, so a button inside a list can take the click while the list takes the
 * drag. Route handles hovering first, then the press or the drag, then the release, so a press and
 * release within one frame still make a click. Targets are kept as handles, since receivers may
 * change the tree between events.
 */
#include "engine/ui/pointer_router.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/base/log.h"
#include "engine/device/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_receiver.h"

namespace engine {
namespace {

/// How far a finger may slip, in canvas units, before a tap becomes a drag.
constexpr float kDragThreshold = 14;

// Asked again at the time of sending, so a receiver that has stopped running since it became the
// target gets nothing.
PointerReceiver* AsReceiverOf(PointerEvent event, Behaviour& behaviour) {
    auto* receiver = dynamic_cast<PointerReceiver*>(&behaviour);
    return receiver != nullptr && receiver->IsRunning() && receiver->Handles(event) ? receiver : nullptr;
}

/// The nearest object at or above `object` that handles `event`, or null.
SceneObject* TargetOf(PointerEvent event, SceneObject* object) {
    for (; object != nullptr; object = object->Parent().Get()) {
        for (Behaviour& behaviour : object->Behaviours()) {
            if (AsReceiverOf(event, behaviour) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

// Reaches every receiver on the object that handles the event, not just the first. The handle is
// tested on each turn, as a receiver may destroy the object.
void Send(PointerEvent event, const ObjectHandle& target) {
    // By index: a receiver may add behaviours to its object.
    for (std::ptrdiff_t index = 0; target && index < std::ssize(target->Behaviours()); ++index) {
        if (PointerReceiver* receiver = AsReceiverOf(event, target->Behaviours()[index])) {
            Guarded([&] { receiver->OnPointer(event); });
        }
    }
}

/// Sends to `object` and its ancestors, short of those that also hold `other`.
void SendUpwards(PointerEvent event, ObjectHandle object, const ObjectHandle& other) {
    // When the pointer moves between two buttons of one panel, the panel holds both and gets
    // neither Exit nor Enter.
    for (; object && !(other && other->IsWithin(*object)); object = object->Parent()) {
        Send(event, object);
    }
}

}  // namespace

void PointerRouter::Route(const Pointer& pointer, SceneObject* hit) {
    // Stays set through the frame of the release and is dropped in the next one.
    ownsGesture_ = ownsGesture_ && (pointer.IsHeld() || pointer.WasReleased());
    Hover(hit);
    if (pointer.WasPressed()) {
        Press(pointer.Position(), hit);
    } else if (dragTarget_) {
        Drag(pointer.Position());
    }
    if (pointer.WasReleased()) {
        Release(hit);
    }
    if (pointer.Wheel() != Vec2(0)) {
        Send(PointerEvent::Scroll, TargetOf(PointerEvent::Scroll, hit));
    }
    Send(PointerEvent::UpdateSelected, selected_);
}

void PointerRouter::Hover(SceneObject* hit) {
    if (hit != hovered_.Get()) {
        // The new object is stored before any event goes out, so both walks know where to stop.
        const ObjectHandle left = std::exchange(hovered_, hit);
        SendUpwards(PointerEvent::Exit, left, hovered_);
        SendUpwards(PointerEvent::Enter, hovered_, left);
    }
}

void PointerRouter::Press(Vec2 position, SceneObject* hit) {
    ownsGesture_ = hit != nullptr;
    pressedAt_ = position;
    dragging_ = false;
    // All targets are found before the first event is sent, because a receiver may rearrange the
    // tree.
    pressTarget_ = TargetOf(PointerEvent::Press, hit);
    clickTarget_ = TargetOf(PointerEvent::Click, hit);
    dragTarget_ = TargetOf(PointerEvent::Drag, hit);

    // A press where nothing can be selected clears the selection; a press on the selected object
    // does not send Select again.
    if (SceneObject* selection = TargetOf(PointerEvent::Select, hit); selection != selected_.Get()) {
        selected_ = selection;
        Send(PointerEvent::Select, selected_);
    }
    Send(PointerEvent::Press, pressTarget_);
    Send(PointerEvent::Grab, dragTarget_);
}

void PointerRouter::Drag(Vec2 position) {
    // The threshold is in canvas units and the positions in screen units: at a stretch of 2, the
    // pointer has to move more than 28.
    if (!dragging_ && glm::distance(position, pressedAt_) > kDragThreshold * CanvasToScreen().Stretch()) {
        dragging_ = true;
        clickTarget_ = nullptr;
        // The object under the finger lets go as soon as something else takes the drag. Clearing
        // the target keeps Release from sending the event a second time.
        if (pressTarget_ != dragTarget_) {
            Send(PointerEvent::Release, std::exchange(pressTarget_, nullptr));
        }
    }
    if (dragging_) {
        Send(PointerEvent::Drag, dragTarget_);
    }
}

void PointerRouter::Release(SceneObject* hit) {
    Send(PointerEvent::Release, std::exchange(pressTarget_, nullptr));
    // The click counts only if the pointer is let go over the same target that was pressed.
    if (const ObjectHandle target = std::exchange(clickTarget_, nullptr);
        target.Get() == TargetOf(PointerEvent::Click, hit)) {
        Send(PointerEvent::Click, target);
    }
    if (const ObjectHandle target = std::exchange(dragTarget_, nullptr); dragging_) {
        Send(PointerEvent::EndDrag, target);
    }
}

}  // namespace engine
