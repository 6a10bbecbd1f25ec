#include "app/table_preflight.h"

#include "app/registration.h"
#include "core/components/entity.h"
#include "core/events/code_module.h"
#include "data/config/config_component.h"
#include "data/config/table_check.h"
#include "data/registration.h"
#include "engine/assets/behaviour_registry.h"
#include "engine/engine.h"

namespace OrvModel {

void CheckTablesBeforeStart(const std::string& assetFolder) {
    const engine::Engine run({.assetFolder = assetFolder});
    // The tables are listed by a template, which may hold any of the game's behaviours.
    RegisterProgramBehaviours(engine::GetBehaviourRegistry());
    CodeModule tables;
    RegisterData(tables);
    Game::EventSystem().Add(DLLType::Model, std::move(tables));
    // Not added to the scene: its awake step would log the failure and go on.
    ConfigComponent loaded;
    loaded.Load();
    CheckTables(loaded);
}

}  // namespace OrvModel
