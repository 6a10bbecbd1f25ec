// The shop controller's start pass: the saved game, the day rules, and the three areas of the level.

#include <initializer_list>

#include "core/helpers/saturate.h"
#include "core/time/delay.h"
#include "data/save/save_check.h"
#include "data/save/saved_game.h"
#include "data/save/saved_list.h"
#include "engine/device/pointer.h"
#include "resources/assets_helper.h"
#include "shop/chance.h"
#include "shop/controller/game_mode_component.h"
#include "shop/controller/order_milestones.h"
#include "shop/tutorial_talk.h"
#include "shop/unit/unit.h"

namespace OrvModel {
namespace {

constexpr Between<int> kRichCustomerDelaySeconds{1, 10};
constexpr char kRichCustomerTemplate[] = "Bundles/Mode/tuHao";
constexpr engine::Vec3 kRichCustomerScale{0.3F, 0.3F, 0};
/// The point of his path at which he waits, off the screen.
constexpr std::size_t kRichCustomerStart = 5;

constexpr int kCoinDisplayMilliseconds = 200;
constexpr int kFreeBoxHintMilliseconds = 2800;
constexpr int kFreeBox = 1;

using Paths = std::initializer_list<std::string_view>;

/// Unlike `Find`, this fails at once, and not when the node is first used.
engine::ObjectHandle Node(const engine::SceneObject& area, std::string_view path) {
    return &*area.Find(path);
}

std::vector<engine::Vec3> Positions(const engine::SceneObject& area, Paths paths) {
    std::vector<engine::Vec3> positions;
    for (const std::string_view path : paths) {
        positions.push_back(area.Find(path)->Position());
    }
    return positions;
}

/// The same, in the plane of the actors.
std::vector<engine::Vec3> FlatPositions(const engine::SceneObject& area, Paths paths) {
    std::vector<engine::Vec3> positions = Positions(area, paths);
    for (engine::Vec3& position : positions) {
        position.z = 0;
    }
    return positions;
}

// Day 1 is due as long as it is unclaimed. Days 2 and 3 are due only if nothing was claimed today:
// a player who has just claimed day 1 is not asked for day 2 until another day.
bool IsSignInDue() {
    const auto isUnclaimed = [](int day) {
        return SavedList::At(UnitFactory::State().QianDaoDic, day, "sign-in day") == "0";
    };
    const bool hasClaimedToday = UnitFactory::IsClaimedToday();
    return ((isUnclaimed(2) || isUnclaimed(3)) && !hasClaimedToday) || isUnclaimed(1);
}

void ReadProgress() {
    // The switches were read when the game started, before the first sound; reading them again would
    // undo a flip made on the title screen.
    UnitFactory::GetQianDaoInfo();
    UnitFactory::GetIsFristLogin();
    UnitFactory::GetNoviciateMode();
    UnitFactory::GetIsAgoLogin();
    UnitFactory::GetFristShop();
    UnitFactory::GetTalkTaskDans();
    UnitFactory::GetPuGongDans();
    UnitFactory::GetTuHaoDans();
    UnitFactory::GetFristZhuangShi();
    UnitFactory::GetCQGMongy();
    // The tutorial gets the first run only, whether it was finished or not.
    if (DataHelper::State().IsAgoLogin == DataHelper::kStartedBefore) {
        UnitFactory::SetTutorialDone();
    }
    UnitFactory::GetTime();
    UnitFactory::GetUpdateShops();
}

void ReadPossessions() {
    UnitFactory::GetMainTaskInfo();
    UnitFactory::GetMenuInfo();
    UnitFactory::GetPuGong();
    UnitFactory::GetFHChiInfo();
    UnitFactory::GetGlob();
    UnitFactory::InitBuildDicFunction();
    UnitFactory::GetBuyShopItemEvent();
    UnitFactory::GetChickenBuild();
    UnitFactory::GetCangKuInfo();
    UnitFactory::GetMate();
}

}  // namespace

// ShengChanQu has to come first of the three areas, as it creates the farm and customer managers
// that the other two fill. FuHuaQu comes before ZhaoDaiQu, which passes on the sell-all anchor
// found there. m_isOpen is set last, so Update does nothing until all is built, and nothing at all
// on a damaged save.
void GameModeComponent::Start() {
    engine::GetPointer().multiTouchEnabled = false;
    // On a damaged save nothing is built, so that nothing is changed or saved; the notice says why.
    if (!SaveCheck::IsSound()) {
        return;
    }
    Init();
    ShowMainUI();
    ShengChanQu();
    FuHuaQu();
    ZhaoDaiQu();
    Farm().InitOther();
    t_tuHaoAction = kRichCustomerDelaySeconds.Draw();
    m_isOpen = true;
}

void GameModeComponent::Init() {
    ReadProgress();
    ApplyDayRules();
    // The answer is taken before SetDayInfo runs and used after it, so it reflects the save as the
    // day rules left it.
    const bool isSignInDue = IsSignInDue();
    UnitFactory::SetDayInfo();
    ReadPossessions();

    // During the tutorial neither the sign-in view nor the special clock starts here; ReChuFa or
    // GoToTeShuEvent can set the clock going later.
    if (!UnitFactory::IsTutorialRunning()) {
        if (isSignInDue) {
            ShowQianDaoUI();
        }
        t_teShuEvent = true;
    }
    t_allGuKe = ConstantInt(ConstantId::TotalCustomers);
    if (UnitFactory::IsTutorialRunning()) {
        RequestTalk(TutorialTalk::Welcome);
    }
    m_xianZhiJianGe = ConstantInt(ConstantId::IdleHintInterval);
    ShopDanMu().Coroutine();
}

// There are three cases: the first start ever, the first start on a new day, and a further start
// on the same day, which changes nothing. IsFristLogin is thus a count of the days played: 1 at
// first, and one more for each new day.
void GameModeComponent::ApplyDayRules() {
    DataHelper::Fields& saved = DataHelper::State();
    if (saved.IsFristLogin == DataHelper::kNeverStarted) {
        saved.IsFristLogin = 1;
        saved.IsAgoLogin = DataHelper::kStartedBefore;
        UnitFactory::SetIsAgoLogin();
    } else if (UnitFactory::IsNewDay()) {
        saved.IsFristLogin = SaturateAdd(saved.IsFristLogin, 1);
        UnitFactory::ReBuyShopItemEvent();
        saved.UpdateShops = 0;
    } else {
        return;
    }
    // Storing today's date is what makes the next start on this day take the early return. Without
    // it the count would rise and the shop would be restocked at every start.
    UnitFactory::SetTimeToToday();
    // With 8 finished orders a visit is due, with 7 it is not. A later start on the same day does
    // not get here, so both flags keep their initial false and the visit is not made due again.
    t_tuHaoSaQianEvent = t_tuHaoReadyAction = saved.TuHaoDans >= kOrdersForRichCustomer;
}

// Init starts this without waiting for it. The event with 0 adds no money and just has the amount
// shown. The second wait begins after the first, so the hint comes about 3000 ms after the start,
// and only if the count for the free box is still 0 by then.
OrvVoid GameModeComponent::ShopDanMu() {
    co_await Delay(this, kCoinDisplayMilliseconds);
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, 0);
    co_await Delay(this, kFreeBoxHintMilliseconds);
    if (UnitFactory::State().ShopBuyWeiStrDic.at(kFreeBox) == 0) {
        Game::EventSystem().Run(EventIdType::PiaoZiEvent, RandomConstantText(ConstantId::FirstFreeBoxHint,
                                                                             ConstantId::LastFreeBoxHint));
    }
}

