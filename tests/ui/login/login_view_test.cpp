/*
 * Plays the login screen in the whole game through a driver that taps objects by path, waits in
 * game time and reads what is shown. Each test starts the game itself, because the options or the
 * assets differ from one to the next. Between them the tests cover the progress bar on the way to
 * the shop, the age notice, the network checks and the answers of the real-name service. Several
 * hold on to the services from before a step, to tell whether that step replaced them.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <filesystem>
#include <optional>

#include "data/save/unit_factory_state.h"
#include "engine/scene/camera.h"
#include "playtest/driver.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "shop/controller/game_mode_component.h"
#include "support/paths.h"
#include "ui/framework/views.h"
#include "ui/login/ui_login_view_component.h"

namespace OrvModel {
namespace {

constexpr std::string_view kOverlay = "UILogin/WaiteViewObj";
constexpr std::string_view kEnterButton = "UILogin/inGameBtn";
constexpr std::string_view kBar = "UILogin/Slider";
constexpr std::string_view kMainGroup = "UILogin/zongGao";

class LoginViewTest : public testing::Test {
protected:
    // Reads the driver without a check, so a test must have started the game by its end, and must
    // have left no logged error.
    void TearDown() override { EXPECT_EQ(game->TakeErrors(), 0); }

    /// Starts the game on a copy of its assets whose real-name service has these properties.
    void StartWithRealName(std::string_view properties) {
        std::filesystem::copy(support::ShippedAssets(), assets.Path(),
                              std::filesystem::copy_options::recursive);
        // Replaces the copied file, so the shipped one stays untouched. Doubled braces print as
        // one: with `"valid": false` the last entry becomes `"PravexRealName": {"valid": false}`.
        assets.Write("Bundles/PravexCore.json",
                     fmt::format(R"({{"SDKManager": {{}}, "PravexCore": {{}}, "PravexRewardAd": {{}},
                                     "PravexRealName": {{{}}}}})",
                                 properties));
        game.emplace(playtest::Options{.assetFolder = assets.Path().string()});
    }

    // Waits up to a moment counted from the start of the game, so earlier waits need not be added
    // up: at second 1, a target of 9.8 waits 8.8 seconds.
    void WaitUntilSecond(double second) { game->Wait(second - game->Seconds()); }

    // Declared before `game` and so destroyed after it: the folder outlives the game that reads
    // from it.
    support::TempDir assets;
    std::optional<playtest::Driver> game;
};

TEST_F(LoginViewTest, EnteringCountsToAHundredAndThenOpensTheShop) {
    game.emplace();
    const auto services = SDKManager::Manager();
    game->Wait(1);
    EXPECT_FALSE(game->Shown(kBar));
    EXPECT_EQ(game->Text("UILogin/ts2"), "返回实名认证aTrue");

    game->Tap(kEnterButton);
    EXPECT_FALSE(game->Shown(kEnterButton));
    EXPECT_TRUE(game->Shown(kBar));
    std::vector<std::string> captions;
    // The caption is read before the check, so the last entry is the text at the moment when the
    // screen was found gone. Polling may skip numbers, which is why only a few of them are
    // required below.
    ASSERT_TRUE(game->WaitFor([&] {
        captions.push_back(game->Text("UILogin/JinDuTxt"));
        return !game->Shown("UILogin");
    }));
    EXPECT_THAT(captions, testing::IsSupersetOf({"2 %", "50 %", "99 %"}));
    EXPECT_EQ(captions.back(), "100 %");

    // The second load of the scene ends after the shop has been made, and must take nothing of it away.
    const engine::Handle<engine::Camera> firstCamera = engine::Camera::Main();
    game->Wait(1);
    // The handle has gone empty because the second load put another camera in place of the first.
    EXPECT_FALSE(firstCamera);
    EXPECT_EQ(engine::Camera::Main()->Owner().Name(), "MainCamera");
    EXPECT_TRUE(FindShop());
    EXPECT_TRUE(game->Shown("Game_level_1"));
    EXPECT_TRUE(game->Shown("UIGame/InfoView"));
    EXPECT_EQ(SDKManager::Manager(), services);
}

TEST_F(LoginViewTest, AgeNoticeTakesThePlaceOfTheMainGroup) {
    game.emplace();
    game->Tap("UILogin/shiLingBtn");
    EXPECT_TRUE(game->Shown("UILogin/bg12"));
    EXPECT_FALSE(game->Shown(kMainGroup));

    game->Tap("UILogin/bg12/closeBtn");
    EXPECT_FALSE(game->Shown("UILogin/bg12"));
    EXPECT_TRUE(game->Shown(kMainGroup));
}

TEST_F(LoginViewTest, OfflineItChecksEveryTenSecondsAndThenMakesTheServicesAnew) {
    game.emplace(playtest::Options{.offline = true});
    const auto firstServices = SDKManager::Manager();
    game->Wait(1);
    EXPECT_EQ(game->Text("UILogin/dwTxt"), "网络断开连接...");
    EXPECT_FALSE(game->Shown(kMainGroup));

    // The tap hides the overlay although the network is still down. It stays hidden until the
    // check at second 10 fails and brings it back.
    game->Tap(kOverlay);
    WaitUntilSecond(9.8);
    EXPECT_FALSE(game->Shown(kOverlay));
    WaitUntilSecond(10.2);
    EXPECT_TRUE(game->Shown(kOverlay));

    WaitUntilSecond(25);
    // The network returns at second 25, between the checks at 20 and 30, so nothing changes until
    // 30. The times on either side of a check leave it 0.2 seconds of room.
    game->SetNetwork(true);
    WaitUntilSecond(29.8);
    EXPECT_TRUE(game->Shown(kOverlay));
    EXPECT_TRUE(firstServices);

    WaitUntilSecond(30.2);
    EXPECT_FALSE(game->Shown(kOverlay));
    EXPECT_TRUE(game->Shown(kMainGroup));
    // The first services are destroyed, not reused, once a check finds the network again.
    EXPECT_FALSE(firstServices);
    EXPECT_EQ(game->Text("UILogin/ts"), "有网络了,再度初始化PravexCore");

    const auto secondServices = SDKManager::Manager();
    game->Wait(1);
    EXPECT_EQ(game->Text("UILogin/ts"), "返回实名认证aTrue");
    game->Tap(kEnterButton);
    game->Wait(3);
    EXPECT_FALSE(game->Shown("UILogin"));
    // Entering keeps the services that the check made.
    EXPECT_TRUE(secondServices);
}

TEST_F(LoginViewTest, EnterButtonRefusesWhileTheNetworkIsDown) {
    game.emplace();
    game->Wait(1);
    game->SetNetwork(false);
    game->Tap(kEnterButton);
    // Long enough to show that the entry was refused and not merely delayed.
    game->Wait(3);
    EXPECT_TRUE(game->Shown(kOverlay));
    EXPECT_TRUE(game->Shown(kEnterButton));
    EXPECT_FALSE(game->Shown(kBar));

    // The player need not wait for the next check.
    game->SetNetwork(true);
    // The overlay has to be tapped first: that tap finds the network up again, and only then does
    // the enter button start the bar.
    game->Tap(kOverlay);
    game->Tap(kEnterButton);
    EXPECT_TRUE(game->Shown(kBar));
}

TEST_F(LoginViewTest, UnverifiedAnswerQuitsEvenWhileTheBarRuns) {
    StartWithRealName(R"("valid": false)");
    // Tapped without waiting, so that the bar is already running when the service's answer
    // arrives.
    game->Tap(kEnterButton);
    EXPECT_TRUE(game->Shown(kBar));
    game->Wait(1);
    EXPECT_FALSE(game->IsRunning());
}

TEST_F(LoginViewTest, MinorPlaysUntilThePlayTimeIsOver) {
    StartWithRealName(R"("adult": false, "playLimitSeconds": 8)");
    game->Tap(kEnterButton);
    // With a limit of 8 seconds the game must still run at 7.5, past the login screen, and be over
    // by 8.5.
    WaitUntilSecond(7.5);
    EXPECT_TRUE(game->IsRunning());
    EXPECT_FALSE(game->Shown("UILogin"));
    WaitUntilSecond(8.5);
    EXPECT_FALSE(game->IsRunning());
}

TEST_F(LoginViewTest, OnlyTheServicesMadeAnewAreListenedTo) {
    game.emplace(playtest::Options{.offline = true});
    game->Wait(1);
    const auto firstRealName = SDKManager::Manager()->RealName();
    game->SetNetwork(true);
    // A successful check makes the services anew, so the object fetched above now belongs to the
    // old ones. Its signals must no longer reach the view, even those that would end the game.
    ASSERT_TRUE(GetView<UILoginViewComponent>()->CheckIsNetWork());

    firstRealName->onAntiAddictionCallback.Emit();
    firstRealName->onCheckDeviceRealNameSuccess.Emit(false, false);
    game->Wait(1);
    ASSERT_TRUE(game->IsRunning());

    SDKManager::Manager()->RealName()->onAntiAddictionCallback.Emit();
    // The state changes during the emit itself, so it can be read before any frame passes; the end
    // of the game is looked for after a short wait.
    EXPECT_EQ(UnitFactory::State().CurScaneType, ScaneType::OutGame);
    game->Wait(0.1);
    EXPECT_FALSE(game->IsRunning());
}

}  // namespace
}  // namespace OrvModel
