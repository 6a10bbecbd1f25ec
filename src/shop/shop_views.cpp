/*
 * Keeps the shop's views in a slot of the current run, which `GetShopViews` reads and refuses to
 * dereference while it is null.
 */
#include "shop/shop_views.h"

#include "core/errors.h"
#include "engine/engine.h"

namespace OrvModel {

void InstallShopViews(std::shared_ptr<ShopViews> views) {
    engine::PerRun<std::shared_ptr<ShopViews>>() = std::move(views);
}

ShopViews& GetShopViews() {
    const auto& views = engine::PerRun<std::shared_ptr<ShopViews>>();
    if (!views) {
        throw NullReferenceError("the shop's views have not been installed");
    }
    return *views;
}

}  // namespace OrvModel
