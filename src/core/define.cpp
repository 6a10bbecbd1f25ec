/*
 * Hands out the run's one `Define`, which its callers share.
 */
#include "core/define.h"

#include "engine/engine.h"

namespace OrvModel {

Define& Define::Current() {
    return engine::PerRun<Define>();
}

}  // namespace OrvModel
