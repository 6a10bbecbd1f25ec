/*
 * Writes small zip bundles and manifests into temporary folders and loads them through a component
 * added to the game scene. The manifest says which bundles another needs; from it come the load
 * order and the use counts, which the tests read back as "name:count" lines. A manifest has to be
 * in place before anything is sorted or loaded. Damaged or misleading input must end in an error
 * and leave no bundle counted as loaded.
 */
#include "resources/bundles/resources_component.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>

#include "core/errors.h"
#include "engine/base/errors.h"
#include "resources/bundles/asset_bundle_helper.h"
#include "resources/bundles/hotfix_loader.h"
#include "resources/bundles/path_helper.h"
#include "resources/bundles/zip_writer.h"
#include "resources/registration.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class BundleTest : public support::CoreTest {
protected:
    // The save folder is set before the restart, so the restarted engine runs with the temporary
    // folder.
    BundleTest() {
        settings.saveFolder = save.Path().string();
        RestartEngine();
    }

    void Register(CodeModule& module) override { RegisterResources(module); }

    void SetUp() override {
        CoreTest::SetUp();
        resources = Game::Scene().AddComponent<ResourcesComponent>();
    }

    // The manifest is handed to the class, not to `resources`, so every test that sorts or loads
    // sets its own first.
    static void UseManifest(std::string_view json) {
        ResourcesComponent::SetAssetBundleManifestObject(
            std::make_shared<engine::BundleManifest>("AssetBundleManifest", json));
    }

    /// A shipped bundle with one text in it.
    void Ship(const std::string& bundle, const std::string& text) const {
        support::WriteZip(files.Path() / "StreamingAssets" / bundle, {{"Bundles/Notes/note.txt", text}});
    }

    // Works only for a loaded bundle whose "note" is a text: the cast gives null for another kind,
    // and a bundle that is not loaded throws MissingError.
    std::string Note(const std::string& bundle) const {
        return std::dynamic_pointer_cast<engine::TextAsset>(resources->GetAsset(bundle, "note"))->Text();
    }

    support::TempDir save;
    Ref<ResourcesComponent> resources;
};

// `expected` is the whole load order for bundle "a", first to last. `name` becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct Order {
    const char* name;
    const char* manifest;
    std::vector<std::string> expected;
};

/// Names the case in the test's name and messages, in place of its bytes.
void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

class LoadOrderTest : public BundleTest, public testing::WithParamInterface<Order> {};

TEST_P(LoadOrderTest, EveryBundleComesAfterAllThatItNeeds) {
    UseManifest(GetParam().manifest);
    EXPECT_THAT(AssetBundleHelper::GetSortedDependencies("a"), ElementsAreArray(GetParam().expected));
}

