// The limits that the game's rules put on the shipped tables, and the references between them.

#include <algorithm>
#include <map>
#include <set>

#include "data/config/constants.h"
#include "data/data_fixture.h"
#include "data/packed_text.h"

namespace OrvModel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsSubsetOf;
using testing::Le;
using testing::StartsWith;

using Content = DataFixture;

// A hen whose egg gives this chick must have a spell, which HensCoverTheGradesAndTheSpells checks.
constexpr int kSubstituteChick = 7;

/// Expects the ids `first` to `last` in the table of T, and no others.
template <class T>
void ExpectIds(int first, int last) {
    // The count rules out extra rows and the loop rules out gaps. For 1001 to 1008 there must be 8
    // rows, and each of those ids must be found.
    EXPECT_EQ(std::ssize(Rows<T>()), last - first + 1) << T::kKind;
    for (int id = first; id <= last; ++id)
        EXPECT_TRUE(GetConfig<T>(id)) << T::kKind << " " << id;
}

// Follows two references: the hen's Material is the id of her egg, and the egg's ChickId is the
// chick. A missing hen or egg throws here, since a Record that is absent fails on use.
int ChickOf(int hen) {
    return GetConfig<Egg>(GetConfig<Chicken>(hen)->Material)->ChickId;
}

/// Such a hen never makes the tutorial's special lay.
bool CastsOnLaying(int hen) {
    const auto record = GetConfig<Chicken>(hen);
    return record->Spell != 0 && record->Target == kSpellOnLaying;
}

TEST_F(Content, EveryTableLoadsWithTheIdsThatTheRulesCompute) {
    // Walks the registered table classes instead of a list kept here, so a newly registered table
    // is tested for rows as well.
    for (const auto& tableClass : Game::EventSystem().GetTypes<ConfigAttribute>()) {
        EXPECT_FALSE(Tables().GetAll(tableClass.CreateInstance()->ConfigType()).empty()) << tableClass.Name;
    }
    // Without this count the loop above would also pass on an empty registry. It has to change
    // with the number of registered tables.
    EXPECT_EQ(Game::EventSystem().GetTypes<ConfigAttribute>().size(), 21u);
    ExpectIds<Chicken>(1, 8);
    ExpectIds<Chick>(1, 8);
    ExpectIds<Egg>(1001, 1008);
    ExpectIds<Menu>(1, kRecipeCount);
    ExpectIds<Staff>(1, 5);
    ExpectIds<Maintask>(1, kMainTaskCount);
    ExpectIds<Merchanttalk>(1, 13);
    // The last id comes from the Constant table here and on the next line, so the two tables have
    // to be changed together.
    ExpectIds<ChickenShop>(1, ConstantInt(ConstantId::BoxCount));
    ExpectIds<ChooseEvent>(1, ConstantInt(ConstantId::ChooseEventCount));
}

TEST_F(Content, ConstantsHaveTheirForms) {
    using enum ConstantId;
    for (const auto id : {BoxRefreshesPerDay, UnlockedDishChance, CustomerChance, TotalCustomers, CardPrize,
                          IdleHintInterval}) {
        // ConstantInt throws on text that is no int, so this checks the form along with the sign.
        EXPECT_GT(ConstantInt(id), 0);
    }
    for (const auto id : {CustomerInterval, HenTapBonus, EggTapBonus, CoopFullHintDelay}) {
        EXPECT_GT(ConstantFloat(id), 0);
    }
    EXPECT_THAT(ConstantText(CounterTemplate), StartsWith("Bundles/"));
    EXPECT_EQ(ConstantInt(BoxCount), 6);
}

TEST_F(Content, ANewPlayersFirstHenCarriesTheTutorial) {
    const std::vector<int> rewards = PackedText::ParseInts(ConstantText(ConstantId::SignInRewards));
    // An ASSERT, because rewards[0] is read below and must exist.
    ASSERT_EQ(rewards.size(), 3u);
    for (const int reward : rewards)
        EXPECT_TRUE(reward >= kCoinItemId || GetConfig<Chicken>(reward));

    // The first reward must not be a hen that casts on laying, and neither may a hen drawn from
    // box 1, as the loop below checks.
    EXPECT_FALSE(CastsOnLaying(rewards[0]));
    // Dish 1 must take exactly one kind of chick, the one that the first hen's egg gives. The
    // amount is left open.
    EXPECT_THAT(ParseAmounts(GetConfig<Menu>(1)->Materials),
                ElementsAre(testing::Field(&IdAmount::id, ChickOf(rewards[0]))));
    for (const auto& [hen, weight] : ParseAmounts(GetConfig<ChickenShop>(1)->Probability)) {
        EXPECT_FALSE(CastsOnLaying(hen)) << hen;
    }
}

