#pragma once

#include <concepts>
#include <string_view>

#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_component.h"
#include "ui/framework/ui_game_factory.h"

namespace OrvModel {

/// A view component class, which names its view: `static constexpr auto kViewName = UIType::UIGame;`.
template <class K>
concept ViewComponent = std::derived_from<K, UIBaseComponent> && requires {
    { K::kViewName } -> std::convertible_to<std::string_view>;
};

/// The component of K's view, or an empty reference while that view has not been created.
template <ViewComponent K>
Ref<K> FindView() {
    const Ref<UI> view = Game::Scene().GetComponent<UIComponent>()->Get(K::kViewName);
    return view ? view->GetComponent<K>() : nullptr;
}

/// The component of K's view. A missing view is created first, and is then as visible as its template says.
/// Throws when it cannot be created.
template <ViewComponent K>
Ref<K> GetView() {
    if (const Ref<UI> view = Game::Scene().GetComponent<UIComponent>()->Get(K::kViewName)) {
        return view->GetComponent<K>();
    }
    const Ref<UI> view = UIGameFactory::Create(K::kViewName);
    return view->AddComponent<K>();
}

/// `GetView`, then `Show`.
template <ViewComponent K>
Ref<K> ShowView() {
    const Ref<K> component = GetView<K>();
    component->Show();
    return component;
}

/// The start step of a view that has nothing to do after its awake step. It is listed all the same, so that
/// every view goes through the start pass alike.
template <ViewComponent K>
void NothingToStart(K& /*view*/) {}

}  // namespace OrvModel