engine::SceneObject& GameModeComponent::Area(std::string_view name) const {
    return *GetParent<Unit>()->SceneObject->Find(name);
}

void GameModeComponent::ShengChanQu() {
    m_staffMng = std::make_unique<StaffMng>();
    m_staffMng->Start();
    m_guKeMng = std::make_unique<GuKeMng>();

    const engine::SceneObject& area = Area("ChanDanQu");
    // The order matters: Hire picks the spot by the worker's staff Id, counted from 1, so Id 1
    // stands at the first name here and Id 5 at the last.
    for (const std::string_view spot : {"cuiShengNpc", "fuDanNpc", "zhaJiNpc", "qianTaNpc", "yaoHeNpc"}) {
        sc_npcPosList.push_back(Node(area, spot));
    }
    m_staffMng->FuDanInPos = area.Find("outPut")->Position();
    m_menuObj = Node(area, "menuPos");
    build0 = Node(area, "buildList/0");
    build1 = Node(area, "buildList/1");
    build2 = Node(area, "buildList/2");
    for (engine::SceneObject& nest : area.Find("jiwo")->Children()) {
        sc_jiWoV3List.emplace_back(&nest);
    }

    // The nests must have been collected by now, because a saved hen is put back by her nest's
    // number, which counts the children of "jiwo" from 1.
    for (const auto& [number, slot] : UnitFactory::State().MyCangKuDic) {
        if (slot.IsPlaced()) {
            SetChileckEvent(GetConfig<Chicken>(slot.hen), slot.nest, true);
        }
    }
    RebuildDecorations();
}