// The order among equals is pinned too, as with b1, b2 and b3. In SharedNeeds c is reached from a
// and from all three of them, yet has to come before them. A bundle without an entry, such as d
// there or a in Alone, needs nothing.
INSTANTIATE_TEST_SUITE_P(
    Manifests, LoadOrderTest,
    testing::Values(Order{"Chain", R"({"a": ["b", "c"], "b": ["c"], "c": []})", {"c", "b", "a"}},
                    Order{"SharedNeeds",
                          R"({"a": ["b1", "b2", "b3", "c", "d"], "b1": ["c", "d"], "b2": ["c", "d"],
                              "b3": ["c", "d"], "c": ["d"]})",
                          {"d", "c", "b1", "b2", "b3", "a"}},
                    Order{"IndirectNeedsLeftOut", R"({"a": ["b"], "b": ["c"]})", {"c", "b", "a"}},
                    Order{"Alone", R"({})", {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleTest, WeightsCountEveryDependencyBelow) {
    UseManifest(R"({"a": ["b", "c"], "b": ["c"], "c": []})");
    std::vector<std::string> path;
    AssetBundleHelper::Weights weights;
    AssetBundleHelper::CollectDependencies(path, "a", weights);
    // Two direct needs, b and c, and one more for the c below b: 2 + 1 = 3. A bundle reached by
    // two ways counts twice.
    EXPECT_EQ(weights.at("a"), 3);
    EXPECT_EQ(weights.at("b"), 1);
    EXPECT_EQ(weights.at("c"), 0);
    // The path holds the bundles being followed and has to be unwound to empty at the end.
    EXPECT_THAT(path, IsEmpty());
}

TEST_F(BundleTest, CycleIsFoundBeforeAnythingLoads) {
    // Both bundles are shipped, so a missing file cannot be what stops the load.
    UseManifest(R"({"a.bundle": ["b.bundle"], "b.bundle": ["a.bundle"]})");
    Ship("a.bundle", "a");
    Ship("b.bundle", "b");
    try {
        resources->LoadBundle("a.bundle");
        ADD_FAILURE() << "no cycle was found";
    } catch (const InvalidOperationError& error) {
        // The message names the bundle whose need closes the circle, then the one reached again: a
        // needs b, and b needs a.
        EXPECT_STREQ(error.what(), "包有循环依赖，请重新标记: b.bundle a.bundle");
    }
    EXPECT_EQ(resources->DebugString(), "");
}

TEST_F(BundleTest, BundlesAreSharedUntilTheirLastUserLetsGo) {
    UseManifest(R"({"hens.bundle": ["rigs.bundle"]})");
    Ship("hens.bundle", "hens");
    Ship("rigs.bundle", "rigs");

    // Names are matched without regard to case, so both loads count for one bundle. Each load also
    // counts the bundles it needs, which takes rigs to 2 though it was never asked for by name.
    resources->LoadBundle("Hens.bundle");
    resources->LoadBundle("hens.bundle");
    EXPECT_EQ(resources->DebugString(), "hens.bundle:2\nrigs.bundle:2\n");
    EXPECT_EQ(Note("HENS.bundle"), "hens");
    EXPECT_EQ(Note("rigs.bundle"), "rigs");

    resources->UnloadBundle("hens.bundle");
    EXPECT_EQ(resources->DebugString(), "hens.bundle:1\nrigs.bundle:1\n");
    resources->UnloadBundle("hens.bundle");
    EXPECT_EQ(resources->DebugString(), "");
    EXPECT_THROW(Note("hens.bundle"), engine::MissingError);
    try {
        resources->UnloadBundle("hens.bundle");
        ADD_FAILURE() << "a second unload was allowed";
    } catch (const engine::MissingError& error) {
        EXPECT_THAT(error.what(), HasSubstr("not found assetBundle: "));
    }
}

TEST_F(BundleTest, DownloadedCopyGoesBeforeTheShippedOne) {
    UseManifest("{}");
    Ship("hens.bundle", "shipped");
    ASSERT_NE(fs::path(PathHelper::AppHotfixResPath()), fs::path(save.Path()));
    // Both copies share the bundle name and the asset path, so the text alone tells which file was
    // opened.
    support::WriteZip(fs::path(PathHelper::AppHotfixResPath()) / "hens.bundle",
                      {{"Bundles/Notes/note.txt", "downloaded"}});
    resources->LoadBundle("hens.bundle");
    EXPECT_EQ(Note("hens.bundle"), "downloaded");
}

TEST_F(BundleTest, AsynchronousLoadGivesTheSameResult) {
    UseManifest(R"({"hens.bundle": ["rigs.bundle"]})");
    Ship("hens.bundle", "hens");
    Ship("rigs.bundle", "rigs");
    const OrvTask<> loaded = resources->LoadBundleAsync("hens.bundle");
    // The files are read on another thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Frames have to run while waiting, for the load to carry on in the main thread once the files
    // are read. The deadline only keeps a stuck load from hanging the test.
    while (!loaded.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(loaded.IsCompleted());
    loaded.GetResult();
    EXPECT_EQ(resources->DebugString(), "hens.bundle:1\nrigs.bundle:1\n");
    EXPECT_EQ(Note("hens.bundle"), "hens");
}

TEST_F(BundleTest, MissingBundleFails) {
    UseManifest("{}");
    EXPECT_THROW(resources->LoadBundle("nowhere.bundle"), engine::MissingError);
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("nowhere.bundle")));
    // A failed load must not leave a count behind.
    EXPECT_EQ(resources->DebugString(), "");
}

struct Hostile {
    const char* name;
    std::function<void(const fs::path&)> write;
};

/// Names the case in the test's name and messages, in place of its bytes.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

class HostileBundleTest : public BundleTest, public testing::WithParamInterface<Hostile> {};

// Errors of different kinds pass as long as they derive from std::runtime_error, since the files
// may fail at different stages.
TEST_P(HostileBundleTest, IsAnErrorAndLoadsNothing) {
    UseManifest("{}");
    const fs::path file = files.Path() / "StreamingAssets/bad.bundle";
    GetParam().write(file);
    EXPECT_THROW(resources->LoadBundle("bad.bundle"), std::runtime_error);
    EXPECT_EQ(resources->DebugString(), "");
    // Where "../../escaped.txt" would land if the bundle's own path were taken as a folder: up
    // from bad.bundle, then from StreamingAssets.
    EXPECT_FALSE(fs::exists(files.Path() / "escaped.txt"));
}

