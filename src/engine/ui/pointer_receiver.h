#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class PointerEvent {
    Press,
    /// To whoever got the press, wherever the pointer is now; also when a drag takes the gesture away.
    Release,
    /// After a press and a release on the same receiver, with no drag between them.
    Click,
    /// The pointer has come over, or left, the object or anything below it.
    Enter,
    Exit,
    /// A press has selected the object; it then gets `UpdateSelected` each frame until a press elsewhere.
    Select,
    UpdateSelected,
    Scroll,
    /// A press that may become a drag.
    Grab,
    /// In every frame of a drag, whether the pointer has moved or not.
    Drag,
    EndDrag,
};

/// Base of the widgets that answer the pointer. An event goes to the nearest object, at or above the graphic
/// that was hit, with a running receiver that handles it. `GetPointer` tells where the pointer is.
class PointerReceiver : public Widget {
public:
    virtual bool Handles(PointerEvent /*event*/) const { return true; }
    /// Runs in a guard, and may change the tree.
    virtual void OnPointer(PointerEvent event) = 0;
};

}  // namespace engine
