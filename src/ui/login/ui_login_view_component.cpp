#include "ui/login/ui_login_view_component.h"

#include <string>

#include "core/log/log.h"
#include "core/time/delay.h"
#include "data/save/save_store.h"
#include "data/save/unit_factory_state.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "resources/assets_helper.h"
#include "resources/scene_change_component.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "shop/unit/unit_factory.h"
#include "ui/framework/views.h"
#include "ui/notices/ui_save_notice_component.h"

namespace OrvModel {
namespace {

using engine::Button;
using engine::Text;

constexpr float kRecheckSeconds = 10;
constexpr int kLoadingStepMilliseconds = 10;
constexpr int kFullPercent = 100;
constexpr const char* kShopScene = "Main";

std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void UILoginViewComponent::Start() {
    WireWidgets();
    ListenToRealName();
    PravexCoreObj = engine::GetScene().Find(SDKManager::kObjectName);
    SDKManager::Manager()->RealName()->FetchDeviceRealName();
    CheckIsNetWork();
}

void UILoginViewComponent::WireWidgets() {
    startBtn = Part<Button>("loginBtn");
    testBtn = startBtn->Owner().Parent()->Find<Button>("TestBtn");

    ShouYeObj = Part("ShouYe");
    s_jinDuSlider = ShouYeObj->Find<engine::Slider>("Slider");
    s_jinDuTxt = ShouYeObj->Find<Text>("Slider/JinDuTxt");
    zongGao = ShouYeObj->Find("zongGao");
    bg12Obj = ShouYeObj->Find("bg12");
    dwTxt = ShouYeObj->Find<Text>("WaiteViewObj/dwTxt");
    tsTxt = ShouYeObj->Find<Text>("ts");
    tsTxt2 = ShouYeObj->Find<Text>("ts2");

    const Ref<UILoginViewComponent> self = this;
    shiLingBtn = BindButton(ShouYeObj, "shiLingBtn", [self] { self->XianZhiTiShi(true); });
    closeBtn = BindButton(bg12Obj, "Image/closeBtn", [self] { self->XianZhiTiShi(false); });
    inGameBtn = BindButton(ShouYeObj, "inGameBtn", [self] { self->TiaoChangJing(); });
    waiteViewObjBtn =
        BindButton(ShouYeObj, "WaiteViewObj", [self] { SetShown(self->waiteViewObjBtn, false); });

    SetShown(inGameBtn, true);
    SetShown(s_jinDuSlider, false);
    SetShown(tsTxt, false);
    SetShown(tsTxt2, false);
    dwTxt->text = "网络断开连接...";
}

void UILoginViewComponent::Update() {
    if (m_isCheck) {
        return;
    }
    m_time += engine::FrameTime();
    if (m_time >= kRecheckSeconds) {
        // First, so that a check that fails is not repeated in every frame.
        m_time = 0;
        CheckIsNetWork();
    }
}

bool UILoginViewComponent::CheckIsNetWork() {
    if (engine::GetDevice().NetworkReachability() == engine::Reachability::None) {
        SetShown(waiteViewObjBtn, true);
        zongGao->SetActive(false);
        tsTxt->text = "没有网络";
        m_isCheck = false;
        m_isHave = false;
        m_time = 0;
        return false;
    }

    if (IsShown(waiteViewObjBtn)) {
        SetShown(waiteViewObjBtn, false);
        zongGao->SetActive(true);
    }
    tsTxt->text = "UnitFactory.IsGoNext " + FlagText(UnitFactory::State().IsGoNext);
    if (!m_isHave) {
        tsTxt->text = "有网络了,再度初始化PravexCore";
        SDKMangerInit();
        m_isHave = true;
    }
    m_isCheck = true;
    return true;
}

void UILoginViewComponent::SDKMangerInit() {
    StopListeningToRealName();
    PravexCoreObj->Destroy();
    PravexCoreObj = AssetsHelper::LoadTemplate(SDKManager::kTemplatePath, true);
    SDKManager::ReLoad(*PravexCoreObj);
    ListenToRealName();
    SDKManager::Manager()->RealName()->FetchDeviceRealName();
}

void UILoginViewComponent::ListenToRealName() {
    const Ref<UILoginViewComponent> self = this;
    PravexRealName& realName = *SDKManager::Manager()->RealName();
    playLimitListener_ = realName.onAntiAddictionCallback.Add([self] { self->OutGameEvent(); });
    realNameListener_ = realName.onCheckDeviceRealNameSuccess.Add(
        [self](bool valid, bool adult) { self->ShiMingEvent(valid, adult); });
}

void UILoginViewComponent::StopListeningToRealName() {
    PravexRealName& realName = *SDKManager::Manager()->RealName();
    realName.onAntiAddictionCallback.Remove(playLimitListener_);
    realName.onCheckDeviceRealNameSuccess.Remove(realNameListener_);
}

void UILoginViewComponent::OnDispose() {
    if (PravexCoreObj) {
        StopListeningToRealName();
    }
}

void UILoginViewComponent::ShiMingEvent(bool valid, bool /*adult*/) {
    tsTxt->text = tsTxt2->text = "返回实名认证a" + FlagText(valid);
    if (!valid) {
        OutGameEvent();
    }
}

void UILoginViewComponent::OutGameEvent() {
    UnitFactory::State().CurScaneType = ScaneType::OutGame;
    engine::RequestQuit();
}

void UILoginViewComponent::XianZhiTiShi(bool show) {
    bg12Obj->SetActive(show);
    zongGao->SetActive(!show);
}

void UILoginViewComponent::TiaoChangJing() {
    // On a damaged save the shop would stand empty: the title stays, and the notice says why again.
    if (SaveStore::IsDamaged()) {
        GetView<UISaveNoticeComponent>()->ShowDamage();
        return;
    }
    if (!CheckIsNetWork()) {
        Log::Info("断网了。。。。。");
        return;
    }
    tsTxt->text = "UnitFactory " + FlagText(UnitFactory::State().IsGoNext);
    SetShown(inGameBtn, false);
    SetShown(s_jinDuSlider, true);
    tsTxt->text = "一切正常";
    LoadLeaver().Coroutine();
}

OrvVoid UILoginViewComponent::LoadLeaver() {
    co_await Delay(this, kLoadingStepMilliseconds);
    tsTxt->text.clear();
    s_jinDuSlider->SetMaxValue(kFullPercent);
    engine::GetSceneLoader().LoadAsync(kShopScene);

    // The bar counts time: the load itself is over within two frames.
    for (int percent = 1; percent <= kFullPercent; ++percent) {
        co_await Delay(this, kLoadingStepMilliseconds);
        ShowProgress(percent);
    }
    co_await Delay(this, kLoadingStepMilliseconds);

    Log::Info("打印了跳转场景");
    MapHelper::EnterMapAsync(kShopScene).Coroutine();
    UnitFactory::Create(kShopUnitId);
    Hide();
}

void UILoginViewComponent::ShowProgress(int percent) {
    s_jinDuSlider->SetValue(static_cast<float>(percent));
    s_jinDuTxt->text = std::to_string(percent) + " %";
}

}  // namespace OrvModel
