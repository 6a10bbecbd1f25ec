#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/app_type.h"
#include "core/events/attributes.h"
#include "core/object.h"
#include "data/config/records.h"

namespace OrvModel {

using ConfigPtr = std::shared_ptr<const IConfig>;

/// One loaded table, owned by `ConfigComponent`. `BeginInit` reads it: one JSON record on each line.
/// All that differs between the tables is the type of their records, see `Category`.
class ACategory : public Object {
public:
    /// Throws, quoting the line, at a malformed record or a repeated id.
    void BeginInit() override;

    virtual std::type_index ConfigType() const = 0;
    /// The first record. Throws when the table is empty.
    ConfigPtr GetOne() const;
    /// In the order of the file.
    std::vector<ConfigPtr> GetAll() const;
    /// The record with this id, or null.
    ConfigPtr TryGet(int type) const;
    /// The name of the record type, which is also the table's name in the "Config" template.
    virtual std::string_view Kind() const = 0;

private:
    virtual ConfigPtr ParseRecord(std::string_view line) const = 0;

    tsl::ordered_map<std::int64_t, ConfigPtr> dict;
};

/// Marks a class as a table, for the roles in `Type`.
struct ConfigAttribute : BaseAttribute {
    using Target = ACategory;

    explicit ConfigAttribute(AppType type) : Type(type) {}

    AppType Type;
};

}  // namespace OrvModel
