#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace OrvModel {

/// A class that a code module lists.
struct ClassInfo {
    /// Without namespaces.
    std::string Name;
    std::type_index Type;
    /// The class of its attributes.
    std::type_index AttributeType;
};

/// A listed class with its attributes, and the way to make one of it.
template <class Attribute>
struct MarkedClass : ClassInfo {
    using Factory = std::function<std::shared_ptr<typename Attribute::Target>()>;

    /// Never empty.
    std::vector<Attribute> Attributes;
    /// Gives null when the class does not derive from the attribute's `Target`.
    Factory CreateInstance;
};

}  // namespace OrvModel
