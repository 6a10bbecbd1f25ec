/*
 * Loads a level's template, wraps the object in a unit, gives it its components and registers it.
 * The unit's id also picks the template. If a step after the unit's creation fails, the unit is
 * disposed together with its object, and the error goes on to the caller.
 */
#include "shop/unit/unit_factory.h"

#include <string>

#include "resources/asset_path_util.h"
#include "resources/assets_helper.h"
#include "shop/controller/game_mode_component.h"
#include "shop/unit/motion/animator_component.h"
#include "shop/unit/motion/move_component.h"
#include "shop/unit/motion/turn_component.h"
#include "shop/unit/motion/unit_path_component.h"
#include "shop/unit/unit_component.h"

namespace OrvModel::UnitFactory {

Ref<Unit> Create(std::int64_t id) {
    UnitComponent& units = *Game::Scene().GetComponent<UnitComponent>();
    const std::string path = AssetPathUtil::GetLevelTemplatePath(std::to_string(id));
    Log::Debug(path);
    engine::SceneObject& level = *AssetsHelper::LoadTemplate(path, true);

    const auto unit = ComponentFactory::CreateWithId<Unit>(id, FromPool::Yes, engine::ObjectHandle(&level));
    try {
        unit->AddComponent<AnimatorComponent>();
        unit->AddComponent<MoveComponent>();
        unit->AddComponent<TurnComponent>();
        unit->AddComponent<UnitPathComponent>();
        unit->AddComponent<GameModeComponent>();
        // Last, so that the registry does not hold a half-built unit. A duplicate id shows up only
        // here, and the new level is then disposed below.
        units.Add(unit);
    } catch (...) {
        // Left alive, it would run a second shop on the same save.
        unit->Dispose();
        throw;
    }
    return unit;
}

}  // namespace OrvModel::UnitFactory
