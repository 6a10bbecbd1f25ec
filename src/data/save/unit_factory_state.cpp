/*
 * Hands out the one `Fields` object that `PerRun` keeps.
 */
#include "data/save/unit_factory_state.h"

#include "engine/engine.h"

namespace OrvModel::UnitFactory {

Fields& State() {
    return engine::PerRun<Fields>();
}

}  // namespace OrvModel::UnitFactory
