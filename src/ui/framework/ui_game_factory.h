#pragma once

#include <string_view>

#include "ui/framework/ui.h"

namespace OrvModel::UIGameFactory {

/// Makes the view of that name from its template and registers it, without a view component. A failure is
/// logged and gives no view.
Ref<UI> Create(std::string_view type);

}  // namespace OrvModel::UIGameFactory
