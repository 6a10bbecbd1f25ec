#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "support/sounds.h"

namespace OrvModel::panel_test {

using Prefs = std::vector<std::pair<std::string, std::string>>;

/// The saved warehouse that begins with these slots.
inline std::string Warehouse(std::vector<WarehouseSlot> slots) {
    slots.resize(kWarehouseSlots);
    std::vector<std::string> records;
    for (const WarehouseSlot& slot : slots) {
        records.push_back(fmt::format("{}_{}_{}", records.size() + 1, slot.hen, slot.nest));
    }
    return fmt::to_string(fmt::join(records, "|"));
}

inline std::string HenName(int id) {
    return GetConfig<Chicken>(id)->Name;
}

/// The running shop of a settled player, with one of the main view's panels. Paths are below that panel.
class PanelTest : public testing::Test {
protected:
    /// `openedBy` is the bottom bar's button that opens the panel.
    PanelTest(std::string_view panel, std::string_view openedBy) : panel_(panel), openedBy_(openedBy) {}

    void TearDown() override { EXPECT_EQ(game->TakeErrors(), 0); }

    /// Enters the shop from the settled save with these preferences on top.
    void Enter(const Prefs& prefs, const std::string& assets = {}) {
        playtest::Options options = playtest::StartingFrom("settled");
        options.prefs.insert(options.prefs.end(), prefs.begin(), prefs.end());
        options.assetFolder = assets;
        game.emplace(options);
        playtest::EnterShop(*game);
    }

    /// Enters and opens the panel.
    void Start(const Prefs& prefs, const std::string& assets = {}) {
        Enter(prefs, assets);
        OpenPanel();
    }

    /// With the bottom bar's button.
    void OpenPanel() { game->Tap(openedBy_); }

    void Open() {
        playtest::EnterShop(*game);
        OpenPanel();
    }

    void RestartAndOpen() {
        game->Restart();
        Open();
    }

    std::string Below(std::string_view path) const { return fmt::format("UIGame/{}/{}", panel_, path); }
    /// A part of the k-th row of the panel's list.
    static std::string Row(int row, std::string_view part = {}) {
        return fmt::format("Content/Item[{}]{}{}", row, part.empty() ? "" : "/", part);
    }

    void Tap(std::string_view path) { game->Tap(Below(path)); }
    bool Shown(std::string_view path) const { return game->Shown(Below(path)); }
    std::string Text(std::string_view path) const { return game->Text(Below(path)); }
    std::string Picture(std::string_view path) const {
        return game->Find(Below(path))->Get<engine::Image>()->sprite->Name();
    }
    bool Clickable(std::string_view path) const {
        return game->Find(Below(path))->Get<engine::Button>()->clickable;
    }

    /// Also waits until the tip has gone.
    void ExpectTip(const std::string& text, bool withRefusalSound = false) {
        constexpr std::string_view kTip = "UIGame/tiShiView/tsTxt";
        EXPECT_TRUE(game->Shown(kTip));
        EXPECT_EQ(game->Text(kTip), text);
        EXPECT_EQ(support::IsPlaying("lesscoin"), withRefusalSound) << text;
        game->Wait(2.1);
    }

    static int Coins() { return DataHelper::State().Glob; }
    void SetCoins(int coins) { game->Raise("UpdateMoneyEvent", {coins - Coins()}); }

    void RecordTalks() {
        Game::EventSystem().RegisterEvent(EventIdType::NoviciateViewTalkEvent,
                                          std::make_shared<EventProxy>([this](const auto& ids) {
                                              talks.push_back(ids[0].template As<int>());
                                          }));
    }

    /// Taps through whatever the tutorial has to say.
    void DismissTutorial() {
        constexpr std::string_view kTalk = "UINoviciateEvent/TalkView";
        constexpr int kMostLines = 10;
        for (int line = 0; line < kMostLines && game->Shown(kTalk); ++line) {
            game->Tap(kTalk);
        }
    }

    /// The panel's first opening ever, and no later one, saves `openedKey` and asks the tutorial for `step`.
    void ExpectOnlyTheFirstOpeningTellsTheTutorial(const std::string& openedKey, std::string_view closeButton,
                                                   int step) {
        Enter({{openedKey, "0"}});
        RecordTalks();
        OpenPanel();
        EXPECT_EQ(game->Pref(openedKey), "1");
        DismissTutorial();
        Tap(closeButton);
        OpenPanel();
        EXPECT_THAT(talks, testing::ElementsAre(step));

        game->Restart();
        playtest::EnterShop(*game);
        talks.clear();
        RecordTalks();
        OpenPanel();
        EXPECT_THAT(talks, testing::IsEmpty());
    }

    std::vector<int> talks;
    std::optional<playtest::Driver> game;

private:
    std::string panel_;
    std::string openedBy_;
};

}  // namespace OrvModel::panel_test
