#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_receiver.h"

namespace OrvModel {

/// Hands the pointer events of the widget that it is on to plain functions. Any of them may be left unset.
class PointerEventListener final : public engine::PointerReceiver {
public:
    /// Takes the listener's own object.
    using VoidDelegate = std::function<void(engine::SceneObject&)>;

    /// The object's listener, which is added if there is none.
    static engine::Handle<PointerEventListener> Get(engine::SceneObject& sceneObject);
    static void Remove(engine::SceneObject& sceneObject);

    PointerEventListener() = default;
    /// Like a button, a copy starts without actions.
    PointerEventListener(const PointerEventListener& original) : PointerReceiver(original) {}

    void OnPointer(engine::PointerEvent event) override;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onScroll;
    VoidDelegate onDrag;

private:
    VoidDelegate DelegateFor(engine::PointerEvent event) const;
};

}  // namespace OrvModel