void GameModeComponent::FuHuaQu() {
    const engine::SceneObject& area = Area("FuHuaQu");
    StaffMng& farm = Farm();
    // The names are listed in path order, and the points keep that order. Their depth is set to
    // zero by FlatPositions.
    farm.FuHuaInitPathList = FlatPositions(
        area, {"pos/fuHuaInit", "pos/fuHua1", "pos/fuHua2", "pos/fuHua3", "pos/fuHua4", "pos/fuHua5"});
    farm.FuHuaJiWoObj = Node(area, "jiWoObj");
    farm.fu_leftObj = Node(area, "leftObj");
    farm.fu_rigthObj = Node(area, "rigthObj");
    farm.fu_initScaneObj = Node(area, "pos/OkFuHuaQu");
    // These names are looked up below "outPos", not below the area itself.
    farm.FuHuaOutPathList = FlatPositions(*area.Find("outPos"), {"outP1", "outP2", "outP3", "outP4", "outP5",
                                                                 "outP6", "outP7", "outP8", "outP9"});
    fu_yiJianSellJi = Node(area, "yiJianSellJi");
}

void GameModeComponent::ZhaoDaiQu() {
    const engine::SceneObject& area = Area("ZhaoDaiQu");
    main_rigthTopObj = Node(area, "rigthTop");
    m_yuanBaoObj = Node(area, "yuanBao");
    tuHaoPath = Node(area, "tuHaoPath");
    zd_pathList = Positions(area, {"path/zd0", "path/zd1", "path/zd2", "path/zd3"});

    GuKeMng& customers = Customers();
    // The paths and anchors are handed over before Init is called on the manager.
    customers.PathV3List = zd_pathList;
    customers.NpcPosObj = Node(area, "guKePos");
    customers.QiPaoObj = Node(area, "taskQP");
    customers.CreateBlackBuild(ConstantId::CounterTemplate, *area.Find("zhaoDaiBuild"),
                               zd_pathList[GuKeMng::kCounter]);
    customers.Init();

    // The nests come from ShengChanQu, as does the menu anchor, and the sell-all anchor comes from
    // FuHuaQu, so both must have run.
    Game::EventSystem().Run(EventIdType::ShowAddFuHaoJiWoEvent, sc_jiWoV3List, m_menuObj, fu_yiJianSellJi);
    // Hiring needs the spots from ShengChanQu, and the hawker's level is written into the customer
    // manager, which must exist too.
    FristCreatePuGong();
    // The points are read before the visitor is created, since he becomes a child of the same node
    // and would otherwise be taken for a point of his own path.
    for (const engine::SceneObject& point : tuHaoPath->Children()) {
        zd_tuHaoPathList.push_back(point.Position());
    }
    CreateTuHaoNpc();
    customers.IsYingYe = true;
}

// The path needs at least six points: his waiting place is index 5, and a shorter path throws
// here. He is created once and stays inactive until RunRichCustomerCountdown shows him.
void GameModeComponent::CreateTuHaoNpc() {
    engine::SceneObject& visitor = *AssetsHelper::LoadTemplate(kRichCustomerTemplate, true);
    visitor.SetParent(*tuHaoPath);
    visitor.SetLocalScale(kRichCustomerScale);
    visitor.SetPosition(zd_tuHaoPathList.at(kRichCustomerStart));
    tuHaoClass = visitor.Add<TuHaoClass>();
    tuHaoClass->PathList = zd_tuHaoPathList;
    tuHaoClass->yuanBaoObj = m_yuanBaoObj;
    visitor.SetActive(false);
}

}  // namespace OrvModel
