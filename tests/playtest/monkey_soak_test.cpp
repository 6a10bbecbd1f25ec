// Half an hour of random taps and drags on the real game, from a new save and from later ones, watched after
// every frame. Then a sensible player must still be able to get on.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "data/packed_text.h"
#include "data/save/save_keys.h"
#include "data/save/saved_game.h"
#include "engine/device/preferences.h"
#include "playtest/autoplay/player.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/starts.h"
#include "shop/controller/game_mode_component.h"
#include "shop/counter/gu_ke_mode.h"
#include "shop/farm/chick_mode.h"
#include "shop/farm/egg_mode.h"
#include "shop/layer.h"
#include "support/soak.h"

namespace playtest {
namespace {

using namespace OrvModel;
using testing::IsEmpty;

constexpr double kSoakSeconds = 30 * 60;
/// Far longer than the slowest order takes from the head of the queue to its coin: five chicks at a level 1
/// catcher, the walk out of the field and the fryer.
constexpr double kLongestAtCounter = 180;
constexpr double kAfterwardsSeconds = 5 * 60;
/// More would only repeat the first.
constexpr std::size_t kMostProblems = 10;

/// Eggs and chicks by kind and spell.
using FieldContents = std::multiset<std::pair<int, int>>;

FieldContents SavedField() {
    FieldContents contents;
    // A new game stores its field with the first egg.
    const std::string text = engine::GetPreferences().GetString(SaveKey::kField);
    for (const std::string& slot : text.empty() ? std::vector<std::string>{} : PackedText::Split(text)) {
        const std::vector<int> numbers = PackedText::ParseInts(slot, '_', 3);
        if (numbers[1] != 0) {
            contents.emplace(numbers[1], numbers[2]);
        }
    }
    return contents;
}

FieldContents LiveField(const StaffMng& farm) {
    FieldContents contents;
    for (const auto& [number, egg] : farm.EggModeDic) {
        contents.emplace(egg->EggConfig->Id, egg->CurSpellConfig ? egg->CurSpellConfig->Id : 0);
    }
    for (const auto& [number, chick] : farm.ChickModeDic) {
        contents.emplace(chick->CurCickConfig->Id, chick->SpellId);
    }
    return contents;
}

std::string Describe(const FieldContents& contents) {
    std::vector<std::string> parts;
    for (const auto& [kind, spell] : contents) {
        parts.push_back(fmt::format("{}/{}", kind, spell));
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

/// Looks at the shop after each frame and writes down what is wrong with it.
class Watchman {
public:
    explicit Watchman(const Driver& game) : game_(game) {}

    void Look() {
        const double now = game_.Seconds();
        const auto shop = FindShop();
        if (!shop || !shop->tuHaoClass) {
            headSince_ = now;
            return;
        }
        CheckField(*shop, now);
        CheckQueue(*shop, now);
        CountCoins();
    }

    const std::vector<std::string>& Problems() const { return problems_; }
    /// The orders that left a coin on the counter.
    int Served() const { return served_; }

private:
    void CheckField(const GameModeComponent& shop, double now) {
        const FieldContents saved = SavedField();
        const FieldContents live = LiveField(*shop.m_staffMng);
        if (saved != live) {
            Report(now, fmt::format("the saved field holds {} and the live one {}", Describe(saved),
                                    Describe(live)));
        }
    }

    void CheckQueue(const GameModeComponent& shop, double now) {
        const engine::Handle<GuKeMode>& head = shop.m_guKeMng->CurBuildMode->LineUpDic[0];
        const int customer = head ? head->GuKeOnlyId : 0;
        // While the tutorial explains the counter, the first order rightly waits for it.
        const bool isHeld = static_cast<bool>(shop.m_xsydMune);
        if (customer != head_ || customer == 0 || isHeld) {
            head_ = customer;
            headSince_ = now;
        } else if (now - headSince_ > kLongestAtCounter && std::exchange(stalled_, customer) != customer) {
            Report(now, fmt::format("customer {} has been at the head of the queue for {:.0f} s", customer,
                                    now - headSince_));
        }
    }

    void CountCoins() {
        const int coins = game_.CountLayer(Layer::CounterCoin);
        served_ += std::max(coins - coins_, 0);
        coins_ = coins;
    }

    void Report(double now, const std::string& problem) {
        if (problems_.size() < kMostProblems) {
            problems_.push_back(fmt::format("at {:.1f} s: {}", now, problem));
        }
    }

    const Driver& game_;
    std::vector<std::string> problems_;
    int head_ = 0;
    double headSince_ = 0;
    int stalled_ = 0;
    int coins_ = 0;
    int served_ = 0;
};

struct Soak {
    /// Empty for a new save.
    std::string_view start;
    std::uint64_t seed;
};

void PrintTo(const Soak& soak, std::ostream* out) {
    *out << (soak.start.empty() ? "a new save" : soak.start) << ", seed " << soak.seed;
}

constexpr std::array<std::string_view, 4> kStarts{"", "settled", "hens", "built"};

std::vector<Soak> Soaks() {
    std::vector<Soak> soaks;
    const int count = support::SoakAmount(4, 20);
    for (int index = 0; index < count; ++index) {
        soaks.push_back({kStarts[static_cast<std::size_t>(index) % kStarts.size()],
                         static_cast<std::uint64_t>(index + 1)});
    }
    return soaks;
}

class MonkeySoak : public testing::TestWithParam<Soak> {};

TEST_P(MonkeySoak, LeavesTheShopWholeAndPlayable) {
    const auto [start, seed] = GetParam();
    Options options = start.empty() ? Options{} : StartingFrom(start);
    options.seed = seed;
    Driver game(options);
    Watchman watchman(game);
    game.WatchFrames([&] { watchman.Look(); });

    EnterShop(game);
    PlayMonkey(game, kSoakSeconds);
    EXPECT_EQ(game.TakeErrors(), 0);
    EXPECT_THAT(watchman.Problems(), IsEmpty());

    // The monkey may have spent every coin and left no hen that the menu can use. Then no order can be
    // served for a while, and the player still earns from the eggs that it sells.
    const int served = watchman.Served();
    const int coins = DataHelper::State().Glob;
    autoplay::Player(game).Play(kAfterwardsSeconds);
    EXPECT_TRUE(watchman.Served() > served || DataHelper::State().Glob > coins)
        << "the player neither served an order nor earned a coin";
    EXPECT_EQ(game.TakeErrors(), 0);
    EXPECT_THAT(watchman.Problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, testing::ValuesIn(Soaks()), [](const auto& info) {
    return fmt::format("{}_{}", info.param.start.empty() ? "new" : info.param.start, info.param.seed);
});

}  // namespace
}  // namespace playtest
