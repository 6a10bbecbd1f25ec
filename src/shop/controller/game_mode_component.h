#pragma once

#include <optional>
#include <string_view>

#include "core/components/entity.h"
#include "shop/controller/game_mode_fields.h"

namespace OrvModel {

/// The shop controller, a component of the level unit. At its start it reads the saved game and builds the
/// shop; then it runs the clocks, turns taps into actions, and sees each order through. Each group of
/// operations below has a source file of its own.
class GameModeComponent : public Component, public GameModeFields {
public:
    static constexpr std::string_view user_key = "kov_zhaJi";

    // Start-up.

    void Start();

    // The frame step and the special events.

    void Update();
    static bool IsPointerOverUI(engine::Vec2 screenPoint);
    /// The idle hint.
    void XianZhiTimeEvent();
    /// A special event is over: the clock goes on, and so does a countdown that it interrupted.
    void ReChuFa();
    /// The rich customer's visit, or the tutorial, is over: the clock goes on.
    void GoToTeShuEvent();
    /// The rich customer comes as soon as the clock runs.
    void TuHaoJinChangEvent();
    void SetTuHaoPos(engine::Vec3 position);
    /// A card game was lost.
    void CardRequestEvent();

    // The views.

    static void ShowMainUI();
    static void HitMainUI();
    static void ShowEventUI();
    static void ShowTalkEventUI();
    static void ShowDilogueEventUI();
    static void ShowQianDaoUI();

    // Orders.

    /// Starts or refuses the order of customer `id`, once however often it is handed in.
    void AcceptMenuHandEvent(int id, const Record<Menu>& menu);
    /// Releases the order that waits for the tutorial, and holds none back from now on.
    void GoToNoviceateDan();
    /// The chick of that unique number has been caught.
    void UpChieckEvent(int id);
    /// A chick of kind `id` has reached the kitchen.
    void UpdateMenuEvent(int id);
    /// The dish is fried.
    void ZhaJiOverOkEvent();
    /// Collects every coin on the counter.
    void OnClickYuanBaoMain();
    /// Sells every free chick.
    void CleanAllChickEvent();
    /// How often `key` is in the list.
    static int GetZu(int key, const std::vector<int>& list);

    // Workers and hens.

    /// Hires worker `id`, or changes his level. `SpellUpLevel` must follow.
    void SetPuGong(int id, int level);
    /// Applies what each worker's saved level is worth.
    void SpellUpLevel();
    /// Puts the hen into nest `up`, counted from 1, or empties that nest.
    void SetChileckEvent(const Record<Chicken>& chicken, int up, bool isUp);

    // Decorations.

    /// Places `Decorate` row `level` for a building or, for 0, the row of its saved level.
    void InitBuild(int type, int level);
    void UpBuildEvent(int type) { InitBuild(type, 0); }

protected:
    void OnDispose() override;

private:
    /// Set once the start pass has built the shop; a damaged save leaves it unset, and the shop idle.
    bool m_isOpen = false;

    /// Both throw until the shop has been built.
    StaffMng& Farm() const;
    GuKeMng& Customers() const;
    engine::SceneObject& Area(std::string_view name) const;

    /// Reads the saved game and applies the day rules.
    void Init();
    void ApplyDayRules();
    /// "Dan mu": the start-up hint.
    OrvVoid ShopDanMu();
    /// The production area.
    void ShengChanQu();
    /// The hatching field.
    void FuHuaQu();
    /// The counter area.
    void ZhaoDaiQu();
    void CreateTuHaoNpc();

    void RunSpecialEventClock();
    void RunRichCustomerCountdown();
    /// Whether the tap counts as activity for the idle clock.
    bool ResolveTap(engine::Vec2 screenPoint);

    /// Checks `CurMenu`, then refuses, parks or starts it.
    void DecideOrder();
    /// Works out what to catch. The number of substitutes among it, or nothing when the field falls short.
    std::optional<int> PlanCatch();
    void RefuseOrder();
    /// "Placing the order": starts the catching.
    void XiaDanHand(int substitutes);
    void CheckCreateMoney();
    OrvVoid WaiteOver();

    /// Places the rows of every level that the buildings have reached.
    void RebuildDecorations();

    void FristCreatePuGong();
    void Hire(PuGongType type, int level);
    void ApplySpell(PuGongType type, int level);
    /// False, and throwing on use, when he is not hired.
    engine::Handle<PuGongClass> Worker(PuGongType type) const;
};

/// The controller of the shop's unit; empty until the game has been entered.
Ref<GameModeComponent> FindShop();

}  // namespace OrvModel
