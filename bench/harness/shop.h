#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "playtest/driver.h"

namespace engine {
class Engine;
}

namespace bench {

/// The shop at its fullest: every hen, every building and worker at the top, and `fieldSize` eggs and
/// chicks in the field (at most 130). The engine of each start is handed to `started`.
playtest::Options BuiltShop(std::size_t fieldSize, std::shared_ptr<engine::Engine*> started = {});

/// Enters the shop from the login view and plays on until the queue has filled. Throws when it does not.
void OpenForBusiness(playtest::Driver& driver);

/// The hens, eggs, chicks, workers, customers and flying coins that are out in the shop now.
int CountActors(const playtest::Driver& driver);

/// The customers who are in the shop now.
int CountCustomers(const playtest::Driver& driver);

}  // namespace bench
