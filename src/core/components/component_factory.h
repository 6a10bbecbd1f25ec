#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/components/component_type.h"
#include "core/events/event_system.h"
#include "core/game.h"

namespace OrvModel {

/// Whether a component is taken from the object pool, and so goes back to it.
enum class FromPool { No, Yes };

/// The one way in which components come to life: fetched or constructed, registered, given parent and id, and
/// awakened with the arguments. A failure of an awake system is logged and does not reach the caller.
namespace ComponentFactory {
namespace detail {

/// Everything before the awake step.
std::shared_ptr<Component> Prepare(const ComponentType& type, FromPool fromPool,
                                   const std::optional<Ref<Component>>& parent,
                                   std::optional<std::int64_t> id);

template <class T, class... Arguments>
std::shared_ptr<T> Awaken(const std::shared_ptr<Component>& component, const Arguments&... arguments) {
    Game::EventSystem().Awake(*component, arguments...);
    return std::static_pointer_cast<T>(component);
}

}  // namespace detail

template <std::derived_from<Component> T, class... Arguments>
std::shared_ptr<T> Create(FromPool fromPool, const Arguments&... arguments) {
    return detail::Awaken<T>(detail::Prepare(ComponentType::Of<T>(), fromPool, std::nullopt, std::nullopt),
                             arguments...);
}

template <std::derived_from<ComponentWithId> T, class... Arguments>
std::shared_ptr<T> CreateWithId(std::int64_t id, FromPool fromPool, const Arguments&... arguments) {
    return detail::Awaken<T>(detail::Prepare(ComponentType::Of<T>(), fromPool, std::nullopt, id),
                             arguments...);
}

/// Sets the parent only. To have an entity own the component, use `Entity::AddComponent`.
template <std::derived_from<Component> T, class... Arguments>
std::shared_ptr<T> CreateWithParent(const Ref<Component>& parent, FromPool fromPool,
                                    const Arguments&... arguments) {
    return detail::Awaken<T>(detail::Prepare(ComponentType::Of<T>(), fromPool, parent, std::nullopt),
                             arguments...);
}

std::shared_ptr<Component> CreateWithParent(const ComponentType& type, const Ref<Component>& parent,
                                            FromPool fromPool);

}  // namespace ComponentFactory
}  // namespace OrvModel
