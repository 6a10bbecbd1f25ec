#pragma once

namespace OrvModel {

class ConfigComponent;

/// What the game relies on in its tables and cannot find out as it loads them one by one: that every table
/// is there, that the rows the rules ask for by number exist, that the tunables have their forms, and that
/// every id one table gives of another's records finds one. Throws a `TableError` naming the first table at
/// fault. The shop reads these at once, so a start without them would show an empty shop and save it.
void CheckTables(const ConfigComponent& tables);

}  // namespace OrvModel
