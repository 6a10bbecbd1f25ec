/*
 * Creates the tables from the classes marked with `ConfigAttribute`, reads each one and files it
 * by its record type. Lookups go through `GetCategory`; `Table` adds the exception for a type that
 * has no table.
 */
#include "data/config/config_component.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/components/entity.h"
#include "core/errors.h"
#include "core/type_name.h"
#include "data/config/table_error.h"

namespace OrvModel {

void ConfigComponent::Load() {
    allConfig.clear();
    for (const auto& tableClass : Game::EventSystem().GetTypes<ConfigAttribute>()) {
        // Only the first attribute of a class decides whether its table is loaded for this role.
        if (!AppTypeHelper::Is(tableClass.Attributes.front().Type, AppType::ClientM))
            continue;
        const std::shared_ptr<ACategory> table = tableClass.CreateInstance();
        if (!table)
            throw InvalidCastError("class: " + tableClass.Name + " not inherit from ACategory");
        try {
            table->BeginInit();
            table->EndInit();
        } catch (const std::exception&) {
            // Made inside the handler, while the original exception is still current. A `Kind`
            // other than the table's own means the fault is not this table's, and that error goes
            // out without the nested cause.
            TableError error = UnreadableTable(table->Kind());
            // A missing file says all there is to say; what the template's loader made of it names
            // whichever table happened to be asked for first.
            if (error.Kind() != table->Kind())
                throw error;
            std::throw_with_nested(std::move(error));
        }
        // Filed only after both init steps succeed, so a table that failed cannot be looked up.
        allConfig[table->ConfigType()] = table;
    }
}

// An unknown type throws here, while an unknown id gives null; `TryGet` gives null for both.
ConfigPtr ConfigComponent::Get(std::type_index type, int id) const {
    return Table(type).TryGet(id);
}

ConfigPtr ConfigComponent::GetOne(std::type_index type) const {
    return Table(type).GetOne();
}

std::vector<ConfigPtr> ConfigComponent::GetAll(std::type_index type) const {
    return Table(type).GetAll();
}

ConfigPtr ConfigComponent::TryGet(std::type_index type, int id) const {
    const auto table = GetCategory(type);
    return table ? table->TryGet(id) : nullptr;
}

std::shared_ptr<const ACategory> ConfigComponent::GetCategory(std::type_index type) const {
    const auto found = allConfig.find(type);
    return found == allConfig.end() ? nullptr : found->second;
}

const ACategory& ConfigComponent::Table(std::type_index type) const {
    const auto table = GetCategory(type);
    if (!table)
        throw std::out_of_range("ConfigComponent not found key: " + FullTypeName(type));
    // The reference outlives the local pointer because `allConfig` shares ownership, but only
    // until the next `Load` clears the map.
    return *table;
}

}  // namespace OrvModel