TEST_F(Content, BoxesHaveAPriceForEachRefreshAndBetweenThemEveryHen) {
    std::set<int> drawable;
    for (const ChickenShop& box : Rows<ChickenShop>()) {
        const std::vector<int> prices = PackedText::ParseInts(box.Material);
        // One price more than the refreshes: with 3 refreshes a day a box would need 4 prices.
        EXPECT_EQ(std::ssize(prices), ConstantInt(ConstantId::BoxRefreshesPerDay) + 1) << box.Id;
        for (const int price : prices)
            EXPECT_EQ(price == 0, box.Id == 1) << box.Id;
        for (const auto& [hen, weight] : ParseAmounts(box.Probability)) {
            EXPECT_TRUE(GetConfig<Chicken>(hen)) << hen;
            EXPECT_GT(weight, 0);
            drawable.insert(hen);
        }
    }
    // Each id in the set was looked up in the Chicken table above, so equal sizes mean that every
    // hen can be drawn from some box.
    EXPECT_EQ(drawable.size(), Rows<Chicken>().size());
}

TEST_F(Content, HensCoverTheGradesAndTheSpells) {
    // Sets, so hens that share a grade or a spell count once in the coverage checks after the
    // loop.
    std::set<int> grades, spells;
    for (const Chicken& hen : Rows<Chicken>()) {
        SCOPED_TRACE(hen.Id);
        grades.insert(hen.PingZhi);
        spells.insert(hen.Spell);
        EXPECT_GT(hen.Time, 0);
        EXPECT_TRUE(GetConfig<Chick>(ChickOf(hen.Id)));
        // A Spell of 0 stands for none; another value must name a row of the Spell table.
        EXPECT_TRUE(hen.Spell == 0 || GetConfig<Spell>(hen.Spell));
        // Her eggs inherit the spell, and would cast it a second time.
        EXPECT_FALSE(CastsOnLaying(hen.Id) && hen.Spell >= 2 && hen.Spell <= 5);
        EXPECT_FALSE(ChickOf(hen.Id) == kSubstituteChick && hen.Spell == 0);
    }
    // std::set iterates in ascending order, so this also fixes the numeric order of the grades as
    // C, B, A.
    EXPECT_THAT(grades, ElementsAre(HenGrade::C, HenGrade::B, HenGrade::A));
    // Only these spells must occur, and hens may have others too. The outer parentheses keep the
    // macro from splitting its arguments at the commas in the braces.
    EXPECT_THAT((std::set{2, 3, 4, 5, 8}), IsSubsetOf(spells));
    // For spell 3 the Special column holds the id of an egg.
    EXPECT_TRUE(GetConfig<Egg>(GetConfig<Spell>(3)->Special));
    // The egg eater rolls 0 to 9 against this in percent, so 9 would be a certainty.
    EXPECT_LT(GetConfig<Spell>(4)->Probability * 100, 9);
}

TEST_F(Content, RecipesAskForTheHensOfTheirChicks) {
    for (const Menu& dish : Rows<Menu>()) {
        SCOPED_TRACE(dish.Id);
        std::set<int> chicks;
        for (const auto& [chick, count] : ParseAmounts(dish.Materials)) {
            EXPECT_TRUE(GetConfig<Chick>(chick));
            EXPECT_GT(count, 0);
            // insert reports false for an id that is already there, so a dish that lists the same
            // chick twice fails here.
            EXPECT_TRUE(chicks.insert(chick).second);
        }
        EXPECT_THAT(chicks.size(), AllOf(Ge(1u), Le(4u)));
        if (dish.Limit == "0")
            continue;
        // A price must start with its coin entry, whose id is 100. In "100-700|4-1|2-1" the dish
        // costs 700 coins and asks for hens 4 and 2.
        EXPECT_THAT(dish.Limit, StartsWith("100-"));
        std::set<int> laid;
        for (const int hen : ParseUnlockPrice(dish.Limit).hens)
            laid.insert(ChickOf(hen));
        // Compares both ways: each asked hen must lay for a chick of the dish, and each chick must
        // have such a hen. Two hens with the same chick count as one in the set.
        EXPECT_EQ(laid, chicks);
    }
}

