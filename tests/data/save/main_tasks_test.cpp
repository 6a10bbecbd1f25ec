/*
 * Checks how the chain of main tasks, stored as records of id, progress and state, moves through
 * loads, claims and purchases. A case stores a chain, loads the game at one task, calls setters
 * and compares the task map, the stored text and `shownTasks`. LoadAt empties that list last, so
 * that a case sees what was shown after the load and not during it.
 */
#include "data/data_fixture.h"

namespace OrvModel::UnitFactory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum TaskState;

constexpr char kKey[] = "kov_zhaJi_taskStr";

class MainTasks : public DataFixture {
protected:
    /// Loads the game with `current` as its current task.
    void LoadAt(int current) {
        // Three runs make the text: claimed tasks with state 2, the current one with 1, later ones
        // with 0. Each record is led by a bar, so the first character is dropped, also at task 1,
        // where the first run is empty.
        const std::string chain = Records(1, current - 1, "_1_2") + Records(current, current, "_0_1") +
                                  Records(current + 1, kMainTaskCount, "_0_0");
        Store(kKey, chain.substr(1));
        LoadGame();
        shownTasks.clear();
    }

    /// A shop in which no two measures of the same collection agree.
    void StoreGrownShop() {
        Store("kov_zhaJi_menuStr", "1_1|2_1|3_0|4_1");
        Store("kov_zhaJi_ChickenBuildStr", "1_7|2_9|3_2|4_5|5_6");
        Store("kov_zhaJi_PuGongStr", "1_0|2_10|3_9|4_1|5_10");
        Store("kov_zhaJi_cangKuStr", "1_1_1|2_3_2|3_1_0|4_2_0|5_2_0|6_0_0");
    }

    static int Progress(int id) { return State().MainTaskDic.at(id).progress; }

    const std::map<int, int> grownShopMeasures{{5, 1},  {6, 3},  {7, 3},  {8, 7},  {9, 4},  {10, 3}, {11, 9},
                                               {12, 5}, {13, 4}, {14, 2}, {15, 6}, {16, 2}, {17, 2}};
};

TEST_F(MainTasks, OnlyARepeatOfTheLastChangeIsIgnored) {
    LoadAt(2);
    SetMainTaskInfo(2, 4, Current);
    SetMainTaskInfo(2, 4, Current);
    EXPECT_THAT(shownTasks, ElementsAre(2));
    // Record 2 already holds 4 and Current, so the call after this one counts as a change only
    // because another task was set in between.
    SetMainTaskInfo(3, 0, Locked);
    SetMainTaskInfo(2, 4, Current);
    EXPECT_THAT(shownTasks, ElementsAre(2, 2, 2));
}

TEST_F(MainTasks, AClaimStartsTheNextTaskFromItsStoredProgress) {
    StoreGrownShop();
    LoadAt(1);
    // The chain stored 0; loading replaced it with the 5 measured from the shop.
    EXPECT_EQ(Progress(1), 5);
    SetMainTaskInfo(1, 1, Claimed);
    EXPECT_THAT(Stored(kKey), StartsWith("1_1_2|2_0_1|3_0_0|"));
    EXPECT_THAT(shownTasks, ElementsAre(2));

    EXPECT_TRUE(AdvanceMainTask(TaskId::HatchChicks));
    EXPECT_FALSE(AdvanceMainTask(TaskId::FryOrders));
    Restart();
    LoadGame();
    EXPECT_EQ(State().CurMainTaskId, 2);
    EXPECT_EQ(Progress(2), 1);
    EXPECT_EQ(Progress(3), 0);
}

TEST_F(MainTasks, AClaimStartsALaterTaskFromWhatIsOwned) {
    StoreGrownShop();
    LoadAt(4);
    for (const auto& [id, measure] : grownShopMeasures) {
        shownTasks.clear();
        // The map runs in rising id, so each claim opens the task that the next round claims.
        SetMainTaskInfo(id - 1, 1, Claimed);
        EXPECT_EQ(State().MainTaskDic.at(id), (TaskProgress{measure, Current})) << id;
        EXPECT_THAT(shownTasks, ElementsAre(id, id));
    }
}

TEST_F(MainTasks, TheGettersMeasureTheCurrentTaskAlone) {
    StoreGrownShop();
    for (const auto& [id, measure] : grownShopMeasures) {
        LoadAt(id);
        EXPECT_EQ(Progress(id), measure) << id;
        // With task 5 current, task 6 stays at 0 although this shop would give it 3.
        EXPECT_EQ(Progress(id + 1), 0) << id;
    }
}

TEST_F(MainTasks, TheSettersFeedTheCurrentTask) {
    LoadAt(TaskId::HireFrontDesk);
    SetPuGong(1, 1);
    EXPECT_THAT(shownTasks, IsEmpty());
    SetPuGong(4, 1);
    EXPECT_EQ(Progress(TaskId::HireFrontDesk), 1);

    LoadAt(TaskId::UnlockRecipes);
    SetMenInfo(9);
    // Recipe 1 is open in a new game, so opening recipe 9 makes two.
    EXPECT_EQ(Progress(TaskId::UnlockRecipes), 2);

    LoadAt(TaskId::RaiseField);
    SetChickenBuildEvent(BuildingId::Field);
    EXPECT_EQ(Progress(TaskId::RaiseField), 2);
}

TEST_F(MainTasks, AGradeBHenCountsWhenPlacedAndStaysCountedWhenBought) {
    constexpr int kGradeBHen = 3;
    LoadAt(TaskId::GetGradeBHen);
    BuyCangKuInfo(kGradeBHen);
    EXPECT_EQ(Progress(TaskId::GetGradeBHen), 0);
    SetCangKuInfo(1, kGradeBHen, 1);
    GetCangKuInfo();
    EXPECT_EQ(Progress(TaskId::GetGradeBHen), 1);

    // Empties the record of the placed hen, so that the 1 below comes from AdvanceMainTask. The
    // purchase after it must neither add to that 1 nor measure it back to 0.
    SetCangKuInfo(1, 0, 0);
    LoadAt(TaskId::GetGradeBHen);
    AdvanceMainTask(TaskId::GetGradeBHen);
    BuyCangKuInfo(kGradeBHen);
    EXPECT_EQ(Progress(TaskId::GetGradeBHen), 1);
}

TEST_F(MainTasks, TheLastClaimIsStoredAndReopensNothing) {
    LoadAt(kMainTaskCount);
    SetMainTaskInfo(kMainTaskCount, 7, Claimed);
    const std::string finished = Stored(kKey);
    EXPECT_THAT(finished, testing::EndsWith("|39_1_2|40_7_2"));
    Restart();
    LoadGame();
    // With every record claimed none is current, so the id is 1 as at the start, yet record 1
    // stays claimed.
    EXPECT_EQ(State().CurMainTaskId, 1);
    EXPECT_EQ(Stored(kKey), finished);
}

TEST_F(MainTasks, AMissingTaskFailsBeforeAnythingChanges) {
    Store(kKey, "1_1_2|2_0_1");
    LoadGame();
    EXPECT_THROW(SetMainTaskInfo(9, 1, Current), std::out_of_range);
    // Claiming task 2 needs record 3, which this chain lacks, so the lookup has to fail before
    // task 2 is changed or stored.
    EXPECT_THROW(SetMainTaskInfo(2, 1, Claimed), std::out_of_range);
    EXPECT_EQ(State().MainTaskDic.at(2), (TaskProgress{0, Current}));
    EXPECT_EQ(Stored(kKey), "1_1_2|2_0_1");
}

}  // namespace
}  // namespace OrvModel::UnitFactory
