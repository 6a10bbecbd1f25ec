#pragma once

#include <map>
#include <memory>
#include <vector>

#include "shop/coins/tu_hao_class.h"
#include "shop/counter/gu_ke_mng.h"
#include "shop/farm/staff_mng.h"
#include "shop/workers/pu_gong_class.h"

namespace OrvModel {

/// The pieces that each `Decorate` row has placed.
using DecorationsByRow = std::map<int, std::vector<engine::ObjectHandle>>;

/// All that `GameModeComponent` knows. None of it is saved, and it begins afresh with each life of the
/// component.
struct GameModeFields {
    std::unique_ptr<GuKeMng> m_guKeMng;
    std::unique_ptr<StaffMng> m_staffMng;
    std::map<PuGongType, engine::Handle<PuGongClass>> m_puGongClassDic;
    engine::Handle<TuHaoClass> tuHaoClass;

    // Nodes of the level: in the production area ("sc"), the hatching field ("fu") and the counter area
    // ("zd").
    std::vector<engine::ObjectHandle> sc_jiWoV3List;  ///< The nests.
    std::vector<engine::ObjectHandle> sc_npcPosList;  ///< The workers' spots.
    engine::ObjectHandle m_menuObj;                   ///< The order panel's anchor.
    engine::ObjectHandle fu_yiJianSellJi;             ///< The sell-all button's anchor.
    engine::ObjectHandle main_rigthTopObj;            ///< Where collected coins fly to.
    engine::ObjectHandle m_yuanBaoObj;                ///< The parent of the coins ("yuan bao").
    engine::ObjectHandle tuHaoPath;
    std::vector<engine::Vec3> zd_pathList;
    std::vector<engine::Vec3> zd_tuHaoPathList;

    // The decorations of the kitchen ("zj"), the counter ("qt") and the street front ("pd"): their parent,
    // the row placed last, and all that were placed.
    engine::ObjectHandle build0, build1, build2;
    int zjBuildID = 1, qtBuildID = 1, pdBuildID = 1;
    DecorationsByRow zjBuildDic, qtBuildDic, pdBuildDic;

    // The clock of the special ("te shu") events. It stands still during one, and during the rich customer's
    // visit.
    bool t_teShuEvent = false;
    float t_jianGeTime = 0;

    // The countdown to that visit, which runs only with that clock.
    bool t_tuHaoReadyAction = false;  ///< A visit is due.
    bool t_tuHaoSaQianEvent = false;  ///< The countdown is on.
    float t_tuHaoSaQianTime = 0;
    int t_tuHaoAction = 10;  ///< Its length in seconds.

    // The clock of the idle ("xian zhi") hint.
    bool m_isXZTime = false;
    float m_xzTime = 0;
    int m_xianZhiJianGe = 10;

    // The order that was taken last.
    int GuKeId = -1;
    Record<Menu> CurMenu;
    ChickCounts CurMenuPeiFangDic;     ///< Its recipe ("pei fang").
    ChickCounts UpdateMenuPeiFangDic;  ///< What is caught for it, substitutes included.
    ChickCounts OkMenuPeiFangDic;      ///< What has reached the kitchen.
    std::vector<int> CurMenuKeyList;   ///< The kind of each chick in the field that the recipe can use.
    int g_moneyValue = 0;

    int m_xiaoFeiMoney = 0;  ///< The tip on every order.
    int m_errorDan = 0;      ///< Refusals since the last hint about them.
    int t_allGuKe = 10;
    int t_jieShouDingDan = 0;
    /// The coins that lie on the counter.
    std::vector<engine::Handle<MoneyMode>> m_moneyList;

    // The tutorial ("xsyd") holds the first order back until it has explained the counter.
    Record<Menu> m_xsydMune;
    bool m_xsydGoTo = false;
};

}  // namespace OrvModel