TEST_F(Content, WorkersImproveWithEveryLevel) {
    // The ids of the Staff rows, counting up from 1. The order matters, because the comparison
    // with kFrontDesk below splits the workers into two groups.
    enum { kUrger = 1, kCatcher, kFryer, kFrontDesk, kHawker };
    for (const Staff& worker : Rows<Staff>()) {
        // Each worker owns a block of Spell rows that starts at 1000 times the id. Worker 3 at
        // level 4 uses row 3004, and row 3003 is the level before.
        EXPECT_EQ(worker.Spell, 1000 * worker.Id);
        EXPECT_THAT(worker.Icon, StartsWith("Bundles/"));
        EXPECT_THAT(worker.Mode, StartsWith("Bundles/"));
        for (int level = 1; level <= kTopWorkerLevel; ++level) {
            SCOPED_TRACE(worker.Spell + level);
            const auto before = GetConfig<Spell>(worker.Spell + level - 1);
            const float value = GetConfig<Spell>(worker.Spell + level)->Value;
            // The price stands on the row that is left, not on the one that is reached. The price
            // of the top level is therefore not looked at.
            EXPECT_GT(before->Price, 0);
            // For ids 4 and 5 a higher value is better, for 1 to 3 a lower one. Equal neighbours
            // pass.
            EXPECT_TRUE(worker.Id >= kFrontDesk ? value >= before->Value : value <= before->Value);
            // The urger's value is a fraction strictly between 0 and 1. Those of the other workers
            // are whole numbers that are not negative.
            if (worker.Id == kUrger) {
                EXPECT_TRUE(value > 0 && value < 1);
            } else {
                EXPECT_TRUE(value >= 0 && value == std::floor(value));
            }
        }
    }
    // Level 1 must lie strictly above the constant, and as the loop has shown that the hawker's
    // values do not fall, the later levels do too.
    EXPECT_GT(GetConfig<Spell>(GetConfig<Staff>(kHawker)->Spell + 1)->Value,
              ConstantFloat(ConstantId::CustomerChance));
}

TEST_F(Content, BuildingLevelsFitTheShop) {
    using UnitFactory::LevelsOfBuilding;
    // The fixture's start only loads the tables, so the levels of the buildings are prepared here
    // before LevelsOfBuilding is asked for them.
    UnitFactory::InitBuildDicFunction();
    for (int building = BuildingId::HenHouse; building <= BuildingId::Street; ++building) {
        const BuildingLevels& levels = LevelsOfBuilding(building);
        EXPECT_EQ(levels.begin()->first, 1);
        // Together with the first key being 1, this excludes gaps. Keys 1, 2 and 4 would have a
        // last key of 4 but a size of 3.
        EXPECT_EQ(levels.rbegin()->first, std::ssize(levels));
        EXPECT_THAT(BuildingLook(building)->ChangLiang, StartsWith("Bundles/"));
    }
    EXPECT_EQ(LevelsOfBuilding(BuildingId::HenHouse).size(), 8u);
    for (const auto& [level, row] : LevelsOfBuilding(BuildingId::HenHouse))
        EXPECT_EQ(row.effect, level);
    for (const auto& [level, row] : LevelsOfBuilding(BuildingId::Field))
        EXPECT_THAT(row.effect, AllOf(Ge(11), Le(140)));
    for (const auto& [level, row] : LevelsOfBuilding(BuildingId::Street))
        EXPECT_THAT(row.effect, AllOf(Ge(1), Le(6)));
}

