/*
 * Sets up the run that the data tests share and gives them direct access to the stored text. The
 * constructor points the settings at the shipped assets and a save folder, Restart starts the
 * engine with them, and LoadGame then reads the save. A test that wants a certain save calls Store
 * between those two steps.
 */
#include "data/data_fixture.h"

#include "data/registration.h"
#include "engine/device/preferences.h"

namespace OrvModel {

DataFixture::DataFixture() {
    settings.assetFolder = support::ShippedAssets().string();
    settings.saveFolder = save.Path().string();
}

DataFixture::~DataFixture() {
    // The store must be closed before its folder goes.
    run->Quit();
    // `run` comes from the base class and would outlive `save`, a member of this class, if it were
    // not reset here.
    run.reset();
}

void DataFixture::Restart() {
    RestartEngine();
    StartCore();
    Game::Scene().AddComponent<ConfigComponent>();
}

void DataFixture::Register(CodeModule& module) {
    RegisterData(module);
    module.AddEvent(EventIdType::SetMainTaskEvent, [this](int task) { shownTasks.push_back(task); });
    module.AddEvent(EventIdType::UpBuildEvent, [this](int building) {
        // Reads the store inside the handler, so a test can tell whether the save was written
        // before the event was raised.
        raisedBuildings.emplace_back(building, Stored("kov_zhaJi_ChickenBuildStr"));
    });
}

void DataFixture::LoadGame() {
    using namespace UnitFactory;
    for (const auto getter :
         {GetSetData,      GetQianDaoInfo,  GetIsFristLogin, GetNoviciateMode,     GetIsAgoLogin,
          GetFristShop,    GetTalkTaskDans, GetPuGongDans,   GetTuHaoDans,         GetFristZhuangShi,
          GetCQGMongy,     GetTime,         GetUpdateShops,  GetMainTaskInfo,      GetMenuInfo,
          GetPuGong,       GetFHChiInfo,    GetGlob,         InitBuildDicFunction, GetBuyShopItemEvent,
          GetChickenBuild, GetCangKuInfo,   GetMate}) {
        getter();
    }
}

std::string DataFixture::Stored(const std::string& key) {
    // The fallback tells a key that was never written from one that holds an empty text.
    return engine::GetPreferences().GetString(key, "(absent)");
}

void DataFixture::Store(const std::string& key, const std::string& text) {
    engine::GetPreferences().SetString(key, text);
}

// Records(4, 6, "_0") gives "|4_0|5_0|6_0". The leading bar lets it follow a literal, and a
// `first` above `last` gives an empty text.
std::string DataFixture::Records(int first, int last, const std::string& suffix) {
    std::string text;
    for (int id = first; id <= last; ++id)
        text.append("|").append(std::to_string(id)).append(suffix);
    return text;
}

}  // namespace OrvModel
