#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/components/component.h"
#include "data/config/category.h"

namespace OrvModel {

/// Owns the game's tables and serves their records by type and id. It belongs to the root scene and
/// loads every table as it is created. The game asks it through `GetConfig`.
class ConfigComponent : public Component {
public:
    void Awake() { Load(); }
    /// Reads every table anew. A table that fails ends the loading with a `TableError`; those before it
    /// stay.
    void Load();

    // These three throw when there is no table of the type.

    /// Null when the table has no such record.
    ConfigPtr Get(std::type_index type, int id) const;
    ConfigPtr GetOne(std::type_index type) const;
    std::vector<ConfigPtr> GetAll(std::type_index type) const;

    // These two give null instead.

    ConfigPtr TryGet(std::type_index type, int id) const;
    std::shared_ptr<const ACategory> GetCategory(std::type_index type) const;

private:
    const ACategory& Table(std::type_index type) const;

    std::unordered_map<std::type_index, std::shared_ptr<const ACategory>> allConfig;
};

}  // namespace OrvModel