TEST_F(Content, EveryLevelHasItsDecorationsAndThePiggyBankStays) {
    // The Decorate ids run in blocks of 20 for each building from the kitchen on. Level 6 of the
    // third building is row 2 * 20 + 6 = 46; a building with more than 20 levels would run into
    // the next block.
    constexpr int kRowsPerBuilding = 20;
    UnitFactory::InitBuildDicFunction();
    for (int building = BuildingId::Kitchen; building <= BuildingId::Street; ++building) {
        // Replays the raising of one building: maps the id of each decoration row that is still in
        // place to the names of its pieces.
        std::map<int, std::vector<std::string>> standing;
        for (const auto& [level, values] : UnitFactory::LevelsOfBuilding(building)) {
            const auto row = GetConfig<Decorate>((building - BuildingId::Kitchen) * kRowsPerBuilding + level);
            SCOPED_TRACE(row->Id);
            // A TiHuang of 0 replaces nothing. Another value must name a row that is still
            // standing, so no row can be replaced twice.
            EXPECT_TRUE(row->TiHuang == 0 || standing.erase(row->TiHuang) == 1);
            standing[row->Id] = PackedText::Split(row->PeiJianMode);
            // Each piece needs a position of its own, so the two columns must have the same number
            // of entries.
            EXPECT_EQ(standing[row->Id].size(), ParsePositions(row->Pos).size());

            std::ptrdiff_t piggyBanks = 0;
            for (const auto& [id, pieces] : standing)
                piggyBanks += std::ranges::count(pieces, "cunqianguan");
            // Counted after each level and not just at the end, so a level that replaces the piggy
            // bank's row must bring a new one.
            EXPECT_EQ(piggyBanks, building == BuildingId::Counter ? 1 : 0);
        }
    }
}

TEST_F(Content, EveryOfferedTaskCanBeFinished) {
    using namespace TaskId;
    UnitFactory::InitBuildDicFunction();
    const auto levels = [](int building) { return std::ssize(UnitFactory::LevelsOfBuilding(building)); };
    const auto workers = std::ssize(Rows<Staff>());
    const auto nests = levels(BuildingId::HenHouse);
    constexpr int kEndless = std::numeric_limits<int>::max();
    // Maps each offered task to the highest number that a player can reach, taken from the tables
    // where they set the limit. Hatching and frying can go on without end.
    const std::map<int, std::ptrdiff_t> most{
        {OwnHen, 1},
        {HatchChicks, kEndless},
        {FryOrders, kEndless},
        {GetGradeBHen, 1},
        {HireFrontDesk, 1},
        {UnlockRecipes, kRecipeCount},
        {CollectHenKinds, std::ssize(Rows<Chicken>())},
        {RaiseHenHouse, nests},
        {HireWorkers, workers},
        {UnlockMoreRecipes, kRecipeCount},
        {RaiseField, levels(BuildingId::Field)},
        {RaiseCounter, levels(BuildingId::Counter)},
        {HireMoreWorkers, workers},
        {PlaceHens, nests},
        {RaiseStreet, levels(BuildingId::Street)},
        {TrainTopWorkers, workers},
        {PlaceMoreHens, nests},
    };
    // Forces an entry in the map above when another task is offered.
    EXPECT_EQ(ConstantInt(ConstantId::LastMainTask), std::ssize(most));
    for (const auto& [id, reachable] : most) {
        const auto task = GetConfig<Maintask>(id);
        // A goal above the reachable number could never be met, and a goal below 1 would ask for
        // nothing.
        EXPECT_THAT(task->Num, AllOf(Ge(1), Le(reachable))) << id;
        if (task->Num > 1) {
            EXPECT_THAT(task->Content, testing::HasSubstr(std::to_string(task->Num))) << id;
        }
    }
}

TEST_F(Content, TalksAreWholeAndPayOnTheirLastLine) {
    // The constant packs each script as a range of Talk ids, "first-last", and LT makes a script
    // at least two lines long.
    for (const auto& [first, last] : ParseRanges(ConstantText(ConstantId::TalkScripts))) {
        EXPECT_LT(first, last);
        for (int id = first; id <= last; ++id) {
            // Tests both directions: the last line must pay, and a line before it must not.
            EXPECT_EQ(GetConfig<Talk>(id)->JiangLi > 0, id == last) << id;
            EXPECT_THAT(GetConfig<Talk>(id)->Icon, StartsWith("Bundles/"));
        }
    }
}

