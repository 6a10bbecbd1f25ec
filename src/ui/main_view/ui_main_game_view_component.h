#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"
#include "ui/main_view/main_view_shell.h"

namespace OrvModel {

struct MainViewParts;

/// The screen of the running shop. This is its shell: it keeps the coin total, and owns one object for each
/// panel and each group of widgets. The shop opens it, or else the first event that needs it, which may come
/// while the saved game is still being read.
class UIMainGameViewComponent final : public UIBaseComponent, public MainViewShell {
public:
    static constexpr auto kViewName = UIType::UIGame;
    static constexpr std::string_view user_key = "kov_zhaJi";

    UIMainGameViewComponent();
    ~UIMainGameViewComponent() override;

    void Awake();
    void Start();
    void Update();
    /// Keeps the widgets over the shop in their places, once everything else has moved.
    void LateUpdate();

    /// Throws if the view could not be wired up.
    MainViewParts& Parts() const;

    void UpdateGlobEvent(int delta) override;
    void AddCoinText(TextHandle text) override;
    void ShowTip(const std::string& text) override;
    void PlayMoneyFly() override;
    void SetHudShown(bool shown) override;
    void SetJiWoEvent() override;
    void RefreshNestButton(int nest) override;
    void HideNestPointer() override;
    void HideNestDimmer() override;
    void ReturnNestPointer() override;

    // Answers to the publisher's real-name ("shi ming") check. The login view has its own, so these are not
    // bound.
    void OutGameEvent();
    void ShiMingFailEvent(int code, const std::string& message);
    void ShiMingEvent(bool /*valid*/, bool /*adult*/) {}

private:
    void OnDispose() override;

    void ShowCoins();
    void PlayAmbience();

    std::unique_ptr<MainViewParts> parts_;
    /// The HUD.
    engine::ObjectHandle m_infoView;
    /// The coin total on the HUD, and on the panels that repeat it.
    TextHandle m_globTxt;
    std::vector<TextHandle> coinTexts_;
    /// The coin total as it is shown.
    std::string curMoney;
    /// Seconds of sound since the hens were last heard.
    float m_bgmTime = 0;
};

}  // namespace OrvModel
