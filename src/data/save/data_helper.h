#pragma once

#include <string>

namespace OrvModel::DataHelper {

/// `IsFristLogin` until the game has been started once.
inline constexpr int kNeverStarted = -1;
/// `IsAgoLogin` once it has.
inline constexpr int kStartedBefore = 2;

/// The saved game's numbers, and the texts of its lists, as they stand in memory. They begin as a
/// new game's and last for one run. Change a field, then call its setter in `UnitFactory`.
struct Fields {
    Fields();

    int UserId = 0;
    int Glob = 1000;   ///< The player's coins.
    int CQGMongy = 0;  ///< Coins in the piggy bank ("cun qian guan").
    int IsTuHaoSaiQian = -1;
    int GuanKaLevel = 1;
    int IsFristLogin = kNeverStarted;  ///< Then the number of days on which the game was started.
    int IsFristShop = 0;               ///< 1 once the blind-box shop has been opened.
    int TuHaoDans = 0;                 ///< Orders ("dan") counted for the rich customer ("tu hao").
    int PuGongDans = 0;
    int TalkTaskDans = 0;      ///< Orders counted for the tutorial's later talks.
    int IsFristZhuangShi = 0;  ///< 1 once the buildings ("decoration") panel has been opened.
    int IsAgoLogin = 0;
    std::string Time;     ///< The date of the last start, such as "2024_3_9".
    int UpdateShops = 0;  ///< Blind-box refreshes used today.
    std::string ShopBuyWeiStr = "1_0|2_0|3_0|4_0|5_0|6_0";
    std::string ChickenBuildStr = "1_1|2_1|3_1|4_1|5_1";
    std::string PuGongStr = "1_0|2_1|3_1|4_0|5_0";
    std::string YGCangKuStr;
    std::string FuHuaChiStr;
    int IsOpenSound = 1;
    int IsZhenDong = 1;                   ///< "Vibration".
    std::string QDJLStr = "1_0|2_0|3_0";  ///< The sign-in ("qian dao") rewards claimed.
    std::string QDBJ = "0";               ///< The day of the month of the last claim.
    std::string MenuStr;
    std::string MainTaskStr;
};

Fields& State();

}  // namespace OrvModel::DataHelper
