#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/async/orv_void.h"
#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// Drives the special event of the three cards: they show their prizes, are turned over and shuffled, and the
/// player picks one. Its view owns it.
class UIEventUIComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UIHuoDongEvent;

    void Awake();
    void Update();

    /// Arms the view for a new game and shows the introduction.
    void RevoidEvent();
    void TalkViewOnClick();
    OrvVoid StartCardEvent();
    /// The slots of the three cards in a random order, whatever the last one was.
    static std::vector<int> GetPosEvent(std::vector<int> lastList);
    void OpenCard(int id);
    OrvVoid OpenResult();

    /// Words the result for a lost game that cost the eggs of these names, which may be empty.
    void HidQiPaoEvent(const std::string& name, const std::string& name2);

private:
    /// One card.
    struct QdClass {
        QdClass(int number, const engine::ObjectHandle& root);
        void Turn(bool faceUp) const;

        ButtonHandle objBtn;
        ImageHandle objIcon;  ///< The prize's picture.
        TextHandle objPZTxt;  ///< The prize's amount.
        TextHandle lQTxt;     ///< LingQu: claim.
        engine::ObjectHandle objLingQuObj;
        int id;
        engine::ObjectHandle zheDanObj;  ///< ZheDang: cover.
        ImageHandle picture;             ///< Its face or its back.
        engine::ObjectHandle info;       ///< The prize.
    };

    void TurnAll(bool faceUp);

    std::map<int, QdClass> QdClassDic;
    engine::ObjectHandle minKuang;  ///< Kuang, "frame": the card table.
    ButtonHandle min_startBtn;
    /// Tells the player that the shuffle is over.
    engine::ObjectHandle pickHint_;
    /// The three slots on the table.
    std::vector<engine::Vec3> min_v3List;
    /// The cards accept a tap.
    bool min_isBegin = false;
    /// The base prize.
    int winMoney = 0;

    engine::ObjectHandle maxKuang;  ///< The result panel.
    TextHandle tsTxt;
    ButtonHandle TalkViewBtn;  ///< The introduction.

    float closeTime = 0;
    bool isClose = false;
};

}  // namespace OrvModel
