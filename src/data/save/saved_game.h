#pragma once

// The saved game as the shop and the views use it: `DataHelper::State()`, `UnitFactory::State()`,
// and the getters and setters that keep them in step with the save.
#include "data/save/collections.h"
#include "data/save/main_tasks.h"
#include "data/save/saved_values.h"
