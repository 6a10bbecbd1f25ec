#pragma once

#include <functional>
#include <string_view>

#include "core/components/component.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

/// Base of the component that drives a view. Its parent, the view's `UI`, owns it. It gets its updates
/// whether the view is shown or not.
class UIBaseComponent : public Component {
public:
    virtual void Show();
    virtual void Hide();

    /// The root object of the view.
    engine::ObjectHandle Root() const;

    /// The object under a key of the view's `ReferenceCollector`. Like every lookup, it gives for an unknown
    /// key a handle that throws when it is used, naming what was asked for.
    engine::ObjectHandle Part(std::string_view key) const;

    /// The widget on the object under a key.
    template <class Widget>
    engine::Handle<Widget> Part(std::string_view key) const {
        return Part(key)->Get<Widget>();
    }

    /// Runs at the next hide only, before `OnClose`.
    std::function<void()> OnCloseOneTime;
    /// Runs at every hide.
    std::function<void()> OnClose;
};

}  // namespace OrvModel
