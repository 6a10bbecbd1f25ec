#pragma once

#include <memory>
#include <string_view>

#include "core/components/component.h"
#include "ui/framework/ui.h"
#include "ui/framework/view_table.h"

namespace OrvModel {

/// The registry of the views, a component of the root scene. Views outlive scene loads.
class UIComponent final : public Component {
public:
    void Awake();

    /// Registers the view and has it drawn by the UI camera. Throws when its name is taken.
    void Add(const std::shared_ptr<UI>& ui);

    /// Empty for a name that is not registered.
    Ref<UI> Get(std::string_view name) const { return uis.Get(name); }

    /// Unregisters and disposes the view, if there is one.
    void Remove(std::string_view name) { uis.Remove(name); }

    /// The object "UICamera", whose camera draws every view.
    engine::ObjectHandle ViewCamera;

private:
    void OnDispose() override { uis.Clear(); }

    ViewTable uis;
};

}  // namespace OrvModel
