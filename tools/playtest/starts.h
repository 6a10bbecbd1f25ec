#pragma once

#include <span>
#include <string>
#include <string_view>

#include "playtest/options.h"

// Saved games to start a run from, for whatever is not about a newcomer's first minutes.
namespace playtest {

class Driver;

/// Options for a run from the named save; docs/playtest.md lists them. Preferences that are appended
/// afterwards override the save's own. Throws `Failure` for an unknown name.
Options StartingFrom(std::string_view name);

/// A hen of each of these kinds, in nests 1, 2, and so on, as the text of the saved warehouse.
std::string NestedHens(std::span<const int> kinds);

/// An egg or a chick in the hatching field.
struct Occupant {
    int id;
    int spell = 0;
};

/// The text of a saved field that holds just these.
std::string FieldOf(std::span<const Occupant> occupants);

/// Presses the login view's button and waits until the shop is open.
void EnterShop(Driver& driver);

}  // namespace playtest
