/*
 * Checks how the saved values travel between memory, the stored text and the next run. Setters
 * write the fields of the state under their keys, Restart puts the state back to its defaults, and
 * the getters, which LoadGame calls together, read the text again. A value that cannot be read
 * throws with its key in the message and stops writing until the next Restart. Other cases cover
 * dates, sign-ins, shop boxes and number formats.
 */
#include <locale>

#include "data/data_fixture.h"
#include "data/packed_text.h"
#include "data/save/prefs_helper.h"

namespace OrvModel::UnitFactory {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using SavedValues = DataFixture;

TEST_F(SavedValues, ANewGameStartsFromTheDefaults) {
    LoadGame();
    const DataHelper::Fields& data = DataHelper::State();
    EXPECT_EQ(data.Glob, 1000);
    EXPECT_EQ(data.IsFristLogin, -1);
    EXPECT_EQ(data.QDBJ, "0");
    EXPECT_TRUE(IsTutorialRunning());
    // The expected texts also fix the length of each list: 15 recipes with the first open, 40
    // tasks with the first current, 50 warehouse records, and 151 field records, since those count
    // from 0.
    EXPECT_EQ(data.MenuStr, "1_1" + Records(2, 15, "_0"));
    EXPECT_EQ(data.MainTaskStr, "1_0_1" + Records(2, 40, "_0_0"));
    EXPECT_EQ(data.YGCangKuStr, "1_0_0" + Records(2, 50, "_0_0"));
    EXPECT_EQ(data.FuHuaChiStr, "0_0_0" + Records(1, 150, "_0_0"));
}

TEST_F(SavedValues, EachNumberHasItsOwnKeyAndSurvivesARestart) {
    using Data = DataHelper::Fields;
    const struct {
        const char* key;
        int Data::*field;
        void (*set)();
    } numbers[] = {
        {"kov_zhaJi_glob", &Data::Glob, SetGlob},
        {"kov_zhaJi_CQGMongy", &Data::CQGMongy, SetCQGMongy},
        {"kov_zhaJi_fristShop", &Data::IsFristShop, SetFristShop},
        {"kov_zhaJi_fristZhuangShi", &Data::IsFristZhuangShi, SetFristZhuangShi},
        {"kov_zhaJi_danShu", &Data::TalkTaskDans, SetTalkTaskDans},
        {"kov_zhaJi_tuHao", &Data::TuHaoDans, SetTuHaoDans},
        {"kov_zhaJi_puGongDans", &Data::PuGongDans, SetPuGongDans},
        {"kov_zhaJi_IsFristLogin", &Data::IsFristLogin, SetDayInfo},
        {"kov_zhaJi_IsIsAgoLogin", &Data::IsAgoLogin, SetIsAgoLogin},
        {"kov_zhaJi_updateShops", &Data::UpdateShops, SetUpdateShops},
    };
    // Steps of 1001 give ten different numbers, from -2499 to 6510, none of them the 1000 or -1 of
    // a new game. A setter that wrote under a neighbour's key or stored a default would therefore
    // show. Some are values that SaveCheck refuses, such as a negative CQGMongy, but the getters
    // take them.
    int value = -3500;
    for (const auto& [key, field, set] : numbers) {
        value += 1001;
        DataHelper::State().*field = value;
        set();
        EXPECT_EQ(Stored(key), std::to_string(value)) << key;
    }
    // The two keys differ by one letter and are separate entries, so neither spelling may be
    // changed without losing what players have stored.
    UpdateCurNumber();
    EXPECT_EQ(Stored("kov_zhaJi_updataShops"), Stored("kov_zhaJi_updateShops"));
    SetTutorialDone();
    EXPECT_EQ(Stored("zhaJi_xsyd"), "2");

    // A copy, because Restart resets the state itself.
    const Data before = DataHelper::State();
    Restart();
    // Shows that memory was really reset, so the values compared below can only come from the
    // save.
    EXPECT_EQ(DataHelper::State().Glob, 1000);
    LoadGame();
    for (const auto& [key, field, set] : numbers)
        EXPECT_EQ(DataHelper::State().*field, before.*field) << key;
    EXPECT_FALSE(IsTutorialRunning());
}

TEST_F(SavedValues, TheSwitchesAreReadBack) {
    DataHelper::State().IsOpenSound = 0;
    SetSetData();
    EXPECT_EQ(Stored("kov_zhaJi_set"), "0|1");
    Restart();
    GetSetData();
    EXPECT_EQ(DataHelper::State().IsOpenSound, 0);
    // The second switch was never changed, so it shows that the two are not swapped on reading.
    EXPECT_EQ(DataHelper::State().IsZhenDong, 1);
}

TEST_F(SavedValues, OnlyALaterDateIsANewDay) {
    clock->SetToNoon({2024, 3, 9});
    SetTimeToToday();
    SetDayInfo();
    EXPECT_EQ(Stored("kov_zhaJi_time"), "2024_3_9");
    // Dates must be compared as numbers, year first. As text, 2024_3_10 would sort before 2024_3_9
    // and pass for an earlier day; by day or month alone, 2023_12_31 would look later than today.
    // A stored date in the future is not a new day.
    const std::pair<const char*, bool> cases[] = {{"2024_3_9", false},  {"2024_3_8", true},
                                                  {"2024_2_28", true},  {"2023_12_31", true},
                                                  {"2024_3_10", false}, {"2025_1_1", false}};
    for (const auto& [lastStart, isNew] : cases) {
        Store("kov_zhaJi_time", lastStart);
        GetTime();
        EXPECT_EQ(IsNewDay(), isNew) << lastStart;
    }
}

TEST_F(SavedValues, ASignInStoresItsFlagAndTheDayOfTheMonth) {
    clock->SetToNoon({2024, 3, 7});
    GetQianDaoInfo();
    SetQianDaoInfo(2, "1");
    EXPECT_EQ(Stored("kov_zhaJi_qdStr"), "1_0|2_1|3_0");
    EXPECT_EQ(Stored("kov_zhaJi_qds"), "7");
    Restart();
    GetQianDaoInfo();
    EXPECT_EQ(State().QianDaoDic.at(2), "1");
    EXPECT_EQ(DataHelper::State().QDBJ, "7");
}

TEST_F(SavedValues, TheDayOfTheLastClaimIsReadAsTheNumberItIs) {
    clock->SetToNoon({2024, 3, 7});
    // The comparison is by value: a space or a leading zero does not matter, and 17 does not match
    // although it ends in 7.
    const std::pair<const char*, bool> cases[] = {
        {"7", true}, {" 7", true}, {"07", true}, {"0", false}, {"17", false}};
    for (const auto& [stored, claimed] : cases) {
        Store("kov_zhaJi_qds", stored);
        GetQianDaoInfo();
        EXPECT_EQ(IsClaimedToday(), claimed) << stored;
    }
}

TEST_F(SavedValues, TheMapOfBoxesFollowsOnlyAtTheGetter) {
    GetBuyShopItemEvent();
    for (const int box : {1, 3, 6})
        BuyShopItemEvent(box);
    EXPECT_EQ(Stored("kov_zhaJi_ShopBuyWeiStr"), "1_1|2_0|3_1|4_0|5_0|6_1");
    // Three purchases in a row add up in the stored text while the map still holds what the last
    // getter read. A caller that needs the new state has to call GetBuyShopItemEvent first.
    EXPECT_EQ(State().ShopBuyWeiStrDic.at(3), 0);
    GetBuyShopItemEvent();
    ReBuyShopItemEvent();
    // The reset works the same way: the text is back to zeros, the map keeps its 1 until it is
    // read again.
    EXPECT_EQ(State().ShopBuyWeiStrDic.at(3), 1);
    EXPECT_EQ(Stored("kov_zhaJi_ShopBuyWeiStr"), "1_0|2_0|3_0|4_0|5_0|6_0");
}

TEST_F(SavedValues, GetMateNeedsThreeNumbers) {
    Store("kov_zhaJi", "4|5");
    GetMate();
    // Two numbers are too few, and the text is passed over without an exception, leaving the level
    // at 1.
    EXPECT_EQ(State().CurLv, 1);
    Store("kov_zhaJi", "4|5|6");
    GetMate();
    EXPECT_EQ(std::tuple(State().CurLv, State().Glob, State().ZuanShi), std::tuple(4, 5, 6));
}

TEST_F(SavedValues, ADamagedValueIsNamedAndNothingIsOverwrittenInThatRun) {
    const struct {
        std::string key, damaged, sound;
    } cases[] = {
        {"kov_zhaJi_CQGMongy", "12x", "12"},
        {"zhaJi_xsyd", "", "2"},
        {"kov_zhaJi_set", "1", "1|1"},
        {"kov_zhaJi_time", "2024_3", "2024_3_9"},
        {"kov_zhaJi_qdStr", "1_0|2", "1_0|2_0"},
        {"kov_zhaJi_menuStr", "1_1|1_0", "1_1"},
        {"kov_zhaJi_cangKuStr", "1_0_0|2_x_0", "1_0_0"},
    };
    // A valid date for the cases about other keys, so that IsNewDay has nothing of its own to
    // complain about.
    Store("kov_zhaJi_time", "2024_3_9");
    for (const auto& [key, damaged, sound] : cases) {
        Store("kov_zhaJi_glob", "777");
        Store(key, damaged);
        EXPECT_THAT(
            [] {
                LoadGame();
                IsNewDay();
            },
            ThrowsMessage<std::runtime_error>(HasSubstr('"' + key + '"')));
        // After the exception SetGlob leaves the 777 on the disk, and GetGlob does not fetch it
        // into memory either, so the 5 stays for the rest of the run.
        DataHelper::State().Glob = 5;
        SetGlob();
        GetGlob();
        EXPECT_EQ(DataHelper::State().Glob, 5);
        EXPECT_EQ(Stored("kov_zhaJi_glob"), "777") << key;
        EXPECT_EQ(Stored(key), damaged);

        Store(key, sound);
        Restart();
        // Without LoadGame the state holds the default, so finding 1000 in place of 777 proves
        // that writing works again after the restart.
        SetGlob();
        EXPECT_EQ(Stored("kov_zhaJi_glob"), "1000") << key;
    }
}

TEST_F(SavedValues, AFailedGetterKeepsItsNumberAndTheRecordsReadSoFar) {
    // Too large for a 32-bit int; the field is assigned only after the number has been read, so it
    // keeps its 1000.
    Store("kov_zhaJi_glob", "99999999999");
    EXPECT_ANY_THROW(GetGlob());
    EXPECT_EQ(DataHelper::State().Glob, 1000);
    // The third record has no value. Records 1 and 2 are in the map by then, and the fourth is not
    // reached.
    Store("kov_zhaJi_menuStr", "1_1|2_0|3|4_0");
    EXPECT_ANY_THROW(GetMenuInfo());
    EXPECT_EQ(State().MenuDic.size(), 2u);
}

/// Groups thousands with "." and writes "," before the fraction, as many players' devices do.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit: groups of three, so a stream in this locale
    // would write 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(SavedValues, NumbersAreTheSameInEveryLocale) {
    const std::vector<Spell> spells = Rows<Spell>();
    // The locale object owns the facet and deletes it, so there is no delete here. The call
    // returns the previous global locale, which is put back before the results are compared.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    DataHelper::State().Glob = 1'234'567;
    SetGlob();
    // Parses the tables a second time under the changed locale, to be compared with the rows read
    // before it.
    Tables().Load();
    const std::vector<Spell> reloaded = Rows<Spell>();
    const float fraction = PackedText::ParseFloat("0.25");
    std::locale::global(before);

