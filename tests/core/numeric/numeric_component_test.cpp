/*
 * Sets contributions to a numeric value and checks the final value computed from them, along with
 * the changes reported to watchers. A watcher is registered through the code module for two of the
 * types and writes into a list kept by the engine's run, which the tests read back. Integers are
 * stored as given, while floats and final values are held in ten-thousandths, so 50 becomes 500000
 * in the final value.
 */
#include "core/numeric/numeric_component.h"

#include "core/numeric/numeric_watcher_component.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Change {
    std::int64_t id;
    int value;
    bool operator==(const Change&) const = default;
};

// The watcher is not created by the test itself, so both sides meet in this shared list instead of
// a member of the fixture.
std::vector<Change>& Seen() {
    return engine::PerRun<std::vector<Change>>();
}

class RecordingWatcher final : public INumericWatcher {
public:
    void Run(std::int64_t id, int value) override { Seen().push_back({id, value}); }
};

class NumericTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        // One class watches two types. `MaxHp` is left out, so changes to it are not recorded.
        module.Add<RecordingWatcher>(NumericWatcherAttribute(NumericType::Hp),
                                     NumericWatcherAttribute(NumericType::Speed));
    }

    void SetUp() override {
        CoreTest::SetUp();
        // Watchers are told through this component; without it values are still stored, but nobody
        // hears of them.
        Game::Scene().AddComponent<NumericWatcherComponent>();
        // The id 77 is what the watcher receives, which ties a change to its entity.
        hen = ComponentFactory::CreateWithId<Entity>(77, FromPool::No);
        numbers = hen->AddComponent<NumericComponent>();
    }

    std::shared_ptr<Entity> hen;
    Ref<NumericComponent> numbers;
};

TEST_F(NumericTest, ContributionRecomputesItsFinalValueAndTellsTheWatchers) {
    numbers->Set(NumericType::HpBase, 50);
    // 10011 is the key of `HpBase`: the contribution stays readable on its own, unscaled, next to
    // the final value.
    EXPECT_EQ(numbers->GetByKey(10011), 50);
    EXPECT_EQ(numbers->GetAsInt(NumericType::Hp), 500000);
    EXPECT_FLOAT_EQ(numbers->GetAsFloat(NumericType::Hp), 50);
    EXPECT_THAT(Seen(), ElementsAre(Change{77, 500000}));

    // The same value again, or a final value set directly, raises nothing.
    numbers->Set(NumericType::HpBase, 50);
    // Setting the final value overwrites it without recomputing from the base of 50.
    numbers->Set(NumericType::Hp, 3);
    EXPECT_EQ((*numbers)[NumericType::Hp], 3);
    EXPECT_THAT(Seen(), ElementsAre(Change{77, 500000}));
}

TEST_F(NumericTest, AllFiveContributionsCombineInOrder) {
    // ((100 + 50%) * (20 + 10) / 100 + 5) * (100 + 10%) / 100 = 55, in ten-thousandths.
    numbers->Set(NumericType::SpeedBase, 20);
    numbers->Set(NumericType::SpeedAdd, 10);
    numbers->Set(NumericType::SpeedPct, 50.0F);
    numbers->Set(NumericType::SpeedFinalAdd, 5);
    numbers->Set(NumericType::SpeedFinalPct, 10.0F);
    // The percentage was set as a float, so 50 is stored as 500000.
    EXPECT_EQ(numbers->GetByKey(10003), 500000);
    EXPECT_EQ(numbers->GetAsInt(NumericType::Speed), 550000);
    // Every step moved the final value, so each was reported: 20, 30, 45, 50 and then 55, all
    // times 10000.
    EXPECT_EQ(Seen().size(), 5);
    EXPECT_EQ(Seen().back(), (Change{77, 550000}));
}

TEST_F(NumericTest, FloatsAreTruncatedAndSaturated) {
    numbers->Set(NumericType::MaxHpBase, 1.23459F);
    // 1.23459 times 10000 is 12345.9, and the fraction is cut off. The negative case below is cut
    // towards zero as well, to -9999 and not -10000.
    EXPECT_EQ(numbers->GetByKey(10021), 12345);
    numbers->Set(NumericType::MaxHpBase, -0.99999F);
    EXPECT_EQ(numbers->GetByKey(10021), -9999);
    numbers->Set(NumericType::MaxHpBase, 1e30F);
    EXPECT_EQ(numbers->GetByKey(10021), std::numeric_limits<int>::max());
    // The final value would be ten thousand times the base, so it too stops at the largest int
    // instead of wrapping round.
    EXPECT_EQ(numbers->GetAsInt(NumericType::MaxHp), std::numeric_limits<int>::max());
    // A key that was never set reads as zero.
    EXPECT_EQ(numbers->GetByKey(4242), 0);
}

TEST_F(NumericTest, WithoutAWatcherComponentChangesAreStillStored) {
    Game::Scene().RemoveComponent<NumericWatcherComponent>();
    numbers->Set(NumericType::HpBase, 1);
    EXPECT_EQ(numbers->GetAsInt(NumericType::Hp), 10000);
    EXPECT_THAT(Seen(), IsEmpty());
}

}  // namespace
}  // namespace OrvModel
