#pragma once

#include "core/async/orv_void.h"
#include "engine/base/signal.h"
#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// Drives the title screen. It keeps the player out while the network is down, quits the game when the
/// publisher's services say so, and on entering runs the loading bar and starts the shop. Its view owns it,
/// and it goes on listening to the services after the view is hidden.
class UILoginViewComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UILogin;

    void Awake() {}
    void Start();
    /// While offline, looks for the network again at intervals.
    void Update();

    /// Whether the network is reachable. Raises or drops the offline overlay to match.
    bool CheckIsNetWork();
    /// Replaces the services' object with a fresh one, since it may have started without a network.
    void SDKMangerInit();

    /// ShiMing, "real name": the answer of the real-name check.
    void ShiMingEvent(bool valid, bool adult);
    /// The allowed play time is over.
    void OutGameEvent();

    /// XianZhiTiShi, "restriction notice": opens or closes the age-rating notice.
    void XianZhiTiShi(bool show);
    /// TiaoChangJing, "jump to the scene": the enter button.
    void TiaoChangJing();
    OrvVoid LoadLeaver();

private:
    void OnDispose() override;

    void WireWidgets();
    void ListenToRealName();
    void StopListeningToRealName();
    void ShowProgress(int percent);

    ButtonHandle startBtn;
    ButtonHandle testBtn;
    engine::ObjectHandle ShouYeObj;  ///< ShouYe: the home panel.
    SliderHandle s_jinDuSlider;      ///< JinDu: progress.
    TextHandle s_jinDuTxt;
    engine::ObjectHandle zongGao;  ///< The main group, with the advice on healthy play.
    engine::ObjectHandle bg12Obj;  ///< The age-rating notice.
    ButtonHandle closeBtn;
    ButtonHandle shiLingBtn;  ///< ShiLing: age rating.
    ButtonHandle inGameBtn;
    ButtonHandle waiteViewObjBtn;  ///< The offline overlay.
    TextHandle dwTxt;              ///< DuanWang: disconnected.
    TextHandle tsTxt;              ///< TiShi, "hint": two hidden lines that trace the start for a developer.
    TextHandle tsTxt2;
    ImageHandle imgMask;

    engine::ObjectHandle PravexCoreObj;
    engine::ListenerId playLimitListener_ = 0;
    engine::ListenerId realNameListener_ = 0;

    /// Seconds since the last check, while offline.
    float m_time = 0;
    /// The network was reachable at the last check.
    bool m_isCheck = false;
    /// The services' object has not been through a time without the network.
    bool m_isHave = true;
};

}  // namespace OrvModel