void WriteTruncated(const fs::path& file) {
    support::WriteZip(
        file, {{"Bundles/Notes/note.txt", std::string(5000, 'x')}, {"Bundles/Notes/more.txt", "more"}});
    // A zip keeps its directory of entries at the end, so the front half has lost it.
    fs::resize_file(file, fs::file_size(file) / 2);
}

void WriteGarbage(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // The first four bytes are the mark of a real zip entry, so a look at them alone would accept
    // the file.
    std::ofstream(file, std::ios::binary) << "PK\3\4 this is no zip file";
}

void WriteCorruptedData(const fs::path& file) {
    support::WriteZip(file, {{"Bundles/Notes/note.txt", std::string(5000, 'x') + std::string(5000, 'y')}});
    // Opening for reading as well keeps the old contents; for writing alone, the file would be
    // emptied.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    // A local header of 30 bytes and a name of 22 put the data at 52 if there is no extra field,
    // so 60 lies inside the data and the header stays whole.
    stream.seekp(60);
    stream << "garbage in the deflated bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileBundleTest,
    testing::Values(
        Hostile{"Truncated", WriteTruncated}, Hostile{"NoZip", WriteGarbage},
        Hostile{"CorruptedData", WriteCorruptedData},
        Hostile{"LeadsUpwards",
                [](const fs::path& file) {
                    support::WriteZip(file, {{"../../escaped.txt", "x"}});
                }},
        Hostile{"Absolute",
                [](const fs::path& file) {
                    support::WriteZip(file, {{"/escaped.txt", "x"}});
                }},
        Hostile{"MalformedTemplate",
                [](const fs::path& file) {
                    support::WriteZip(file, {{"Bundles/UI/panel.json", R"({"name": )"}});
                }},
        Hostile{"BadDependencyList",
                [](const fs::path& file) {
                    // The needs are given as a bare string, where a list of names belongs.
                    support::WriteZip(file, {{"AssetBundleManifest.manifest", R"({"a.bundle": "../up"})"}});
                }},
        Hostile{"EndlessBase",
                [](const fs::path& file) {
                    // Each template is based on the other, so following the bases would never end.
                    support::WriteZip(file, {{"Bundles/UI/a.json", R"({"base": "Bundles/UI/b"})"},
                                             {"Bundles/UI/b.json", R"({"base": "Bundles/UI/a"})"}});
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BundleTest, HostileManifestIsAnError) {
    for (const char* json :
         {R"({"a.bundle": ["../../etc"]})", R"({"a.bundle": [1]})", R"([1, 2])", R"({"a.bundle": [)", ""}) {
        // The constructor itself must refuse these: a name that leads upwards, a number for a
        // name, a list at the top, text cut short and empty text.
        EXPECT_THROW(engine::BundleManifest("AssetBundleManifest", json), engine::DataError) << json;
    }
}

TEST_F(BundleTest, CodeIsTakenFromItsBundleAndTheBundleIsUnloaded) {
    UseManifest("{}");
    // The collector's paths leave out the final ".bytes" of the stored files.
    support::WriteZip(
        files.Path() / "StreamingAssets/code.bundle",
        {{"Bundles/Code/Code.json",
          R"({"ReferenceCollector": {"data": [{"key": "Hotfix.dll", "text": "Bundles/Code/Hotfix.dll"},
                                              {"key": "Hotfix.pdb", "text": "Bundles/Code/Hotfix.pdb"}]}})"},
         {"Bundles/Code/Hotfix.dll.bytes", "MZ"},
         {"Bundles/Code/Hotfix.pdb.bytes", "symbols"}});
    // Downloaded code is never run: the loader gets as far as handing it over, which is refused.
    EXPECT_THROW(HotfixLoader::LoadHotfixAssembly(), NotSupportedError);
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("loaded directly, not interpreted")));
    // The bundle is let go even though the call ended in an error.
    EXPECT_EQ(resources->DebugString(), "");

    // The same bundle name now holds a collector without entries, so the second call finds no code
    // to hand over. It must fail and still unload the bundle.
    support::WriteZip(files.Path() / "StreamingAssets/code.bundle",
                      {{"Bundles/Code/Code.json", R"({"ReferenceCollector": {"data": []}})"}});
    EXPECT_THROW(HotfixLoader::LoadHotfixAssembly(), std::runtime_error);
    EXPECT_EQ(resources->DebugString(), "");
}

}  // namespace
}  // namespace OrvModel
