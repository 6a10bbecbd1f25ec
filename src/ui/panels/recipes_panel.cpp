/*
 * Shows the recipes and unlocks them for coins and owned hens. OpenCaiDan draws the rows through
 * AddShuJu; a tap on a row opens the detail box with OpenMEXQK, whose button leads to JieSuoMenu
 * while the recipe is locked. That method answers through a pop-up and, on success, draws the rows
 * again. Whether a recipe is unlocked is kept in UnitFactory's MenuDic, where 1 means unlocked,
 * and not in the rows.
 */
#include "ui/panels/recipes_panel.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "data/config/config.h"
#include "data/save/saved_game.h"
#include "services/audio/sounds.h"
#include "ui/panels/hen_rules.h"

namespace OrvModel {
namespace {

constexpr char kUnlocked[] = "已解锁";

std::string PictureOf(const Menu& recipe) {
    return "Bundles/caiPu/" + recipe.Ui;
}

bool IsUnlocked(int recipe) {
    return UnitFactory::State().MenuDic.at(recipe) == 1;
}

// A Limit of "0" asks for neither coins nor hens. MakeRow tests this before it reads a price out
// of the column.
bool IsFree(const Menu& recipe) {
    return recipe.Limit == "0";
}

// Puts each hen's name in brackets between the opening words and the closing ones. With no hens,
// the opening words stand alone.
std::string ConditionText(const std::vector<int>& hens) {
    std::string text = "首次解锁";
    for (const int hen : hens) {
        text += fmt::format("[{}]", GetConfig<Chicken>(hen)->Name);
    }
    return hens.empty() ? text : text + "才能解锁菜谱";
}

}  // namespace

// The pop-up's handler reads me_tjBtn through `this` at the tap, when the member has long been
// set, and not while it is being initialised.
RecipesPanel::RecipesPanel(MainViewShell& view, const engine::ObjectHandle& menuView)
    : view_(view),
      panel_(menuView),
      me_content(panel_->Find("jianZhuList/Scroll View/Viewport/Content")),
      me_itemObj(me_content->Find("Item")),
      me_xqkObj(panel_->Find("xingQingKuang")),
      me_xqk_nameTxt(me_xqkObj->Find<engine::Text>("nameTxt")),
      me_xqk_icon(me_xqkObj->Find<engine::Image>("iconBg/icon")),
      me_xqk_jjTxt(me_xqkObj->Find<engine::Text>("jiangJieTxt")),
      me_xqk_itemOne(me_xqkObj->Find("caiLiaoList/Item1")),
      me_xqk_itemTwo(me_xqkObj->Find("caiLiaoList/Item2")),
      me_xqk_itemThree(me_xqkObj->Find("caiLiaoList/Item3")),
      me_xqk_itemFoure(me_xqkObj->Find("caiLiaoList/Item4")),
      me_xqk_jieSuoTxt(me_xqkObj->Find<engine::Text>("jieSuoTxt")),
      me_xqk_okBtn(me_xqkObj->Find<engine::Button>("okBtn")),
      me_xqk_globBtnTxt(me_xqkObj->Find<engine::Text>("ggNumTxt")),
      me_tjBtn(BindButton(panel_, "tiaoJianBtn", [this] { SetShown(me_tjBtn, false); })),
      me_ok(panel_->Find("tiaoJianBtn/ok")),
      me_no1(panel_->Find("tiaoJianBtn/no1")),
      me_no2(panel_->Find("tiaoJianBtn/no2")) {
    view.AddCoinText(panel_->Find<engine::Text>("jianZhuList/globBg/InfoGlobTxt"));
    for (const char* path : {"bgBtn", "jianZhuList/closeBtn"}) {
        BindButton(panel_, path, [this] { CloseMenuUI(); });
    }
    for (const char* path : {"xingQingKuang", "xingQingKuang/cancelBtn"}) {
        BindButton(panel_, path, [this] { me_xqkObj->SetActive(false); });
    }
    BindButton(panel_, "tiaoJianBtn/okBtn", [this] { SetShown(me_tjBtn, false); });
}

void RecipesPanel::OpenCaiDan() {
    panel_->SetActive(true);
    PlayEffect(SoundName::Click);
    AddShuJu();
}

void RecipesPanel::CloseMenuUI() {
    // The detail box is hidden by itself as well, or it would still be open over the list the next
    // time the panel is shown.
    me_xqkObj->SetActive(false);
    panel_->SetActive(false);
}

void RecipesPanel::AddShuJu() {
    UnitFactory::GetMenuInfo();
    for (const auto& [recipe, flag] : UnitFactory::State().MenuDic) {
        if (!MenuClassDic.contains(recipe)) {
            MenuClassDic.emplace(recipe, MakeRow(*GetConfig<Menu>(recipe)));
        }
        const MenuClass& row = MenuClassDic.at(recipe);
        // The unlocked label and the coins exclude each other: flag 1 shows the label, any other
        // value the price.
        SetShown(row.StatusLabel, flag == 1);
        row.GlobObj->SetActive(flag != 1);
    }
}

RecipesPanel::MenuClass RecipesPanel::MakeRow(const Menu& recipe) {
    // The first entry of Limit carries the coins, so a Limit other than "0" must parse to at least
    // one entry.
    const int price = IsFree(recipe) ? 0 : ParseAmounts(recipe.Limit).front().amount;
    const engine::ObjectHandle item = AddRow(me_itemObj, me_content);
    SetPicture(item->Find<engine::Image>("icon"), PictureOf(recipe));
    item->Find<engine::Text>("nameTxt")->text = recipe.Name;
    item->Find<engine::Text>("glob/globTxt")->text = std::to_string(price);
    // The handler holds its own copy of the recipe but looks up the unlocked state at the tap, so
    // a row made while the recipe was locked opens correctly after the unlocking.
    item->Get<engine::Button>()->onClick.Set([this, recipe] { OpenMEXQK(recipe, IsUnlocked(recipe.Id)); });

    MenuClass row{item->Find<engine::Text>("jyTxt"), item->Find("glob")};
    row.StatusLabel->text = kUnlocked;
    return row;
}

void RecipesPanel::OpenMEXQK(const Menu& config, bool isJieSuo) {
    PlayEffect(SoundName::Click);
    me_xqkObj->SetActive(true);
    me_xqk_nameTxt->text = config.Name;
    me_xqk_jjTxt->text = config.Info;
    SetPicture(me_xqk_icon, PictureOf(config));
    ShowMaterials(config);

    const UnlockPrice price = ParseUnlockPrice(config.Limit);
    me_xqk_jieSuoTxt->text = IsFree(config) ? "" : ConditionText(price.hens);
    me_xqk_globBtnTxt->text = isJieSuo ? kUnlocked : std::to_string(price.coins);
    me_xqkObj->Find("okBtn/price")->SetActive(!isJieSuo);
    // One button serves all the recipes, so its handler is replaced at each opening: it just
    // closes the box of an unlocked recipe, and tries to unlock a locked one.
    if (isJieSuo) {
        me_xqk_okBtn->onClick.Set([this] { me_xqkObj->SetActive(false); });
    } else {
        me_xqk_okBtn->onClick.Set([this, price, id = config.Id] { JieSuoMenu(price.hens, price.coins, id); });
    }
}

void RecipesPanel::ShowMaterials(const Menu& recipe) {
    const std::array items{me_xqk_itemOne, me_xqk_itemTwo, me_xqk_itemThree, me_xqk_itemFoure};
    const std::vector<IdAmount> materials = ParseAmounts(recipe.Materials);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The box is reused, so places left over from another recipe must be hidden. Two materials
        // fill the first two places and hide the others; a fifth material would not be shown.
        items[i]->SetActive(i < materials.size());
        if (i < materials.size()) {
            const auto& [chick, count] = materials[i];
            SetPicture(items[i]->Find<engine::Image>("icon"),
                       "Bundles/xiaoji/" + GetConfig<Chick>(chick)->Icon);
            items[i]->Find<engine::Text>("numberTxt")->text = fmt::format("x{}", count);
        }
    }
}

