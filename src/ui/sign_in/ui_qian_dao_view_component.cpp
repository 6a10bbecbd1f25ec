/*
 * Runs the sign-in gifts, from drawing them to paying one out. ShowQianDao fills the slots and
 * arms the first unclaimed day; a tap there goes through Claim to LingQu for a hen or LingQuGlob
 * for coins. Both record the day and open the large box, and a tap on that box closes the view.
 * Awake must come first, as it collects the slots and the parts of the box.
 */
#include "ui/sign_in/ui_qian_dao_view_component.h"

#include <string>

#include "core/components/entity.h"
#include "core/events/event_id_type.h"
#include "data/config/columns.h"
#include "data/config/config.h"
#include "data/config/constants.h"
#include "data/packed_text.h"
#include "data/save/saved_game.h"
#include "engine/tween/tween.h"
#include "resources/asset_path_util.h"
#include "ui/helpers/glow.h"
#include "ui/main_view/tips.h"
#include "ui/panels/pictures.h"

namespace OrvModel {
namespace {

using engine::Image;
using engine::Text;

constexpr const char* kUnclaimed = "0";
constexpr const char* kClaimed = "1";
constexpr int kFirstNestStep = 5;

std::string GradeText(const Chicken& hen) {
    switch (hen.PingZhi) {
        case HenGrade::C:
            return "C级";
        case HenGrade::B:
            return "B级";
        // Any grade other than C or B is shown as A.
        default:
            return "A级";
    }
}

}  // namespace

UIQianDaoViewComponent::QdClass::QdClass(const engine::ObjectHandle& root)
    : objBtn(root->Get<engine::Button>()),
      objIcon(root->Find<Image>("icon")),
      objPZTxt(root->Find<Image>("pzTxt")),
      lQTxt(root->Find("lingqu")),
      objLingQuObj(root->Find("Image")),
      nameTxt(root->Find<Text>("nameTxt")) {}

void UIQianDaoViewComponent::QdClass::ShowGift(int gift) const {
    // One number covers both kinds of gift: below kCoinItemId it is a hen's id, and from there on
    // it is the amount of coins itself. If the limit were 1000, 999 would be a hen and 1000 would
    // be 1000 coins. Claim must split at the same point.
    if (gift >= kCoinItemId) {
        SetPicture(objIcon, AssetPathUtil::GetImagePath("jinBi"));
        nameTxt->text = std::to_string(gift);
        return;
    }
    const Record<Chicken> hen = GetConfig<Chicken>(gift);
    SetPicture(objIcon, Pictures::OfHen(*hen));
    SetPicture(objPZTxt, Pictures::OfGrade(*hen));
    SetShown(objPZTxt, true);
    nameTxt->text = hen->Name;
}

void UIQianDaoViewComponent::Awake() {
    minKuang = Part("minKuang");
    // The order of the paths is the order of the days, so "one" is the slot of day 1.
    for (const char* path : {"one", "two", "three"}) {
        QdClassList.emplace_back(minKuang->Find(path));
    }
    one_effect = minKuang->Find("one/lingqu/effect_point");

    const engine::ObjectHandle box = Part("maxKuang");
    max_pinzhiTxt = box->Find<Text>("txtBg/pingZhiTxt");
    max_nameTxt = box->Find<Text>("txtBg/nameTxt");
    max_bgGuang = box->Find("Image");
    max_icon = box->Find<Image>("icon");

    const Ref<UIQianDaoViewComponent> self = this;
    maxKuang = box->Get<engine::Button>();
    maxKuang->onClick.Add([self] { self->CloseView(); });
}

void UIQianDaoViewComponent::ShowQianDao() {
    // The view can be shown again after a claim, so the day armed last time has to lose its action
    // first.
    Disarm();
    const Ref<UIQianDaoViewComponent> self = this;
    bool isArmed = false;
    int day = 0;
    for (const int gift : PackedText::ParseInts(ConstantText(ConstantId::SignInRewards))) {
        const QdClass& slot = QdClassList.at(day);
        // Slots count from 0 but saved days from 1, so the step falls between the two lookups: the
        // first gift fills slot 0 and is checked as day 1.
        ++day;
        slot.ShowGift(gift);

        const bool isClaimed = UnitFactory::State().QianDaoDic.at(day) != kUnclaimed;
        slot.objLingQuObj->SetActive(isClaimed);
        // Only the earliest open day can be claimed. With day 1 claimed and days 2 and 3 open, day
        // 2 is armed and day 3 gets no action.
        if (!isClaimed && !isArmed) {
            isArmed = true;
            slot.lQTxt->SetActive(true);
            slot.objBtn->onClick.Set([self, gift, day] { self->Claim(gift, day); });
        }
    }
}

void UIQianDaoViewComponent::Disarm() {
    for (const QdClass& slot : QdClassList) {
        slot.objBtn->onClick.Clear();
        slot.lQTxt->SetActive(false);
    }
}

void UIQianDaoViewComponent::Claim(int gift, int day) {
    // Comes before the payout, so a second tap cannot claim the same day again.
    Disarm();
    if (gift < kCoinItemId) {
        LingQu(GetConfig<Chicken>(gift), day);
    } else {
        LingQuGlob(gift, day);
    }
}

void UIQianDaoViewComponent::LingQu(const Record<Chicken>& hen, int day) {
    // When there is no room for the hen, the day stays unclaimed and is offered again at the next
    // ShowQianDao.
    if (!UnitFactory::BuyCangKuInfo(hen->Id)) {
        RaiseTip("背包已没有空间了");
        CloseView();
        return;
    }
    UnitFactory::SetQianDaoInfo(day, kClaimed);

    one_effect->SetActive(false);
    SetShown(maxKuang, true);
    max_pinzhiTxt->text = GradeText(*hen);
    max_nameTxt->text = hen->Name;
    SetPicture(max_icon, Pictures::OfHen(*hen));
    SpinGlow(*max_bgGuang);
}

void UIQianDaoViewComponent::LingQuGlob(int amount, int day) {
    SetShown(maxKuang, true);
    max_nameTxt->text = std::to_string(amount);
    SetPicture(max_icon, AssetPathUtil::GetImagePath("jinBi"));
    UnitFactory::SetQianDaoInfo(day, kClaimed);
    Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, amount);
}

void UIQianDaoViewComponent::CloseView() {
    // A refused hen ends up here as well as a tapped box, so the tutorial moves on even when the
    // warehouse is full.
    if (UnitFactory::IsTutorialRunning()) {
        Game::EventSystem().Run(EventIdType::NoviciateViewTalkEvent, kFirstNestStep);
    }
    // Ends the spin that LingQu started on the glow; a coin gift starts none.
    engine::StopTweens(*max_bgGuang);
    SetShown(maxKuang, false);
    Hide();
}

}  // namespace OrvModel
