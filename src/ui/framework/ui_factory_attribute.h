#pragma once

#include <string>
#include <string_view>

#include "core/events/attributes.h"
#include "core/object.h"

namespace OrvModel {

/// Marks a class of a code module as the maker of the view that it names.
class UIFactoryAttribute final : public BaseAttribute {
public:
    using Target = Object;

    explicit UIFactoryAttribute(std::string_view type) : Type(type) {}

    std::string Type;
};

}  // namespace OrvModel
