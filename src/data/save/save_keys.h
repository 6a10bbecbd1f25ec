/*
 * Names the text keys under which the saved game lies in the preference store. Reader and writer
 * of a value share one constant, so they can't drift apart in spelling. A changed letter would
 * make the next read miss the stored value and fall back to its default.
 */
#pragma once

/// The keys of the saved game. Stored games rely on every letter, misspelt or not.
namespace OrvModel::SaveKey {

inline constexpr char kCoins[] = "kov_zhaJi_glob";
inline constexpr char kPiggyBank[] = "kov_zhaJi_CQGMongy";
inline constexpr char kShopOpened[] = "kov_zhaJi_fristShop";
inline constexpr char kBuildingsOpened[] = "kov_zhaJi_fristZhuangShi";
inline constexpr char kTalkOrders[] = "kov_zhaJi_danShu";
inline constexpr char kRichCustomerOrders[] = "kov_zhaJi_tuHao";
inline constexpr char kWorkerOrders[] = "kov_zhaJi_puGongDans";
inline constexpr char kSignInFlags[] = "kov_zhaJi_qdStr";
inline constexpr char kSignInDay[] = "kov_zhaJi_qds";
inline constexpr char kBoxes[] = "kov_zhaJi_ShopBuyWeiStr";
inline constexpr char kRefreshes[] = "kov_zhaJi_updateShops";
// One letter apart from the key above, and it receives the same number, so the two are easily
// swapped by mistake.
inline constexpr char kRefreshesCopy[] = "kov_zhaJi_updataShops";
inline constexpr char kDaysPlayed[] = "kov_zhaJi_IsFristLogin";
inline constexpr char kStartedBefore[] = "kov_zhaJi_IsIsAgoLogin";
inline constexpr char kLastStart[] = "kov_zhaJi_time";
// Lacks the `kov_` that the other keys begin with.
inline constexpr char kTutorial[] = "zhaJi_xsyd";
inline constexpr char kTasks[] = "kov_zhaJi_taskStr";
inline constexpr char kRecipes[] = "kov_zhaJi_menuStr";
inline constexpr char kBuildings[] = "kov_zhaJi_ChickenBuildStr";
inline constexpr char kWorkers[] = "kov_zhaJi_PuGongStr";
inline constexpr char kField[] = "kov_zhaJi_fhcStr";
inline constexpr char kWarehouse[] = "kov_zhaJi_cangKuStr";
inline constexpr char kSwitches[] = "kov_zhaJi_set";

}  // namespace OrvModel::SaveKey
