#include "ui/notices/ui_save_notice_component.h"

#include <fmt/format.h>

#include "data/save/save_store.h"
#include "engine/device/preferences.h"
#include "engine/engine.h"
#include "ui/framework/views.h"

namespace OrvModel {
namespace {

constexpr char kDamagedBanner[] = "存档已损坏，进度不会保存\nThe save is damaged: progress is not saved";
constexpr char kFailingBanner[] =
    "无法写入存档，进度没有保存，正在重试\nProgress is not being saved. Trying again…";

}  // namespace

void UISaveNoticeComponent::Awake() {
    damagedObj = Part("damaged");
    keyTxt = damagedObj->Find<engine::Text>("bg/keyTxt");
    folderTxt = damagedObj->Find<engine::Text>("bg/folderTxt");
    unsavedObj = Part("unsaved");
    unsavedTxt = unsavedObj->Find<engine::Text>("Text");
    BindButton(damagedObj, "bg/closeBtn", [damaged = damagedObj] { damaged->SetActive(false); });
    BindButton(damagedObj, "bg/ouGameBtn", engine::RequestQuit);
    damagedObj->SetActive(false);
    unsavedObj->SetActive(false);
    m_bannerOffset = unsavedObj->GetRect()->offset;
}

void UISaveNoticeComponent::PlaceBanner() {
    engine::ObjectHandle motto;
    if (const Ref<UI> title = Game::Scene().GetComponent<UIComponent>()->Get(UIType::UILogin);
        title && title->SceneObject->IsActiveInScene()) {
        motto = title->SceneObject->FindNearest("motto");
    }
    // Both views' canvases cover the screen alike, so one's place is the other's. Centred on the motto's
    // lower edge, it covers neither the logo above nor the words of the motto, only the ribbon's tails.
    if (motto && motto->IsActiveInScene()) {
        const engine::Box box = motto->LocalBox();
        unsavedObj->SetPosition(motto->LocalToWorld({box.At({0.5F, 0}), 0}));
    } else {
        unsavedObj->GetRect()->offset = m_bannerOffset;
    }
}

void UISaveNoticeComponent::Update() {
    if (SaveStore::IsDamaged() && !m_isToldOfDamage) {
        ShowDamage();
    }
    const bool failing = engine::GetPreferences().SaveFailing();
    // The panel says it already, and the banner would lie over its title.
    const bool unsaved = (SaveStore::IsDamaged() || failing) && !damagedObj->IsActive();
    if (unsaved != unsavedObj->IsActive()) {
        unsavedObj->SetActive(unsaved);
    }
    if (unsaved) {
        PlaceBanner();
        const char* text = SaveStore::IsDamaged() ? kDamagedBanner : kFailingBanner;
        if (unsavedTxt->text != text) {
            unsavedTxt->text = text;
        }
    }
}

bool UISaveNoticeComponent::ShowDamage() {
    const auto& damage = SaveStore::FirstDamage();
    if (!damage) {
        return false;
    }
    m_isToldOfDamage = true;
    keyTxt->text = damage->key;
    folderTxt->text = fmt::format("存档文件夹 Save folder:\n{}",
                                  engine::SaveFolder().empty() ? "(-)" : engine::SaveFolder());
    damagedObj->SetActive(true);
    return true;
}

}  // namespace OrvModel
