#pragma once

#include "core/events/event_name.h"

/// The names of the game's events, each with the arguments that its handler takes. A name without a list of
/// arguments has no handler.
namespace OrvModel::EventIdType {

/// (int64 id, NumericType, int value)
inline constexpr EventName NumbericChange{"NumbericChange"};
inline constexpr EventName TestHotfixSubscribEvent{"TestHotfixSubscribEvent"};
inline constexpr EventName UpdateResource{"UpdateResource"};
/// () Start-up is done.
inline constexpr EventName InitSceneStart{"InitSceneStart"};
inline constexpr EventName CheckResult{"CheckResult"};
/// (list of scene objects, scene object, scene object) JiWo: a nest; FuHao: its plus sign.
inline constexpr EventName ShowAddFuHaoJiWoEvent{"ShowAddFuHaoJiWoEvent"};
/// (scene object)
inline constexpr EventName SetPigObjEvent{"SetPigObjEvent"};
/// (int money, bool isClean) CunQianGuan: the piggy bank.
inline constexpr EventName SetCunQianGuanEvent{"SetCunQianGuanEvent"};
/// ()
inline constexpr EventName UpdateJiWoPosEvent{"UpdateJiWoPosEvent"};
inline constexpr EventName ShowMainView{"ShowMainView"};
/// (Chicken record, int, bool)
inline constexpr EventName SetChileckEvent{"SetChileckEvent"};
/// (scene object, customer, bool show, Menu record) QiPao: the order bubble.
inline constexpr EventName SetQiPaoEvent{"SetQiPaoEvent"};
/// (bool isShow)
inline constexpr EventName HidQiPaoEvent{"HidQiPaoEvent"};
/// (int customer id, Menu record)
inline constexpr EventName AcceptMenuHandEvent{"AcceptMenuHandEvent"};
/// (int amount)
inline constexpr EventName UpdateMoneyEvent{"UpdateMoneyEvent"};
/// XinShouYinDao: the tutorial.
inline constexpr EventName ShowXinShouYinDaoUIEvent{"ShowXinShouYinDaoUIEvent"};
/// () ShiBai: failure.
inline constexpr EventName CardShiBaiEvent{"CardShiBaiEvent"};
/// (3D vector) TuHao: the rich customer.
inline constexpr EventName SetTuHaoPosEvent{"SetTuHaoPosEvent"};
/// () ChuFa: a trigger.
inline constexpr EventName RevoidChuFaEvent{"RevoidChuFaEvent"};
/// () TeShu: special.
inline constexpr EventName GoToTeShuEvent{"GoToTeShuEvent"};
/// (int worker id, int level) PuGong: a worker.
inline constexpr EventName CreateOrUpLevelPuGongEvent{"CreateOrUpLevelPuGongEvent"};
/// (Menu record)
inline constexpr EventName MenuBadEvent{"MenuBadEvent"};
/// ()
inline constexpr EventName CleanMenuShow{"CleanMenuShow"};
/// () Dan: an order.
inline constexpr EventName GoToNoviceateDan{"GoToNoviceateDan"};
/// () JinChang: making an entrance.
inline constexpr EventName TuHaoJinChangEvent{"TuHaoJinChangEvent"};
/// (3D vector)
inline constexpr EventName ShowCdText{"ShowCdText"};
/// (3D vector, int money)
inline constexpr EventName ShowMoneyText{"ShowMoneyText"};
/// (int building id)
inline constexpr EventName UpBuildEvent{"UpBuildEvent"};
/// (int tutorial step id)
inline constexpr EventName NoviciateViewTalkEvent{"NoviciateViewTalkEvent"};
/// (int)
inline constexpr EventName MuseClickUI{"MuseClickUI"};
/// (string text, int laiYuan, int money) TiShi: a hint; LaiYuan: its source.
inline constexpr EventName ShowTiShiTxtEvent{"ShowTiShiTxtEvent"};
/// ()
inline constexpr EventName PlayMoneyFlyEvent{"PlayMoneyFlyEvent"};
/// ()
inline constexpr EventName OpenPuGongViewEvent{"OpenPuGongViewEvent"};
/// (int chick id)
inline constexpr EventName UpChieckEvent{"UpChieckEvent"};
/// (string, string)
inline constexpr EventName ReCardShiBaiEvent{"ReCardShiBaiEvent"};
/// (string text) PiaoZi: floating text.
inline constexpr EventName PiaoZiEvent{"PiaoZiEvent"};
/// (int task id)
inline constexpr EventName SetMainTaskEvent{"SetMainTaskEvent"};
/// (int, int spell id)
inline constexpr EventName UpdateMenuEvent{"UpdateMenuEvent"};
/// ()
inline constexpr EventName CleanAllChickEvent{"CleanAllChickEvent"};
/// ()
inline constexpr EventName SpellUpLevel{"SpellUpLevel"};
/// () ZhaJi: frying chicken.
inline constexpr EventName ZhaJiOverOkEvent{"ZhaJiOverOkEvent"};
/// (string text, int type) TanKuang: a pop-up.
inline constexpr EventName ShowBigTanKuang{"ShowBigTanKuang"};

}  // namespace OrvModel::EventIdType
