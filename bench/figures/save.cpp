// One saved change against the plain alternative, rewriting the whole store. The first should take at most a
// quarter of the time of the second. The store folds its journal into the file every few dozen commits,
// flushing both to the disk; those folds are part of its figure, as the many commits of a run take their
// share of them.

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "data/save/save_keys.h"
#include "data/save/save_store.h"
#include "data/save/saved_game.h"
#include "engine/engine.h"
#include "harness/figure.h"

namespace OrvModel {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChangeBytes = 1024;

/// A running engine whose save is in a folder of its own.
class ScratchSave {
public:
    ScratchSave() {
        fs::create_directory(folder);
        run_.emplace(engine::EngineSettings{.saveFolder = folder.string()});
    }
    ~ScratchSave() {
        run_.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    const fs::path folder =
        fs::temp_directory_path() / ("dravel-bench-" + std::to_string(std::random_device()()));

private:
    std::optional<engine::Engine> run_;
};

/// The lists of a new game, which make up nearly all of a save, but for the field.
std::vector<std::pair<std::string, std::string>> OtherLists() {
    const DataHelper::Fields& data = DataHelper::State();
    return {{SaveKey::kTasks, data.MainTaskStr},         {SaveKey::kRecipes, data.MenuStr},
            {SaveKey::kWarehouse, data.YGCangKuStr},     {SaveKey::kWorkers, data.PuGongStr},
            {SaveKey::kBuildings, data.ChickenBuildStr}, {SaveKey::kBoxes, data.ShopBuyWeiStr}};
}

void SaveOneChange(benchmark::State& state) {
    const ScratchSave save;
    for (const auto& [key, text] : OtherLists())
        SaveStore::Write(key, text);
    std::string field(kChangeBytes, '0');
    for (auto _ : state) {
        field.front() ^= 1;
        SaveStore::Write(SaveKey::kField, field);
    }
}

void SaveByRewritingTheStore(benchmark::State& state) {
    const ScratchSave save;
    const auto lists = OtherLists();
    const fs::path draft = save.folder / "store.new";
    const fs::path store = save.folder / "store";
    std::string field(kChangeBytes, '0');
    for (auto _ : state) {
        field.front() ^= 1;
        std::ofstream file(draft);
        for (const auto& [key, text] : lists)
            file << key << '=' << text << '\n';
        file << SaveKey::kField << '=' << field << '\n';
        file.close();
        fs::rename(draft, store);
    }
}

}  // namespace
}  // namespace OrvModel

int main(int argc, char** argv) {
    using namespace OrvModel;
    return bench::Compare(
        argc, argv,
        {{.title = "Saving a change of 1 KB",
          .ours = {.name = "one commit to the store", .run = SaveOneChange, .realTime = true},
          .peer =
              bench::Subject{
                  .name = "rewriting and renaming a file", .run = SaveByRewritingTheStore, .realTime = true},
          .target = 1.0 / 4}});
}
