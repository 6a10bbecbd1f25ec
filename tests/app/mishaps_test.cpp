// What can go wrong on the player's device: a damaged value in the save, a full disk, a clock that jumps.

#include <gmock/gmock.h>

#include "app/stored_game.h"
#include "engine/device/clock.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/starts.h"
#include "shop/layer.h"
#include "support/captured_log.h"
#include "support/full_disk.h"
#include "support/paths.h"

namespace OrvModel {
namespace {

using playtest::Driver;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr double kSomePlay = 30;
constexpr double kSlowestOrder = 180;

/// A shop at work, with a save that outlives its runs.
class Mishaps : public testing::Test {
protected:
    Mishaps() { options.saveFolder = save.Path().string(); }

    StoredGame OnDisk() const { return ReadStoredGame(engine::Preferences(options.saveFolder)); }

    /// Whether a customer gets a dish and leaves coins on the counter.
    static bool ServesAnOrder(Driver& game) {
        return game.WaitFor([&game] { return game.CountLayer(Layer::CounterCoin) > 0; }, kSlowestOrder);
    }

    support::CapturedLog log;
    support::TempDir save;
    playtest::Options options = playtest::StartingFrom("hens");
};

TEST_F(Mishaps, ADamagedValueIsNamedAndNothingIsWrittenOverTheSave) {
    {
        Driver game(options);
        playtest::EnterShop(game);
        game.Wait(kSomePlay);
    }
    const StoredGame sound = OnDisk();

    for (const std::string key : kSaveKeys) {
        // Any text will do for this one.
        if (key == SaveKey::kSignInDay) {
            continue;
        }
        SCOPED_TRACE(key);
        StoredGame damaged = sound;
        damaged[key] = "?";
        const support::TempDir damagedSave;
        options.saveFolder = damagedSave.Path().string();
        options.prefs.assign(damaged.begin(), damaged.end());
        std::erase_if(options.prefs, [](const auto& entry) { return entry.second.empty(); });

        Driver game(options);
        // The notice comes over the title, and again when the player tries to play.
        EXPECT_TRUE(game.Shown("UISaveNotice/damaged"));
        game.Tap("UISaveNotice/damaged/closeBtn");
        game.Tap("UILogin/inGameBtn");
        EXPECT_TRUE(game.Shown("UISaveNotice/damaged"));
        game.Tap("UISaveNotice/damaged/closeBtn");
        game.Wait(5);
        playtest::PlayMonkey(game, 3);
        game.Quit();

        EXPECT_THAT(log.TakeErrors(), Contains(AllOf(HasSubstr('"' + key + '"'), HasSubstr("damaged"))));
        EXPECT_EQ(OnDisk(), damaged);
    }
}

TEST_F(Mishaps, PlayGoesOnWhileTheDiskIsFullAndIsSavedOnceThereIsRoom) {
    Driver game(options);
    playtest::EnterShop(game);
    {
        const support::FullDisk full;
        EXPECT_TRUE(ServesAnOrder(game));
    }
    EXPECT_THAT(log.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("could not save"))));

    const StoredGame played = ReadStoredGame(engine::GetPreferences());
    game.Quit();
    EXPECT_EQ(OnDisk(), played);
}

TEST_F(Mishaps, QuittingOnAFullDiskKeepsTheLastGoodSave) {
    Driver game(options);
    playtest::EnterShop(game);
    game.Wait(kSomePlay);
    const StoredGame lastGood = ReadStoredGame(engine::GetPreferences());
    {
        const support::FullDisk full;
        game.Wait(kSomePlay);
        game.Quit();
    }
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(OnDisk(), lastGood);
}

TEST_F(Mishaps, TheClockMayJumpAYearEitherWay) {
    Driver game(options);
    playtest::EnterShop(game);
    for (const int years : {1, -1}) {
        SCOPED_TRACE(years);
        game.Wait(kSomePlay);
        const StoredGame before = ReadStoredGame(engine::GetPreferences());
        game.Clock().SetToNoon({options.date.year + years, options.date.month, options.date.day});
        game.Wait(kSomePlay);

        game.Restart();
        playtest::EnterShop(game);
        EXPECT_TRUE(ServesAnOrder(game));
        // Going forward is one new day, and going back is none.
        EXPECT_EQ(game.Pref(SaveKey::kDaysPlayed), "2");
        for (const char* key : {SaveKey::kWarehouse, SaveKey::kBuildings}) {
            EXPECT_EQ(game.Pref(key), before.at(key));
        }
    }
}

}  // namespace
}  // namespace OrvModel
