/*
 * Gives access to the shop controller, its managers and its views. `FindShop` goes from the unit
 * registry through the level unit to the component, checking each step for null. `Farm` and
 * `Customers` go through `Built`, which throws a described error where a plain dereference of an
 * empty pointer would be undefined.
 */
#include "shop/controller/game_mode_component.h"

#include "shop/shop_views.h"
#include "shop/unit/unit_component.h"
#include "shop/unit/unit_factory.h"

namespace OrvModel {
namespace {

template <class Manager>
Manager& Built(const std::unique_ptr<Manager>& manager) {
    if (!manager) {
        throw NullReferenceError("the shop has not been built");
    }
    return *manager;
}

}  // namespace

Ref<GameModeComponent> FindShop() {
    const Ref<UnitComponent> units = UnitComponent::Instance();
    const Ref<Unit> level = units ? units->Get(kShopUnitId) : nullptr;
    return level ? level->GetComponent<GameModeComponent>() : nullptr;
}

void GameModeComponent::OnDispose() {
    Component::OnDispose();
    // Assigning to the base part resets all of `GameModeFields` at once, without a list of fields
    // to maintain.
    static_cast<GameModeFields&>(*this) = {};
}

StaffMng& GameModeComponent::Farm() const {
    return Built(m_staffMng);
}

GuKeMng& GameModeComponent::Customers() const {
    return Built(m_guKeMng);
}

void GameModeComponent::ShowMainUI() {
    GetShopViews().ShowMain();
}

void GameModeComponent::HitMainUI() {
    GetShopViews().HideMain();
}

void GameModeComponent::ShowEventUI() {
    GetShopViews().ShowCardGuess();
}

void GameModeComponent::ShowTalkEventUI() {
    GetShopViews().ShowTalk();
}

void GameModeComponent::ShowDilogueEventUI() {
    GetShopViews().ShowDialogue();
}

void GameModeComponent::ShowQianDaoUI() {
    GetShopViews().ShowSignIn();
}

}  // namespace OrvModel
