/*
 * Sells hens in blind boxes, one row to a box. BuildRows must run before OpenCJShop, which reads
 * the bought marks in UnitFactory's state and redraws the row of each entry through Restock. A tap
 * on a row leads to OpenOkView, whose confirm button leads to BuyMangHe, and that hands the drawn
 * hen to BlindBoxResult. Closing the question or the result, like a refresh, ends in OpenCJShop
 * again, so the rows follow the state. The refresh count in DataHelper's state drives the prices,
 * the keeper's lines and the daily limit alike.
 */
#include "ui/panels/blind_box_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/log/log.h"
#include "data/config/constants.h"
#include "data/packed_text.h"
#include "data/save/saved_game.h"
#include "resources/asset_path_util.h"
#include "services/audio/sounds.h"
#include "shop/chance.h"
#include "shop/tutorial_talk.h"
#include "ui/panels/hen_rules.h"
#include "ui/panels/pictures.h"
#include "ui/panels/price_check.h"

namespace OrvModel {
namespace {

constexpr int kFreeBox = 1;
constexpr char kFree[] = "免费";

/// Rows of the `Merchanttalk` table.
using KeeperLines = Between<int>;
constexpr KeeperLines kGreetings{1, 3};
constexpr KeeperLines kAfterSale{4, 7};
constexpr KeeperLines kSoldOutAgain{8, 10};
constexpr KeeperLines kSoldOut{11, 13};

std::string DrawLine(KeeperLines lines) {
    return GetConfig<Merchanttalk>(lines.Draw())->Content;
}

// The sale is not yet recorded when BuyMangHe calls this, so the box being sold is left out by its
// id. If boxes 1 and 2 are bought and 3, the last, is being sold, nothing stays on sale, and the
// refresh count picks the lines: 0 gives kSoldOut, 1 or more kSoldOutAgain.
KeeperLines LinesAfterSelling(int box) {
    const auto staysOnSale = [box](const auto& entry) { return entry.first != box && entry.second != 1; };
    if (std::ranges::any_of(UnitFactory::State().ShopBuyWeiStrDic, staysOnSale)) {
        return kAfterSale;
    }
    return DataHelper::State().UpdateShops > 0 ? kSoldOutAgain : kSoldOut;
}

// The refresh count is the index into the box's list of prices: with prices 10, 20 and 30 and one
// refresh, the price is 20. UpdateNumber lets the count reach m_number, so a list needs m_number +
// 1 prices, or this throws.
int PriceToday(const ChickenShop& box) {
    const std::vector<int> prices = PackedText::ParseInts(box.Material);
    const int refreshes = DataHelper::State().UpdateShops;
    if (refreshes < 0 || refreshes >= std::ssize(prices)) {
        throw std::out_of_range(fmt::format("box {} has no price after {} refreshes", box.Id, refreshes));
    }
    return prices[static_cast<std::size_t>(refreshes)];
}

}  // namespace

// The opposite of ShowLabel: one empties the label and shows the coins, the other hides the coins,
// so a row never says both.
void BlindBoxPanel::HeZiClass::ShowPrice(int coins) {
    MianFeiTxt->text.clear();
    GlobObj->SetActive(true);
    GlobTxt->text = std::to_string(coins);
}

void BlindBoxPanel::HeZiClass::ShowLabel(const std::string& label) {
    MianFeiTxt->text = label;
    GlobObj->SetActive(false);
}

// Members are initialised in the order of their declaration, so sv_content and sv_xiangQingObj
// must stay declared ahead of the members that search inside them.
BlindBoxPanel::BlindBoxPanel(MainViewShell& view, const engine::ObjectHandle& shopView)
    : view_(view),
      m_number(ConstantInt(ConstantId::BoxRefreshesPerDay)),
      sv_shopViewObj(shopView),
      sv_buyJiBtn(shopView->Find<engine::Button>("hengFu/buyJiBtn")),
      sv_buyOtherBtn(shopView->Find<engine::Button>("hengFu/qiTaBtn")),
      sv_shuaXinBtn(BindButton(shopView, "shuaXinBtn", [this] { UpdateNumber(); })),
      sv_sxTsObj(shopView->Find("djsTimeTxt")),
      sv_content(shopView->Find("Scroll View/Viewport/Content")),
      sv_item(sv_content->Find("Item")),
      sv_randTxt(shopView->Find<engine::Text>("randTxt")),
      sv_xiangQingObj(shopView->Find("XiangQing")),
      sv_xiangQingObjBtn(BindButton(sv_xiangQingObj, "okView", [this] { CloseOkView(); })),
      sv_qxIcon(sv_xiangQingObj->Find<engine::Image>("okView/itemKuang/icon")),
      sv_qxOkBtn(sv_xiangQingObj->Find<engine::Button>("okView/itemKuang/okBtn")),
      sv_qxGlobTxt(sv_xiangQingObj->Find<engine::Text>("okView/itemKuang/globTxt")),
      boxName_(sv_xiangQingObj->Find<engine::Text>("okView/itemKuang/title/Text")),
      boxInfo_(sv_xiangQingObj->Find<engine::Text>("okView/itemKuang/infoTxt")),
      result_(sv_xiangQingObj->Find("resultView")) {
    view.AddCoinText(shopView->Find<engine::Text>("globBg/InfoGlobTxt"));
    for (const char* path : {"bgBtn", "closeBtn"}) {
        BindButton(shopView, path, [this] { CloseShopView(); });
    }
    for (const char* path : {"okView/cancelBtn", "resultView"}) {
        BindButton(sv_xiangQingObj, path, [this] { CloseOkView(); });
    }
}

void BlindBoxPanel::BuildRows() {
    const int count = ConstantInt(ConstantId::BoxCount);
    // Ids run from 1 without gaps, and OpenCJShop looks rows up with at(), which throws for an id
    // that has no row here. The rows get no tap handler until Restock sets one.
    for (int id = 1; id <= count; ++id) {
        const Record<ChickenShop> config = GetConfig<ChickenShop>(id);
        const int price = PriceToday(*config);
        const engine::ObjectHandle row = AddRow(sv_item, sv_content);
        row->Find<engine::Text>("titleTxt")->text = config->Name;
        HeZiClass& box = sv_heZiClassDic[id] = {.id = id,
                                                .icon = row->Find<engine::Image>("icon"),
                                                .price = price,
                                                .MianFeiTxt = row->Find<engine::Text>("nameTxt"),
                                                .GlobObj = row->Find("glob"),
                                                .GlobTxt = row->Find<engine::Text>("glob/globTxt"),
                                                .ItemBtn = row->Get<engine::Button>(),
                                                .gaiLvStr = config->Probability,
                                                .csConfig = config};
        if (price == 0) {
            box.ShowLabel(kFree);
            box.GlobTxt->text = kFree;
        } else {
            box.ShowPrice(price);
        }
    }
}

void BlindBoxPanel::OpenCJShop() {
    PlayEffect(SoundName::Click);
    if (DataHelper::State().IsFristShop == 0) {
        DataHelper::State().IsFristShop = 1;
        UnitFactory::SetFristShop();
        RequestTalk(TutorialTalk::BoxShopOpened);
    }
    sv_shopViewObj->SetActive(true);
    view_.SetHudShown(false);
    sv_randTxt->text = DrawLine(kGreetings);

    UnitFactory::GetBuyShopItemEvent();
    for (const auto& [id, bought] : UnitFactory::State().ShopBuyWeiStrDic) {
        Restock(sv_heZiClassDic.at(id), bought == 1);
    }
}

void BlindBoxPanel::Restock(HeZiClass& box, bool bought) {
    if (bought) {
        SetPicture(box.icon, Pictures::kEmpty);
        box.ShowLabel("已售罄");
        box.ItemBtn->onClick.Clear();
    } else {
        // Box 1 costs 0 after every refresh, whatever its list of prices says.
        if (box.id == kFreeBox) {
            box.price = 0;
            box.ShowLabel(kFree);
        } else {
            box.price = PriceToday(*box.csConfig);
            box.ShowPrice(box.price);
        }
        SetPicture(box.icon, AssetPathUtil::GetImagePath(fmt::format("manghe{}", box.id)));
        // The handler keeps a copy of the row as it is now, so the price asked is the one set just
        // above. After a refresh the row has to pass through here again to ask the new price.
        box.ItemBtn->onClick.Set([this, box] { OpenOkView(box.id, box.price, box.icon, box.gaiLvStr); });
    }
    box.ItemBtn->clickable = !bought;
}

void BlindBoxPanel::CloseShopView() {
    sv_shopViewObj->SetActive(false);
    view_.SetHudShown(true);
}

void BlindBoxPanel::OpenOkView(int weiId, int price, const ImageHandle& image, const std::string& gaiLvStr) {
    sv_xiangQingObj->SetActive(true);
    SetShown(sv_xiangQingObjBtn, true);
    sv_qxIcon->sprite = image->sprite;
    sv_qxGlobTxt->text = std::to_string(price);
    const Record<ChickenShop> config = GetConfig<ChickenShop>(weiId);
    boxName_->text = config->Name;
    boxInfo_->text = config->Info;

    const bool affordable = DataHelper::State().Glob >= price;
    PlayEffect(affordable ? SoundName::BlindBox : SoundName::TooFewCoins);
    sv_qxOkBtn->clickable = affordable;
    // One confirm button serves all the boxes. Without the clearing, asking about box 2 and then
    // box 3 would leave two handlers, and one tap would buy both.
    sv_qxOkBtn->onClick.Clear();
    if (affordable) {
        sv_qxOkBtn->onClick.Add([this, weiId, price, gaiLvStr] { BuyMangHe(weiId, price, gaiLvStr); });
    }
}

void BlindBoxPanel::BuyMangHe(int weiId, int price, const std::string& gaiLvStr) {
    // The coins were enough when the box was asked about, but may have gone since.
    if (!CanPay(view_, price)) {
        sv_qxOkBtn->clickable = false;
        sv_qxOkBtn->onClick.Clear();
        return;
    }
    // A save may hold fewer slots than a new game has, and a hen with nowhere to go would be lost.
    const auto slots =
        std::min<std::ptrdiff_t>(kWarehouseSlots, std::ssize(UnitFactory::State().MyCangKuDic));
    // A full warehouse leaves the question open, with no coins taken and the box unsold.
    if (UnitFactory::GetChiles() >= slots) {
        view_.ShowTip("背包已没有空间了");
        return;
    }
    sv_randTxt->text = DrawLine(LinesAfterSelling(weiId));
    // She is drawn before the coins are taken, so that a box with broken odds costs nothing.
    const Chicken hen = *GetConfig<Chicken>(DrawByWeight(ParseAmounts(gaiLvStr)));
    UnitFactory::GetCangKuInfo();
    view_.UpdateGlobEvent(-price);

    Log::Debug(fmt::format("获得品质 {}", hen.PingZhi));
    if (hen.PingZhi == HenGrade::B) {
        UnitFactory::AdvanceMainTask(TaskId::GetGradeBHen);
    }
    UnitFactory::BuyShopItemEvent(weiId);
    UnitFactory::BuyCangKuInfo(hen.Id);

    // Only the question goes; sv_xiangQingObj stays active because the result view lies inside it.
    SetShown(sv_xiangQingObjBtn, false);
    result_.Show(hen, sv_randTxt->text);
}

void BlindBoxPanel::CloseOkView() {
    PlayEffect(SoundName::Click);
    sv_xiangQingObj->SetActive(false);
    SetShown(sv_xiangQingObjBtn, false);
    result_.Hide();
    OpenCJShop();
}

void BlindBoxPanel::UpdateNumber() {
    PlayEffect(SoundName::Click);
    // A reference into the state, so the increment is at once what PriceToday reads. With a limit
    // of 2 and 1 used, the tap makes it 2, the boxes other than the free one take their third
    // price, and the button goes dead. A count already at the limit when the panel is built is
    // caught by the test below instead.
    int& used = DataHelper::State().UpdateShops;
    if (used >= m_number) {
        view_.ShowTip("当天次数已用完!");
        return;
    }
    ++used;
    UnitFactory::SetUpdateShops();
    UnitFactory::ReBuyShopItemEvent();
    OpenCJShop();
    if (used == m_number) {
        sv_shuaXinBtn->clickable = false;
        sv_sxTsObj->SetActive(true);
    }
}

}  // namespace OrvModel
