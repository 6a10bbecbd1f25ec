#include "app/init.h"

#include "app/registration.h"
#include "core/async/one_thread_synchronization_context.h"
#include "core/components/entity.h"
#include "core/time/timer_component.h"
#include "data/config/config_component.h"
#include "data/config/table_check.h"
#include "data/save/save_check.h"
#include "data/save/saved_values.h"
#include "engine/assets/properties.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "resources/bundles/resources_component.h"
#include "resources/download/global_config_component.h"
#include "services/language/language_component.h"
#include "services/sound_registry/sound_component.h"
#include "shop/player/player_component.h"
#include "shop/unit/unit_component.h"
#include "ui/framework/ui_component.h"

namespace OrvModel {
namespace {

constexpr int kFramesPerSecond = 60;

/// Whether the tables are whole; when not, the reason is logged. A shop without them would be empty, and
/// would save itself so.
bool TablesAreWhole() {
    try {
        CheckTables(*Game::Scene().GetComponent<ConfigComponent>());
        return true;
    } catch (...) {
        engine::LogException(std::current_exception());
        return false;
    }
}

/// The order matters: each may use those before it as it awakens, and they are disposed in the same order.
void AddServices(Scene& scene) {
    scene.AddComponent<TimerComponent>();
    scene.AddComponent<GlobalConfigComponent>();
    scene.AddComponent<ResourcesComponent>();
    scene.AddComponent<PlayerComponent>();
    scene.AddComponent<UnitComponent>();
    scene.AddComponent<UIComponent>();
    scene.AddComponent<SoundComponent>();
    scene.AddComponent<LanguageComponent>();
    scene.AddComponent<ConfigComponent>();
}

}  // namespace

void Init::Read(const engine::Properties& properties) {
    properties.ReadChoice("GameMode", GameMode, {{"Test", GameMode::Test}, {"Release", GameMode::Release}});
    properties.Read("isEditorMode", isEditorMode);
    properties.Read("AssetBundleServerUrl", AssetBundleServerUrl);
}

void Init::OnCreate() {
    engine::SetTargetFrameRate(kFramesPerSecond);
}

void Init::OnStart() {
    Define::Current().GameMode = GameMode;
    Define::Current().IsAsync = !isEditorMode;
    StartAsync().Coroutine();
}

OrvVoid Init::StartAsync() {
    // The first use ties the context to this thread.
    OneThreadSynchronizationContext::Instance();
    Owner().KeepAcrossLoads();
    Game::EventSystem().Add(DLLType::Model, ProgramModule());
    AddServices(Game::Scene());
    if (!TablesAreWhole()) {
        engine::WriteLog(engine::LogLevel::Error, "the game cannot start without its tables");
        engine::RequestQuit();
        co_return;
    }
    if (!AssetBundleServerUrl.empty()) {
        GlobalConfigComponent::Instance()->GlobalProto =
            GlobalProto{.AssetBundleServerUrl = AssetBundleServerUrl};
    }
    // The whole save is checked before anything can write to it, and the switches are read before any
    // view can make a sound. A damaged value must not keep the login view from showing: its notice shows
    // over it.
    if (SaveCheck::IsSound()) {
        engine::Guarded(UnitFactory::GetSetData);
    }
    Game::EventSystem().Run(EventIdType::InitSceneStart);
    co_return;
}

}  // namespace OrvModel