    EXPECT_EQ(Stored("kov_zhaJi_glob"), "1234567");
    EXPECT_EQ(fraction, 0.25F);
    ASSERT_EQ(reloaded.size(), spells.size());
    for (std::size_t i = 0; i < spells.size(); ++i) {
        EXPECT_EQ(reloaded[i].Probability, spells[i].Probability) << spells[i].Id;
        EXPECT_EQ(reloaded[i].Value, spells[i].Value) << spells[i].Id;
    }
}

TEST_F(SavedValues, PrefsHelperKeepsTypedValuesUnderTheGamesName) {
    PrefsHelper::SaveDataByInt(3, "count");
    PrefsHelper::SaveDataByFloat(0.5f, "volume");
    PrefsHelper::SaveDataByString("hen", "name");
    EXPECT_EQ(PrefsHelper::GetDataByInt("count", 0), 3);
    EXPECT_EQ(PrefsHelper::GetDataByFloat("volume", 0), 0.5f);
    EXPECT_EQ(PrefsHelper::GetDataByString("name", ""), "hen");
    EXPECT_EQ(PrefsHelper::GetDataByInt("absent", 9), 9);
    // Names get the prefix Dravel in the store, so a name passed to PrefsHelper must not carry it
    // already.
    EXPECT_EQ(Stored("Dravelname"), "hen");
}

}  // namespace
}  // namespace OrvModel::UnitFactory
