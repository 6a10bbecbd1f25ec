/*
 * Checks how the setters of the saved game change the maps in State() and the packed text in the
 * store. Most cases seed the store, call LoadGame to read it into the maps, run a few operations
 * and compare both sides. The seeding has to come first, because the getters in LoadGame are what
 * reads it.
 */
#include "data/data_fixture.h"

namespace OrvModel::UnitFactory {
namespace {

using testing::ElementsAre;

using Collections = DataFixture;

constexpr char kField[] = "kov_zhaJi_fhcStr";
constexpr char kWarehouse[] = "kov_zhaJi_cangKuStr";

TEST_F(Collections, UnlockingStoresTheRecipe) {
    LoadGame();
    SetMenInfo(3);
    EXPECT_EQ(Stored("kov_zhaJi_menuStr"), "1_1|2_0|3_1" + Records(4, 15, "_0"));
}

TEST_F(Collections, ABuildingIsSavedBeforeTheShopHearsOfIt) {
    LoadGame();
    SetChickenBuildEvent(BuildingId::Field);
    // Building 2 goes from level 1 to 2, and the text noted during the event already shows it.
    EXPECT_THAT(raisedBuildings, ElementsAre(std::pair(2, "1_1|2_2|3_1|4_1|5_1")));
    EXPECT_EQ(CurrentBuildingLevel(BuildingId::Field), State().zs_fd_dic.at(2));

    EXPECT_THROW(SetChickenBuildEvent(6), std::out_of_range);
    EXPECT_EQ(raisedBuildings.size(), 1u);
    // The refused building 6 must not leave an entry behind in the map.
    EXPECT_EQ(State().MyBuildDic.size(), 5u);
}

TEST_F(Collections, WorkersAreKeptInOrderOfLevel) {
    Store("kov_zhaJi_PuGongStr", "1_0|2_1|3_3|4_0|5_1");
    LoadGame();
    SetPuGong(4, 5);
    // The order is that of the levels as loaded, highest first. Worker 4 was at 0 then, so it
    // stays last even with its new 5.
    EXPECT_EQ(Stored("kov_zhaJi_PuGongStr"), "3_3|2_1|5_1|1_0|4_5");
}

TEST_F(Collections, TheFieldChangesOnlyTheFirstSlotThatFits) {
    Store(kField, "0_5_0|1_5_3|2_0_0|3_5_3|4_0_0");
    LoadGame();
    SetFHChiInfo(1001, 2, true);
    EXPECT_EQ(State().FuHuaChiDic.at(2), (FieldSlot{1001, 2}));
    // Slots 1 and 3 both hold 5_3, and only the first is cleared. The next call finds no 5_4 and
    // changes nothing.
    SetFHChiInfo(5, 3, false);
    SetFHChiInfo(5, 4, false);
    EXPECT_EQ(Stored(kField), "0_5_0|1_0_0|2_1001_2|3_5_3|4_0_0");

    // Three chicks for the two free slots, 1 and 4: the third finds no place and is dropped
    // without an error.
    for (const int chick : {6, 7, 8})
        SetFHChiInfo(chick, 0, true);
    EXPECT_EQ(Stored(kField), "0_5_0|1_6_0|2_1001_2|3_5_3|4_7_0");
}

TEST_F(Collections, BuyingCompactsTheWarehouse) {
    Store(kWarehouse, "1_7_0|2_0_0|3_9_2|4_0_0|5_0_0");
    LoadGame();
    EXPECT_TRUE(BuyCangKuInfo(4));
    // The gaps are closed, so the three hens take slots 1 to 3. Hen 9 moves to the front and
    // brings her 2 along.
    EXPECT_EQ(Stored(kWarehouse), "1_9_2|2_7_0|3_4_0|4_0_0|5_0_0");
    EXPECT_EQ(State().MyCangKuDic.at(1), (WarehouseSlot{9, 2}));
    EXPECT_EQ(GetChiles(), 3);
}

TEST_F(Collections, SellingRenumbersTheSaveAtOnceAndTheMapAtTheGetter) {
    Store(kWarehouse, "1_7_0|2_8_0|3_0_0");
    LoadGame();
    EXPECT_TRUE(SetCangKuInfo(1, 0, 0));
    EXPECT_EQ(Stored(kWarehouse), "1_8_0|2_0_0|3_0_0");
    // The map keeps the old numbering until GetCangKuInfo runs: hen 8 is still at slot 2 here,
    // though the save has her at 1.
    EXPECT_EQ(State().MyCangKuDic.at(2).hen, 8);
    GetCangKuInfo();
    EXPECT_EQ(State().MyCangKuDic.at(1).hen, 8);
}

TEST_F(Collections, AHenIsNeverLost) {
    Store(kWarehouse, "1_7_1|2_8_0");
    LoadGame();
    const auto before = State().MyCangKuDic;
    // Both slots are taken, so the purchase is refused and must change neither the map nor the
    // save.
    EXPECT_FALSE(BuyCangKuInfo(4));
    // Slot 1 already has a 1 in its last place, so slot 2 may not take it too. Giving slot 1 the
    // values it already has succeeds, as the last line shows.
    EXPECT_FALSE(SetCangKuInfo(2, 8, 1));
    EXPECT_THROW(SetCangKuInfo(3, 4, 0), std::out_of_range);
    EXPECT_EQ(State().MyCangKuDic, before);
    EXPECT_EQ(Stored(kWarehouse), "1_7_1|2_8_0");
    EXPECT_TRUE(SetCangKuInfo(1, 7, 1));
}

}  // namespace
}  // namespace OrvModel::UnitFactory
