/*
 * Keeps one handle per run to the manager on the services' scene object. On creation the manager
 * subscribes to the core's success signal, whose handler stores the device id and sets `IsGoNext`.
 */
#include "services/sdk_bridge/sdk_manager.h"

#include "core/log/log.h"
#include "data/save/unit_factory_state.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace OrvModel {
namespace {

engine::Handle<SDKManager>& CurrentManager() {
    return engine::PerRun<engine::Handle<SDKManager>>();
}

}  // namespace

engine::Handle<SDKManager> SDKManager::Manager() {
    // The handle is empty before the first use and once its object is destroyed; either way the
    // scene is searched again.
    if (!CurrentManager()) {
        ReLoad(*engine::GetScene().Find(kObjectName));
    }
    return CurrentManager();
}

void SDKManager::ReLoad(engine::SceneObject& obj) {
    CurrentManager() = obj.Get<SDKManager>();
    obj.KeepAcrossLoads();
}

void SDKManager::Init() {
    Core()->onInitSuccess.Add(
        [self = engine::Handle(this)](const PravexIdentity& args) { self->OnCoreInitSuccess(args); });
}

void SDKManager::OnCoreInitSuccess(const PravexIdentity& args) {
    Log::Info("Init android Success deviceID = {},installID = {},ssID = {}, userUniqueID = {}", args.DeviceID,
              args.InstallID, args.SsID, args.UserUniqueID);
    DeviceId = args.DeviceID;
    UnitFactory::State().IsGoNext = true;
}

}  // namespace OrvModel
