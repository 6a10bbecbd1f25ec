/*
 * Registers units by id and places their objects under its own. Units leave the map before they
 * are disposed, so code that runs during the disposal no longer finds them here.
 */
#include "shop/unit/unit_component.h"

#include <utility>

#include "core/errors.h"

namespace OrvModel {

void UnitComponent::Add(const std::shared_ptr<Unit>& unit) {
    // On a duplicate id the map keeps the unit it has, and the new one is not re-parented.
    if (!idUnits.emplace(unit->Id, unit).second) {
        throw InvalidOperationError(fmt::format("there is a unit {} already", unit->Id));
    }
    unit->SetParent(this);
    if (unit->SceneObject) {
        unit->SceneObject->SetParent(*SceneObject(), engine::Keep::Local);
    }
}

Ref<Unit> UnitComponent::Get(std::int64_t id) const {
    const auto found = idUnits.find(id);
    return found == idUnits.end() ? nullptr : found->second.get();
}

void UnitComponent::Remove(std::int64_t id) {
    if (const auto entry = idUnits.extract(id)) {
        entry.mapped()->Dispose();
    }
}

std::vector<Ref<Unit>> UnitComponent::GetAll() const {
    std::vector<Ref<Unit>> units;
    for (const auto& [id, unit] : idUnits) {
        units.emplace_back(unit);
    }
    return units;
}

void UnitComponent::OnDispose() {
    Component::OnDispose();
    // The map is emptied first, so a `Remove` made during a disposal cannot upset this loop.
    for (const auto& [id, unit] : std::exchange(idUnits, {})) {
        unit->Dispose();
    }
    SetInstance(nullptr);
}

}  // namespace OrvModel
