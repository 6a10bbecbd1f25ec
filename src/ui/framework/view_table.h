#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/components/ref.h"

namespace OrvModel {

class UI;

/// Owns views by name: the registered ones for `UIComponent`, the child views for a `UI`.
class ViewTable {
public:
    /// Files the view under its name and makes `owner` its parent. Throws when the name is taken.
    void Add(const std::shared_ptr<UI>& ui, const Ref<Component>& owner);

    /// Empty for a name that is not filed.
    Ref<UI> Get(std::string_view name) const;

    /// Unfiles and disposes the view, if there is one.
    void Remove(std::string_view name);

    /// Unfiles and disposes every view.
    void Clear();

private:
    std::map<std::string, std::shared_ptr<UI>, std::less<>> views_;
};

}  // namespace OrvModel
