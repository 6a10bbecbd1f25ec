#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/config/config_component.h"
#include "data/save/saved_game.h"
#include "support/core_test.h"

namespace OrvModel {

/// A run with the shipped tables loaded and a save on disk, which notes the events that the saved game
/// raises.
class DataFixture : public support::CoreTest {
protected:
    DataFixture();
    ~DataFixture() override;

    void SetUp() override { Restart(); }
    void Register(CodeModule& module) override;

    /// Ends the run and starts another on the same save, without reading it.
    void Restart();
    /// Runs every getter, as the shop does when it opens.
    static void LoadGame();

    static std::string Stored(const std::string& key);
    static void Store(const std::string& key, const std::string& text);
    /// "|<first><suffix>" and so on up to `last`.
    static std::string Records(int first, int last, const std::string& suffix);

    support::TempDir save;
    /// The argument of each "SetMainTaskEvent".
    std::vector<int> shownTasks;
    /// The argument of each "UpBuildEvent", with the levels that were stored at that moment.
    std::vector<std::pair<int, std::string>> raisedBuildings;
};

inline ConfigComponent& Tables() {
    return *Game::Scene().GetComponent<ConfigComponent>();
}

template <class T>
std::vector<T> Rows() {
    std::vector<T> rows;
    for (const ConfigPtr& row : Tables().GetAll(typeid(T)))
        rows.push_back(static_cast<const T&>(*row));
    return rows;
}

}  // namespace OrvModel
