#pragma once

#include <typeindex>

namespace OrvModel {

/// Marks a class of a code module, so that a registry can find it with `EventSystem::GetTypes`.
///
/// Each attribute class names, as `Target`, the interface through which that registry uses the classes.
class BaseAttribute {
public:
    virtual ~BaseAttribute() = default;

    std::type_index AttributeType() const { return typeid(*this); }

protected:
    BaseAttribute() = default;
    BaseAttribute(const BaseAttribute&) = default;
    BaseAttribute& operator=(const BaseAttribute&) = default;
};

/// Tags an entity event with the class that it is for.
struct EntityEventAttribute {
    int ClassType = 0;
};

}  // namespace OrvModel
