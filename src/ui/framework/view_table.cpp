#include "ui/framework/view_table.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "ui/framework/ui.h"

namespace OrvModel {

void ViewTable::Add(const std::shared_ptr<UI>& ui, const Ref<Component>& owner) {
    const Ref<UI> view = ui;
    if (!views_.try_emplace(view->Name, ui).second) {
        throw std::invalid_argument(
            fmt::format("An item with the same key has already been added. Key: {}", view->Name));
    }
    view->SetParent(owner);
}

Ref<UI> ViewTable::Get(std::string_view name) const {
    const auto found = views_.find(name);
    return found == views_.end() ? nullptr : found->second;
}

void ViewTable::Remove(std::string_view name) {
    if (const auto found = views_.find(name); found != views_.end()) {
        views_.extract(found).mapped()->Dispose();
    }
}

void ViewTable::Clear() {
    for (const auto& [name, view] : std::exchange(views_, {})) {
        view->Dispose();
    }
}

}  // namespace OrvModel