// Coins are tested before hens, so a player short of both is told only about the coins. Nothing is
// changed until both tests pass, and then only coins are paid: the hens are looked at, not taken.
void RecipesPanel::JieSuoMenu(const std::vector<int>& idList, int glob, int menuid) {
    if (DataHelper::State().Glob < glob) {
        ShowOutcome(me_no1);
        PlayEffect(SoundName::TooFewCoins);
        return;
    }
    PlayEffect(SoundName::Click);
    if (!OwnsHensLike(idList)) {
        ShowOutcome(me_no2);
        return;
    }
    view_.UpdateGlobEvent(-glob);
    ShowOutcome(me_ok);
    UnitFactory::SetMenInfo(menuid);
    me_xqkObj->SetActive(false);
    // Comes after SetMenInfo, so that the row of the new recipe changes from its price to the
    // unlocked label.
    AddShuJu();
}

void RecipesPanel::ShowOutcome(const engine::ObjectHandle& message) {
    // The three messages lie inside the pop-up's button, so exactly one is left on before it is
    // shown; hiding the button later hides the message too.
    for (const engine::ObjectHandle& other : {me_ok, me_no1, me_no2}) {
        other->SetActive(other == message);
    }
    SetShown(me_tjBtn, true);
}

}  // namespace OrvModel
