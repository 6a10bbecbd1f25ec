// Whatever the game writes in real play, the next start takes as a sound save and opens the shop. Each game
// is played through the pointer alone, by random taps, by the sensible player or by hand, from a new save and
// from later ones, over days that cross the ends of months and years. After it the game is quit and started
// again, which runs the game's own check over the stored values, exactly as a player's next start does.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/packed_text.h"
#include "data/save/save_keys.h"
#include "data/save/save_store.h"
#include "engine/base/quote.h"
#include "playtest/autoplay/player.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/starts.h"
#include "support/soak.h"

namespace playtest {
namespace {

using namespace OrvModel;

/// The passer-by, the card guess and the talk take turns about this often.
constexpr double kSpecialEventSeconds = 300;
/// Time enough for a start to reach its login view.
constexpr double kStartSeconds = 5;
/// Longer than the card guess shuffles before a card can be picked, and than its view stays afterwards.
constexpr double kShuffleSeconds = 10;
constexpr double kCardShownSeconds = 6;
/// The choice dialogue closes itself this long after its last tap.
constexpr double kDialogueClosingSeconds = 2;

engine::Date NextDay(engine::Date date) {
    using namespace std::chrono;
    const sys_days next = sys_days{year{date.year} / date.month / date.day} + days{1};
    const year_month_day ymd{next};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string SavedDate(engine::Date date) {
    return fmt::format("{}_{}_{}", date.year, date.month, date.day);
}

int Coins(const Driver& game) {
    return PackedText::ParseInt(game.Pref(SaveKey::kCoins));
}

/// Quits and starts again, on `date` if there is one, as the player's next start would, and opens the shop.
/// False, with a failure that names the refused key, its stored value and the reason, when the start finds
/// the save damaged; a later start would refuse it just the same.
bool OpensAgain(Driver& game, std::optional<engine::Date> date, std::string_view after) {
    const std::string coins = game.Pref(SaveKey::kCoins);
    EXPECT_EQ(game.TakeErrors(), 0) << "errors were logged in play " << after;
    game.Restart(date);
    game.Until("UILogin/inGameBtn", kStartSeconds);
    if (const auto& damage = SaveStore::FirstDamage()) {
        ADD_FAILURE() << "the start " << after << " refused " << damage->key << " = "
                      << engine::Quote(game.Pref(damage->key)) << " (" << damage->reason
                      << "); the coins were " << coins;
        game.TakeErrors();
        return false;
    }
    EXPECT_FALSE(game.Shown("UISaveNotice/damaged")) << after;
    EnterShop(game);
    EXPECT_TRUE(game.Shown("UIGame")) << after;
    // Nothing that was earned or lost is undone on the way in.
    EXPECT_EQ(game.Pref(SaveKey::kCoins), coins) << after;
    EXPECT_FALSE(game.Shown("UISaveNotice/damaged")) << after;
    EXPECT_FALSE(game.Shown("UISaveNotice/unsaved")) << after;
    EXPECT_EQ(game.TakeErrors(), 0) << "errors were logged by the start " << after;
    return true;
}

// Playing by hand.

/// The passer-by's question answered wrongly, and the fine paid rather than waived by a video.
void PayFine(Driver& game) {
    game.Tap("UIDialogueEvent/one/erBtn");
    game.Tap("UIDialogueEvent/three/okBtn");
    game.Wait(kDialogueClosingSeconds);
}

/// The cards keep their names wherever the shuffle puts them: the first pays three times the prize, the
/// second twice, the last nothing.
enum class Card { Triple, Double, Blank };
constexpr std::array<std::string_view, 3> kCards{"one", "two", "three"};

/// A card tapped during the shuffle, which does nothing, `first` after it, and another, which pays nothing;
/// then the view closes by itself.
void GuessCards(Driver& game, Card first) {
    const auto card = [first](int offset) {
        return fmt::format(
            "UIHuoDongEvent/minKuang/{}",
            kCards[(static_cast<std::size_t>(first) + static_cast<std::size_t>(offset)) % kCards.size()]);
    };
    game.Tap("UIHuoDongEvent/TalkView");
    game.Tap(card(2));
    game.Until("UIHuoDongEvent/pickHint", kShuffleSeconds);
    game.Tap(card(0));
    game.Tap(card(1));
    ASSERT_TRUE(game.WaitFor([&] { return !game.Shown("UIHuoDongEvent"); }, kCardShownSeconds));
}

/// Leaves the shop to itself and meets `count` special events as they come: every question answered wrongly
/// and paid for, every card guess lost, and every talk left after its first line, unrewarded. After each the
/// game starts again, every other time on the next day, and must open its shop. Returns the fewest coins
/// that a start was given.
int MeetEvents(Driver& game, int count, engine::Date& day) {
    int fewestCoins = std::numeric_limits<int>::max();
    for (int met = 1; met <= count; ++met) {
        const auto isShown = [&] {
            return game.Shown("UITalkEvent/TalkView") || game.Shown("UIDialogueEvent/TalkView") ||
                   game.Shown("UIHuoDongEvent/TalkView");
        };
        // Looked for once a second: a look every frame takes longer than the play.
        bool came = isShown();
        for (double waited = 0; !came && waited < 2 * kSpecialEventSeconds; ++waited) {
            game.Wait(1);
            came = isShown();
        }
        if (!came) {
            ADD_FAILURE() << "no special event came in " << 2 * kSpecialEventSeconds << " s";
            return fewestCoins;
        }
        std::string what;
        // A talk may come over another event.
        if (game.Shown("UITalkEvent/TalkView")) {
            game.Tap("UITalkEvent/TalkView/one");
            what = "the first line of a talk";
        } else if (game.Shown("UIDialogueEvent/TalkView")) {
            PayFine(game);
            what = fmt::format("a fine, which left {} coins", Coins(game));
        } else {
            GuessCards(game, Card::Blank);
            what = fmt::format("a card guess, which left {} coins", Coins(game));
        }
        fewestCoins = std::min(fewestCoins, Coins(game));
        if (met % 2 == 0) {
            day = NextDay(day);
        }
        if (!OpensAgain(game, day,
                        fmt::format("after {}, on {}-{}-{}", what, day.year, day.month, day.day))) {
            return fewestCoins;
        }
    }
    return fewestCoins;
}

/// Buys every box on sale, as often as the day's refreshes allow, until the warehouse is full.
void BuyEveryBox(Driver& game) {
    game.Tap("UIGame/shopBtn");
    for (int refresh = 0;; ++refresh) {
        for (int box = 0; box < 6; ++box) {
            const std::string row = fmt::format("UIGame/ShopView/Content/Item[{}]", box);
            if (game.Text(row + "/nameTxt") == "已售罄") {
                continue;
            }
            game.Tap(row);
            game.Tap("UIGame/ShopView/okView/okBtn");
            if (game.Shown("UIGame/ShopView/resultView")) {
                game.Tap("UIGame/ShopView/resultView");
            } else {
                game.Tap("UIGame/ShopView/okView/cancelBtn");
            }
        }
        if (game.Shown("UIGame/ShopView/djsTimeTxt")) {
            break;
        }
        game.Tap("UIGame/ShopView/shuaXinBtn");
    }
    // Once more after the last: the button refuses.
    game.Tap("UIGame/ShopView/shuaXinBtn");
    game.Tap("UIGame/ShopView/closeBtn");
}

// The cases.

struct Case {
    std::string name;
    /// Empty for a newcomer.
    std::string start;
    std::uint64_t seed = 1;
    engine::Date date{2025, 6, 1};
    std::vector<std::pair<std::string, std::string>> prefs;
    engine::Vec2 size = engine::kDesignSize;
    /// Plays the game from its first frame, and checks the starts after it.
    std::function<void(Driver&, const Case&)> play;
};

void PrintTo(const Case& round, std::ostream* out) {
    *out << round.name;
}

Options OptionsOf(const Case& round) {
    Options options = round.start.empty() ? Options{} : StartingFrom(round.start);
    options.seed = round.seed;
    options.date = round.date;
    options.size = round.size;
    if (!round.start.empty()) {
        // Last played on the same day, so that the days of the run are the ones that it names.
        options.prefs.emplace_back(SaveKey::kLastStart, SavedDate(round.date));
    }
    options.prefs.insert(options.prefs.end(), round.prefs.begin(), round.prefs.end());
    return options;
}

/// As a new player may well have them.
const std::vector<std::pair<std::string, std::string>> kFewCoins{{SaveKey::kCoins, "100"}};

/// Random taps and then the sensible player, in turns, with a start of the next day after each turn.
std::function<void(Driver&, const Case&)> RandomPlay(int turns, double monkeySeconds,
                                                     double autoplaySeconds) {
    return [=](Driver& game, const Case& round) {
        engine::Date day = round.date;
        for (int turn = 1; turn <= turns; ++turn) {
            PlayMonkey(game, monkeySeconds);
            autoplay::Player(game).Play(autoplaySeconds);
            day = NextDay(day);
            if (!OpensAgain(game, day,
                            fmt::format("after turn {}, on {}-{}-{}", turn, day.year, day.month, day.day))) {
                return;
            }
        }
    };
}

std::vector<Case> HandPlayed() {
    std::vector<Case> cases;
    // The passer-by of a new player's first minutes: the wrong answer, then the fine paid, leaves fewer than
    // no coins.
    cases.push_back({.name = "FineBelowZero",
                     .start = "settled",
                     .prefs = kFewCoins,
                     .play = [](Driver& game, const Case&) {
                         EnterShop(game);
                         game.Until("UIDialogueEvent/TalkView", kSpecialEventSeconds + 10);
                         PayFine(game);
                         EXPECT_LT(Coins(game), 0);
                         OpensAgain(game, {}, "after the fine");
                     }});
    // A dozen special events on few coins, every fine paid, every card guess lost, over a month's end, a leap
    // day and a year's end.
    for (const auto& [seed, date] : {std::pair{2, engine::Date{2025, 1, 31}},
                                     {5, engine::Date{2025, 12, 31}},
                                     {8, engine::Date{2024, 2, 28}}}) {
        cases.push_back({.name = fmt::format("FinesFrom{}_{}_{}", date.year, date.month, date.day),
                         .start = "settled",
                         .seed = static_cast<std::uint64_t>(seed),
                         .date = date,
                         .prefs = {{SaveKey::kCoins, "0"}},
                         .play = [](Driver& game, const Case& round) {
                             EnterShop(game);
                             engine::Date day = round.date;
                             EXPECT_LT(MeetEvents(game, 12, day), 0) << "no fine took the coins below zero";
                         }});
    }
    // The card guess of seed 3, played by hand.
    cases.push_back({.name = "CardGuess",
                     .start = "settled",
                     .seed = 3,
                     .prefs = kFewCoins,
                     .play = [](Driver& game, const Case&) {
                         EnterShop(game);
                         game.Until("UIHuoDongEvent/TalkView", kSpecialEventSeconds + 10);
                         GuessCards(game, Card::Triple);
                         EXPECT_GT(Coins(game), 100);
                         OpensAgain(game, {}, "after the card guess");
                     }});
    // Every blind box, through every refresh of the day, until the warehouse is full; on the last day of a
    // year and again on the first of the next.
    cases.push_back({.name = "BlindBoxesOverTheYearsEnd",
                     .start = "built",
                     .date = {2025, 12, 31},
                     .play = [](Driver& game, const Case& round) {
                         EnterShop(game);
                         BuyEveryBox(game);
                         if (OpensAgain(game, NextDay(round.date), "after a day of blind boxes")) {
                             BuyEveryBox(game);
                             OpensAgain(game, {}, "after the next day's blind boxes");
                         }
                     }});
    // The blind boxes on few coins: the free one, and refreshes that cost nothing.
    cases.push_back({.name = "BlindBoxesOnFewCoins",
                     .start = "settled",
                     .prefs = kFewCoins,
                     .play = [](Driver& game, const Case&) {
                         EnterShop(game);
                         BuyEveryBox(game);
                         OpensAgain(game, {}, "after the blind boxes");
                     }});
    // A sign-in from its first day, one start a day, round its whole cycle and beyond, over the ends of a
    // month, of February in a leap year, and of a year.
    for (const engine::Date first :
         {engine::Date{2025, 6, 28}, engine::Date{2024, 2, 27}, engine::Date{2025, 12, 29}}) {
        cases.push_back(
            {.name = fmt::format("SignInFrom{}_{}_{}", first.year, first.month, first.day),
             .start = "settled",
             .date = first,
             .prefs = {{SaveKey::kSignInFlags, "1_0|2_0|3_0"}},
             .play = [](Driver& game, const Case& round) {
                 EnterShop(game);
                 engine::Date day = round.date;
                 for (int start = 0; start < 6; ++start) {
                     autoplay::Player(game).Play(30);
                     day = NextDay(day);
                     if (!OpensAgain(game, day, fmt::format("on {}-{}-{}", day.year, day.month, day.day))) {
                         return;
                     }
                 }
                 EXPECT_NE(game.Pref(SaveKey::kSignInFlags), "1_0|2_0|3_0") << "nothing was signed for";
             }});
    }
    // A device whose clock is set back a month, and then on to a century's end that has no leap day.
    cases.push_back(
        {.name = "ClockSetBackAndOn", .start = "hens", .play = [](Driver& game, const Case&) {
             EnterShop(game);
             for (const engine::Date day :
                  {engine::Date{2025, 5, 1}, engine::Date{2100, 2, 28}, engine::Date{2100, 3, 1}}) {
                 autoplay::Player(game).Play(120);
                 if (!OpensAgain(game, day, fmt::format("on {}-{}-{}", day.year, day.month, day.day))) {
                     return;
                 }
             }
         }});
    // A newcomer who quits during the tutorial, at moments all through it, and just after it, and comes back
    // the next day. The sensible player is through it in about 100 s.
    for (const double seconds : {2.0, 8.0, 20.0, 40.0, 60.0, 75.0, 90.0, 120.0}) {
        cases.push_back({.name = fmt::format("TutorialCutShortAt{}s", seconds),
                         .date = {2025, 5, 31},
                         .play = [seconds](Driver& game, const Case& round) {
                             autoplay::Player(game).Play(seconds);
                             if (OpensAgain(game, {}, "the same day")) {
                                 autoplay::Player(game).Play(60);
                                 OpensAgain(game, NextDay(round.date), "the next day");
                             }
                         }});
    }
    cases.push_back(
        {.name = "TutorialCutShortByRandomTaps", .seed = 4, .play = [](Driver& game, const Case&) {
             PlayMonkey(game, 45);
             OpensAgain(game, {}, "after random taps");
         }});
    return cases;
}

std::vector<Case> RandomlyPlayed() {
    struct Start {
        std::string_view start;
        engine::Date date;
        std::vector<std::pair<std::string, std::string>> prefs;
        engine::Vec2 size = engine::kDesignSize;
    };
    // The tallest screen, on which the random taps once left fewer than no coins.
    constexpr engine::Vec2 kTall{720, 1680};
    const std::vector<Start> starts{
        {"", {2025, 1, 30}, {}, kTall},        {"settled", {2025, 12, 30}, kFewCoins},
        {"hens", {2025, 2, 27}, {}},           {"built", {2024, 12, 31}, {}},
        {"settled", {2025, 4, 29}, {}, kTall}, {"hens", {2024, 2, 28}, kFewCoins},
    };
    std::vector<Case> cases;
    const int count =
        support::SoakAmount(static_cast<int>(starts.size()), 4 * static_cast<int>(starts.size()));
    for (int index = 0; index < count; ++index) {
        const Start& start = starts[static_cast<std::size_t>(index) % starts.size()];
        const auto seed = static_cast<std::uint64_t>(index + 1);
        cases.push_back({.name = fmt::format("{}_{}", start.start.empty() ? "new" : start.start, seed),
                         .start = std::string(start.start),
                         .seed = seed,
                         .date = start.date,
                         .prefs = start.prefs,
                         .size = start.size,
                         .play = RandomPlay(4, 240, 120)});
    }
    return cases;
}

class SaveByPlay : public testing::TestWithParam<Case> {};

TEST_P(SaveByPlay, OpensAgainAfterwards) {
    const Case& round = GetParam();
    Driver game(OptionsOf(round));
    round.play(game, round);
}

const auto kCaseName = [](const testing::TestParamInfo<Case>& info) { return info.param.name; };

INSTANTIATE_TEST_SUITE_P(ByHand, SaveByPlay, testing::ValuesIn(HandPlayed()), kCaseName);
INSTANTIATE_TEST_SUITE_P(Seeds, SaveByPlay, testing::ValuesIn(RandomlyPlayed()), kCaseName);

}  // namespace
}  // namespace playtest
