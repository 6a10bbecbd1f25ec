// What an egg that carries a spell does as it lands and as it hatches.

#include <glm/geometric.hpp>

#include "core/events/event_system.h"
#include "core/game.h"
#include "core/helpers/saturate.h"
#include "services/audio/sounds.h"
#include "shop/chance.h"
#include "shop/coins/money_mode.h"
#include "shop/farm/egg_mode.h"
#include "shop/farm/spells.h"
#include "shop/layer.h"

namespace OrvModel {
namespace {

constexpr char kGlowTemplate[] = "Bundles/eggMode/lizi";
constexpr float kNeighbourReach = 100;
/// A reading of the hatch clock at which every egg is due.
constexpr float kWellFedHeadStart = 1000000;
/// Eating is rolled against a percentage too, which makes it far likelier than its table says.
constexpr Between<int> kEatRoll{0, 9};

// The table's fraction is scaled to the percent roll's upper end, whichever range is drawn from.
// On the eating roll of 0 to 9, any limit of 9 or more therefore succeeds every time.
bool Succeeds(const Spell& spell, Between<int> roll) {
    return roll.Draw() <= SaturateCast<int>(spell.Probability * kPercentRoll.high);
}

}  // namespace

void EggMode::ShowGlow(bool shown) {
    // The glow stays attached when an egg is pooled, so a reused egg switches its first child on
    // or off instead of taking another glow.
    if (Owner().ChildCount() > 0) {
        Owner().Child(0)->SetActive(shown);
    } else if (shown) {
        engine::SceneObject& glow = ChildMonsterPools::Instance().GetPools(kGlowTemplate, kGlowTemplate);
        glow.SetParent(Owner());
        glow.SetLocalPosition(engine::Vec3(0));
    }
}

EggMode* EggMode::NearestNeighbour() const {
    const engine::Vec3 here = Owner().Position();
    EggMode* nearest = nullptr;
    float shortest = kNeighbourReach;
    for (const auto& [onlyId, egg] : CurStaffMng->EggModeDic) {
        // Eggs still on their trip, or already playing the hatching animation, have m_isHatch
        // unset and are passed over.
        if (onlyId == CurOnlyId || !egg->m_isHatch) {
            continue;
        }
        // The strict comparison leaves out an egg exactly 100 away, and between equal distances
        // keeps the one found first.
        if (const float distance = glm::distance(here, egg->Owner().Position()); distance < shortest) {
            shortest = distance;
            nearest = egg.Get();
        }
    }
    return nearest;
}

void EggMode::CastLandingSpell() {
    if (!CurSpellConfig || CurSpellConfig->Id != EggSpell::EatNeighbour ||
        !Succeeds(*CurSpellConfig, kEatRoll)) {
        return;
    }
    // Without a neighbour the spell is spent and the clock keeps its normal start. With one, the
    // neighbour is gone for good and this egg is due at its next tick.
    if (EggMode* neighbour = NearestNeighbour()) {
        neighbour->OnDestroy(true);
        m_hatchTime = kWellFedHeadStart;
    }
}

void EggMode::ReleaseSpell() {
    if (!CurSpellConfig) {
        return;
    }
    const Spell& spell = *CurSpellConfig;
    switch (spell.Id) {
        case EggSpell::HurryNeighbour:
            if (EggMode* neighbour = NearestNeighbour()) {
                // This replaces the neighbour's speed and does not multiply it: two spells of
                // value 3 still give 3. It lasts until that egg's next Init.
                neighbour->SpellEffectTime = spell.Value;
            }
            break;
        case EggSpell::TransformNeighbour:
            // The roll comes before the search, so it is drawn even when no egg is near.
            if (EggMode* neighbour = Succeeds(spell, kPercentRoll) ? NearestNeighbour() : nullptr) {
                neighbour->ChangEgg(spell.Special);
            }
            break;
        case EggSpell::PayCoins:
            CheckCreateMoney();
            // The balance changes through this event alone; the coins before and after it are for
            // show.
            Game::EventSystem().Run(EventIdType::UpdateMoneyEvent, SaturateCast<int>(spell.Value));
            Log::Debug("鸡生金蛋了 金币+ {}", spell.Value);
            PlayEffect(SoundName::GoldenEgg);
            CheckCreateMoney();
            break;
        default:
            break;
    }
}

void EggMode::CheckCreateMoney() {
    MoneyMode::Take(*CurStaffMng->FuHuaJiWoObj, Owner().Position(), 0, Layer::Untappable).RandMove(true);
}

}  // namespace OrvModel
