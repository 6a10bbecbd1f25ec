#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/components/instance.h"
#include "shop/unit/unit.h"

namespace OrvModel {

/// Owns the units, by their `Id`. The root scene owns it.
class UnitComponent : public Component, public WithInstance<UnitComponent> {
public:
    Ref<Unit> MyUnit;

    void Awake() { SetInstance(this); }

    /// Throws when there is a unit with that id already.
    void Add(const std::shared_ptr<Unit>& unit);
    /// Empty when there is none.
    Ref<Unit> Get(std::int64_t id) const;
    void Remove(std::int64_t id);
    void RemoveNoDispose(std::int64_t id) { idUnits.erase(id); }

    int Count() const { return static_cast<int>(idUnits.size()); }
    std::vector<Ref<Unit>> GetAll() const;

protected:
    void OnDispose() override;

private:
    std::map<std::int64_t, std::shared_ptr<Unit>> idUnits;
};

}  // namespace OrvModel
