/*
 * Tells a CodeModule which lifecycle methods and event handlers the shop has, and a
 * BehaviourRegistry which behaviours templates and scenes can use. RegisterShop lists the unit and
 * player systems first, then motion, the shop controller and last the events. The handlers hold no
 * controller: each looks it up when its event runs, so registration can come before the shop
 * exists.
 */
#include "shop/registration.h"

#include "core/events/code_module.h"
#include "engine/assets/behaviour_registry.h"
#include "shop/controller/game_mode_component.h"
#include "shop/player/player_component.h"
#include "shop/scene/editor_holders.h"
#include "shop/scene/game_shi_pei.h"
#include "shop/unit/motion/animator_component.h"
#include "shop/unit/motion/camera_component.h"
#include "shop/unit/motion/move_component.h"
#include "shop/unit/motion/turn_component.h"
#include "shop/unit/unit_component.h"

namespace OrvModel {
namespace {

/// A handler that calls a method of the shop controller, or does nothing while there is no shop.
template <class... A>
void AddShopEvent(CodeModule& module, EventName event, void (GameModeComponent::*method)(A...)) {
    // The parameter types are deduced from the method, so the event has to be run with arguments
    // that fit it. The lambda stores just the method pointer and asks FindShop on each call, so a
    // replaced shop is picked up without registering again.
    module.AddEvent(event, [method](A... arguments) {
        if (GameModeComponent* shop = FindShop().Get()) {
            (shop->*method)(arguments...);
        }
    });
}

void RegisterHandlers(CodeModule& module) {
    using Shop = GameModeComponent;
    AddShopEvent(module, EventIdType::SetChileckEvent, &Shop::SetChileckEvent);
    AddShopEvent(module, EventIdType::AcceptMenuHandEvent, &Shop::AcceptMenuHandEvent);
    AddShopEvent(module, EventIdType::CreateOrUpLevelPuGongEvent, &Shop::SetPuGong);
    AddShopEvent(module, EventIdType::GoToNoviceateDan, &Shop::GoToNoviceateDan);
    // Event and method names don't always match: this one runs CardRequestEvent, and
    // RevoidChuFaEvent below runs ReChuFa. Search for the event constant to find its handler.
    AddShopEvent(module, EventIdType::CardShiBaiEvent, &Shop::CardRequestEvent);
    AddShopEvent(module, EventIdType::SetTuHaoPosEvent, &Shop::SetTuHaoPos);
    AddShopEvent(module, EventIdType::TuHaoJinChangEvent, &Shop::TuHaoJinChangEvent);
    AddShopEvent(module, EventIdType::RevoidChuFaEvent, &Shop::ReChuFa);
    AddShopEvent(module, EventIdType::GoToTeShuEvent, &Shop::GoToTeShuEvent);
    AddShopEvent(module, EventIdType::UpBuildEvent, &Shop::UpBuildEvent);
    AddShopEvent(module, EventIdType::UpChieckEvent, &Shop::UpChieckEvent);
    AddShopEvent(module, EventIdType::CleanAllChickEvent, &Shop::CleanAllChickEvent);
    AddShopEvent(module, EventIdType::SpellUpLevel, &Shop::SpellUpLevel);
    AddShopEvent(module, EventIdType::ZhaJiOverOkEvent, &Shop::ZhaJiOverOkEvent);
}

void RegisterMotion(CodeModule& module) {
    module.AddAwake<AnimatorComponent>("AnimatorComponentAwakeSystem", &AnimatorComponent::Awake);
    module.AddUpdate<AnimatorComponent>("AnimatorComponentUpdateSystem", &AnimatorComponent::Update);
    module.AddUpdate<MoveComponent>("MoveComponentUpdateSystem", &MoveComponent::Update);
    module.AddUpdate<TurnComponent>("TurnComponentUpdateSystem", &TurnComponent::Update);
    module.AddAwake<CameraComponent>("CameraComponentAwakeSystem", &CameraComponent::Awake);
    // The camera's step is a late update, which keeps it apart from the plain updates that move
    // and turn.
    module.AddLateUpdate<CameraComponent>("CameraComponentLateUpdateSystem", &CameraComponent::LateUpdate);
}

}  // namespace

void RegisterShop(CodeModule& module) {
    module.AddAwake<Unit>("UnitAwakeSystem", &Unit::Awake);
    module.AddAwake<UnitComponent>("UnitComponentSystem", &UnitComponent::Awake);
    module.AddAwake<PlayerComponent>("PlayerComponentAwakeSystem", &PlayerComponent::Awake);
    RegisterMotion(module);
    module.AddStart<GameModeComponent>("GameModeBaseStartSystem", &GameModeComponent::Start);
    module.AddUpdate<GameModeComponent>("GameModeBaseUpdateSystem", &GameModeComponent::Update);
    RegisterHandlers(module);
}

void RegisterShopBehaviours(engine::BehaviourRegistry& behaviours) {
    // The string is the behaviour's name for templates and scenes, separate from the C++ type, so
    // renaming a class must leave it unchanged.
    behaviours.Add<GameShiPei>("GameShiPei");
    behaviours.Add<MoneyMode>("MoneyMode");
    behaviours.Add<AnimCurve>("AnimCurve");
    behaviours.Add<BGController>("BGController");
    behaviours.Add<CdShowClass>("CdShowClass");
}

}  // namespace OrvModel
