#pragma once

#include <vector>

#include "data/config/record.h"
#include "data/config/records.h"
#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"

namespace OrvModel {

/// Drives the sign-in: three days with a gift each, of which every opening offers the first that is
/// unclaimed. Its view owns it.
class UIQianDaoViewComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UIQianDao;

    void Awake();

    /// Fills the days from the table and the saved game, and arms the one that can be claimed.
    void ShowQianDao();
    /// LingQu, "claim". A hen for whom the warehouse has no room stays unclaimed.
    void LingQu(const Record<Chicken>& hen, int day);
    void LingQuGlob(int amount, int day);
    void CloseView();

private:
    /// The slot of one day.
    struct QdClass {
        explicit QdClass(const engine::ObjectHandle& root);
        /// An entry of the table: a hen, or an amount of coins.
        void ShowGift(int gift) const;

        ButtonHandle objBtn;
        ImageHandle objIcon;
        ImageHandle objPZTxt;               ///< PinZhi, "quality": the hen's grade badge.
        engine::ObjectHandle lQTxt;         ///< Marks the day that can be claimed.
        engine::ObjectHandle objLingQuObj;  ///< Stamps a day that has been.
        TextHandle nameTxt;
    };

    void Claim(int gift, int day);
    void Disarm();

    engine::ObjectHandle minKuang;    ///< Kuang, "frame": the panel of the days.
    engine::ObjectHandle one_effect;  ///< The hand that points at the first day.
    std::vector<QdClass> QdClassList;

    ButtonHandle maxKuang;  ///< The box that presents the gift.
    TextHandle max_pinzhiTxt;
    TextHandle max_nameTxt;
    engine::ObjectHandle max_bgGuang;  ///< Guang: glow.
    ImageHandle max_icon;
};

}  // namespace OrvModel
