#pragma once

/// Reads every saved value, without writing anything, and checks that a game could have left it: that it
/// parses, and that what it holds exists in the tables and agrees with the rest of the save. The shop
/// starts only on a sound save, so that its day rules are applied whole or not at all, and a damaged one
/// stays as it is on the disk.
namespace OrvModel::SaveCheck {

/// Checks the save once in a run and remembers the answer. The first damaged value is logged, named by
/// its key, and kept by `SaveStore` for the notice; from then on nothing is written.
bool IsSound();

}  // namespace OrvModel::SaveCheck
