/*
 * Fetches the root scene's `ConfigComponent` on each call and passes the lookup on.
 */
#include "data/config/config.h"

#include "core/components/entity.h"
#include "data/config/config_component.h"

namespace OrvModel {

std::shared_ptr<const IConfig> GetConfig(std::type_index type, int id) {
    return Game::Scene().GetComponent<ConfigComponent>()->Get(type, id);
}

}  // namespace OrvModel