TEST_F(Content, TutorialChainsShareNoLineAndEndInTheirActions) {
    // Maps the first line of each chain to the NextId that ends it. A positive NextId leads to
    // another line, while 0 or a negative number stops the walk and must be the one expected here.
    const std::map<int, int> endings{{1, -1},  {5, -2}, {10, 0},  {15, -4}, {19, -5}, {25, -7},
                                     {32, -8}, {42, 0}, {50, -9}, {57, 0},  {69, 0},  {77, 0}};
    std::set<int> shown;
    for (const auto& [first, ending] : endings) {
        int next = first;
        for (; next > 0; next = GetConfig<Xinshou>(next)->NextId) {
            // An ASSERT, because a chain that led back to one of its own lines would otherwise
            // keep this loop running forever.
            ASSERT_TRUE(shown.insert(next).second) << next;
            EXPECT_TRUE(GetConfig<Staff>(GetConfig<Xinshou>(next)->Role)) << next;
        }
        EXPECT_EQ(next, ending) << first;
    }
    // No line was counted twice, so equal sizes mean that every row belongs to one of the chains.
    EXPECT_EQ(shown.size(), Rows<Xinshou>().size());
}

TEST_F(Content, ProseHasAnEnglishLineAndCaptionsHaveEveryLanguage) {
    // MatchesRegex must match the whole text, so this means exactly two lines, neither of them
    // empty, with no newline at the end.
    const auto twoLines = testing::MatchesRegex("[^\n]+\n[^\n]+");
    for (const Xinshou& line : Rows<Xinshou>())
        EXPECT_THAT(line.NeiRong, twoLines);
    for (const Talk& line : Rows<Talk>())
        EXPECT_THAT(line.NeiRong, twoLines);
    for (const Maintask& task : Rows<Maintask>())
        EXPECT_THAT(task.Content, twoLines);
    for (const ChooseEvent& e : Rows<ChooseEvent>()) {
        EXPECT_THAT((std::array{e.Question1, e.OkAnswer, e.ErAnswer, e.OkResult, e.ErResult}),
                    testing::Each(twoLines));
    }
    for (const Merchanttalk& line : Rows<Merchanttalk>())
        EXPECT_THAT(line.Content, twoLines) << line.Id;
    // The floating hints, and what the panels say of each hen, box, dish and worker.
    for (int hint = static_cast<int>(ConstantId::FirstRefusalHint);
         hint <= static_cast<int>(ConstantId::LastIdleHint); ++hint)
        EXPECT_THAT(ConstantText(static_cast<ConstantId>(hint)), twoLines) << hint;
    // An order is refused when the field lacks its chicks, and the hint says so.
    for (int hint = static_cast<int>(ConstantId::FirstRefusalHint);
         hint <= static_cast<int>(ConstantId::LastRefusalHint); ++hint) {
        EXPECT_THAT(ConstantText(static_cast<ConstantId>(hint)),
                    AllOf(testing::HasSubstr("小鸡"), testing::HasSubstr("chicks")))
            << hint;
    }
    for (const Chicken& hen : Rows<Chicken>())
        EXPECT_THAT(hen.Info, twoLines) << hen.Id;
    for (const ChickenShop& box : Rows<ChickenShop>())
        EXPECT_THAT(box.Info, twoLines) << box.Id;
    for (const Menu& recipe : Rows<Menu>())
        EXPECT_THAT(recipe.Info, twoLines) << recipe.Id;
    for (const Staff& worker : Rows<Staff>())
        EXPECT_THAT(worker.Info, twoLines) << worker.Id;
    for (const Language& c : Rows<Language>()) {
        EXPECT_THAT((std::array{c.Zh, c.Zh_TW, c.En, c.De, c.Ko_KR, c.Ja, c.Fr, c.It, c.Es, c.Pt, c.Ru}),
                    testing::Each(testing::Ne("")))
            << c.Id;
        // The font lacks the letters of these four.
        EXPECT_THAT((std::array{c.Tr, c.Pl, c.Ar, c.Iw}), testing::Each(c.En)) << c.Id;
    }
}

}  // namespace
}  // namespace OrvModel
