#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/components/entity.h"
#include "ui/framework/view_table.h"

namespace OrvModel {

/// A view: one screen of the game. It owns an instance of the view's template and carries the view component
/// that drives it. `UIComponent` owns the registered views, and a view its child views.
class UI final : public Entity, public HideInHierarchy {
public:
    using OrvModel::Entity::Entity;

    void Awake(const std::string& name, const engine::ObjectHandle& sceneObject);

    /// The child view for the descendant at that path, made on first use. Empty without such a descendant.
    Ref<UI> Get(std::string_view name);
    void Add(const std::shared_ptr<UI>& ui) { children.Add(ui, this); }
    void Remove(std::string_view name) { children.Remove(name); }

    /// Puts it behind its siblings.
    void SetAsFirstSibling() const { SceneObject->SetAsFirstSibling(); }

    std::string Name;
    /// The root of the screen.
    engine::ObjectHandle SceneObject;

private:
    void OnDispose() override;

    ViewTable children;
};

}  // namespace OrvModel
