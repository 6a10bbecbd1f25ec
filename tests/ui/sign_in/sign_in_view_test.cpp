/*
 * Checks the sign-in view, which gives a gift on each of three days, either coins or a hen. A test
 * writes the claimed days into the save, enters the shop, opens the view and presses slots, then
 * compares the reward box, the coins or warehouse and the saved days. Messages to the tutorial are
 * collected from the moment the shop is entered. Several tests press a slot again after its gift
 * was paid, to prove that it pays once.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/components/entity.h"
#include "data/config/config.h"
#include "data/config/constants.h"
#include "data/packed_text.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "engine/ui/button.h"
#include "playtest/driver.h"
#include "playtest/starts.h"
#include "ui/framework/views.h"
#include "ui/sign_in/ui_qian_dao_view_component.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array<const char*, 3> kSlots{"one", "two", "three"};
constexpr char kRewardBox[] = "UIQianDao/maxKuang";

// Days count from 1. Slot(2, "lingqu") gives UIQianDao/minKuang/two/lingqu, and a day outside 1 to
// 3 makes at() throw.
std::string Slot(int day, std::string_view part = {}) {
    return fmt::format("UIQianDao/minKuang/{}{}{}", kSlots.at(day - 1), part.empty() ? "" : "/", part);
}

// A gift below 100 is the id of a hen, and one from 100 up is an amount of coins. The tests assert
// which of the two they have before they rely on it.
int Gift(int day) {
    return PackedText::ParseInts(ConstantText(ConstantId::SignInRewards)).at(day - 1);
}

int Coins() {
    return DataHelper::State().Glob;
}

int HensInWarehouse() {
    return UnitFactory::GetChiles();
}

/// A shop past its tutorial, with these days claimed, in which the test opens the sign-in as the game does.
class SignInView : public testing::Test {
protected:
    void Start(const std::string& days, std::vector<std::pair<std::string, std::string>> prefs = {}) {
        playtest::Options options = playtest::StartingFrom("settled");
        options.prefs.emplace_back(SaveKey::kSignInFlags, days);
        options.prefs.insert(options.prefs.end(), prefs.begin(), prefs.end());
        game.emplace(options);
        playtest::EnterShop(*game);
        Game::EventSystem().RegisterEvent(EventIdType::NoviciateViewTalkEvent,
                                          std::make_shared<EventProxy>([this](const auto& ids) {
                                              // The argument's type is generic, so As needs the
                                              // word template, or the < after it would be read as
                                              // a comparison.
                                              talks.push_back(ids[0].template As<int>());
                                          }));
    }
    void TearDown() override {
        // The game is made in Start and not with the fixture, and a test may already have ended it
        // with reset.
        if (game) {
            EXPECT_EQ(game->TakeErrors(), 0);
        }
    }

    void Open() {
        ShowView<UIQianDaoViewComponent>()->ShowQianDao();
        game->Wait(0.5);
    }

    /// Taps the slot as a player would, if nothing covers it, and else presses its button all the same.
    void PressSlot(int day) {
        if (game->Shown(kRewardBox)) {
            // The open box would catch a tap on the screen. Emitting the click reaches the slot's
            // own handler, which shows whether the slot can still pay.
            game->Find(Slot(day))->Get<engine::Button>()->onClick.Emit();
            game->Wait(0.1);
        } else {
            game->Tap(Slot(day));
        }
    }

    std::optional<playtest::Driver> game;
    std::vector<int> talks;
};

struct DaysCase {
    std::string saved;
    /// 0 for none.
    int claimable;
};

TEST_F(SignInView, OnlyTheFirstUnclaimedDayCanBeClaimedAndClaimedDaysAreStamped) {
    for (const auto& [saved, claimable] : std::vector<DaysCase>{
             {"1_0|2_0|3_0", 1}, {"1_1|2_0|3_0", 2}, {"1_1|2_1|3_0", 3}, {"1_1|2_1|3_1", 0}}) {
        SCOPED_TRACE(saved);
        Start(saved);
        Open();
        for (int day = 1; day <= 3; ++day) {
            EXPECT_EQ(game->Shown(Slot(day, "lingqu")), day == claimable) << day;
            // With 2 claimable, day 1 is stamped, day 2 can be claimed and day 3 shows neither.
            // With 0 every day has been claimed, so all three are stamped.
            EXPECT_EQ(game->Shown(Slot(day, "Image")), day < claimable || claimable == 0) << day;
        }
        // Pressing the days that cannot be claimed must open no reward and leave the save as it
        // was.
        for (int day = 1; day <= 3; ++day) {
            if (day != claimable) {
                PressSlot(day);
            }
        }
        EXPECT_FALSE(game->Shown(kRewardBox));
        EXPECT_EQ(game->Pref(SaveKey::kSignInFlags), saved);
        game.reset();
    }
}

// A claimed slot used to stay armed, so that a second press paid the gift again.
TEST_F(SignInView, ACoinDayPaysItsOwnAmountOnce) {
    Start("1_1|2_0|3_0");
    ASSERT_GE(Gift(2), 100);
    const int before = Coins();
    Open();
    PressSlot(2);
    EXPECT_TRUE(game->Shown(kRewardBox));
    EXPECT_EQ(game->Text(std::string(kRewardBox) + "/txtBg/nameTxt"), std::to_string(Gift(2)));
    EXPECT_EQ(Coins(), before + Gift(2));
    EXPECT_EQ(game->Pref(SaveKey::kSignInFlags), "1_1|2_1|3_0");

    // Day 2 is spent. Day 3 is now the first unclaimed day in the save, but it must not be
    // claimable in the same visit, so neither press changes anything.
    PressSlot(2);
    PressSlot(3);
    EXPECT_EQ(Coins(), before + Gift(2));
    EXPECT_EQ(game->Pref(SaveKey::kSignInFlags), "1_1|2_1|3_0");

    game->Tap(kRewardBox);
    EXPECT_FALSE(game->Shown("UIQianDao"));
    EXPECT_THAT(talks, IsEmpty());
}

TEST_F(SignInView, AHenDayPutsTheHenInTheWarehouseOnceAndTellsTheTutorial) {
    Start("1_1|2_1|3_0");
    ASSERT_LT(Gift(3), 100);
    // The tutorial has to be running for the hen's message to count. Message 5 is then expected
    // once, although the slot was pressed twice.
    UnitFactory::State().NoviciateModeIng = TutorialState::Running;
    const Record<Chicken> hen = GetConfig<Chicken>(Gift(3));
    Open();
    PressSlot(3);
    PressSlot(3);
    EXPECT_EQ(HensInWarehouse(), 1);
    EXPECT_EQ(game->Text(std::string(kRewardBox) + "/txtBg/nameTxt"), hen->Name);
    EXPECT_EQ(game->Text(std::string(kRewardBox) + "/txtBg/pingZhiTxt"), "A级");
    EXPECT_EQ(game->Pref(SaveKey::kSignInFlags), "1_1|2_1|3_1");

    game->Tap(kRewardBox);
    EXPECT_FALSE(game->Shown("UIQianDao"));
    EXPECT_THAT(talks, ElementsAre(5));
}

// A hen claimed into a full warehouse used to be lost, and her day spent.
TEST_F(SignInView, AHenDayIsKeptWhileTheWarehouseIsFull) {
    // Each entry is a slot, hen 1 and nest 0, so every slot is filled with a resting hen.
    std::vector<std::string> slots;
    for (int slot = 1; slot <= kWarehouseSlots; ++slot) {
        slots.push_back(fmt::format("{}_1_0", slot));
    }
    Start("1_0|2_0|3_0", {{SaveKey::kWarehouse, fmt::to_string(fmt::join(slots, "|"))}});
    ASSERT_LT(Gift(1), 100);
    ASSERT_EQ(HensInWarehouse(), kWarehouseSlots);
    Open();
    PressSlot(1);
    // A refusal closes the view and shows its tip in the shop. The day stays unclaimed and no hen
    // is added or replaced.
    EXPECT_FALSE(game->Shown("UIQianDao"));
    EXPECT_EQ(game->Text("UIGame/tiShiView/Image/tsTxt"), "背包已没有空间了");
    EXPECT_EQ(game->Pref(SaveKey::kSignInFlags), "1_0|2_0|3_0");
    EXPECT_EQ(HensInWarehouse(), kWarehouseSlots);

    // Once there is room again, the day still pays.
    ASSERT_TRUE(UnitFactory::SetCangKuInfo(1, 0, 0));
    Open();
    EXPECT_TRUE(game->Shown(Slot(1, "lingqu")));
    PressSlot(1);
    EXPECT_TRUE(game->Shown(kRewardBox));
    EXPECT_EQ(HensInWarehouse(), kWarehouseSlots);
    EXPECT_EQ(game->Pref(SaveKey::kSignInFlags), "1_1|2_0|3_0");
}

}  // namespace
}  // namespace OrvModel
