// The pieces that the levels of the kitchen, the counter and the street front add to the shop.

#include <algorithm>
#include <array>

#include "core/helpers/saturate.h"
#include "data/packed_text.h"
#include "data/save/saved_game.h"
#include "resources/assets_helper.h"
#include "shop/controller/game_mode_component.h"

namespace OrvModel {
namespace {

constexpr std::string_view kPiggyBankPiece = "cunqianguan";

// Ties a building's id to the controller fields that it uses. They are pointers to members, so one
// constant table serves whichever controller it is applied to.
struct DecoratedBuilding {
    int id;
    /// A level's `Decorate` row is this plus the level.
    int rowOffset;
    engine::ObjectHandle GameModeFields::*parent;
    int GameModeFields::*currentRow;
    DecorationsByRow GameModeFields::*placed;
};

using Shop = GameModeFields;
// The offsets keep the buildings' rows apart: level 3 is row 3 for the kitchen, 23 for the counter
// and 43 for the street. A kitchen level above 20 would run into the counter's rows.
constexpr std::array<DecoratedBuilding, 3> kBuildings{{
    {BuildingId::Kitchen, 0, &Shop::build0, &Shop::zjBuildID, &Shop::zjBuildDic},
    {BuildingId::Counter, 20, &Shop::build1, &Shop::qtBuildID, &Shop::qtBuildDic},
    {BuildingId::Street, 40, &Shop::build2, &Shop::pdBuildID, &Shop::pdBuildDic},
}};

// Destroys the pieces but leaves the row's entry in `placed`, so `PlaceRow` still refuses to place
// that row again.
void RemoveRow(const DecorationsByRow& placed, int row) {
    const auto found = placed.find(row);
    if (found == placed.end()) {
        throw InvalidOperationError(fmt::format("decoration row {} has not been placed", row));
    }
    for (const engine::ObjectHandle& piece : found->second) {
        if (piece) {
            piece->Destroy();
        }
    }
}

void PlaceRow(const Decorate& row, int building, engine::SceneObject& parent, DecorationsByRow& placed) {
    if (placed.contains(row.Id)) {
        throw InvalidOperationError(fmt::format("decoration row {} has been placed already", row.Id));
    }
    // `TiHuang` is the row that this one replaces, or 0 for none. Under a parent without children
    // there is nothing to take away, and `RemoveRow` would throw for a row never placed.
    if (row.TiHuang != 0 && parent.ChildCount() > 0) {
        RemoveRow(placed, row.TiHuang);
    }

    const std::vector<std::string> names = PackedText::Split(row.PeiJianMode);
    const std::vector<engine::Vec3> positions = ParsePositions(row.Pos);
    std::vector<engine::ObjectHandle>& pieces = placed[row.Id];
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Names and positions are paired by index; `at` throws when there are fewer positions than
        // names.
        const engine::Vec3 position = positions.at(index);
        const engine::ObjectHandle piece =
            AssetsHelper::LoadTemplate("Bundles/zhuangShi/" + names[index], true);
        piece->SetParent(parent);
        piece->SetPosition(position);
        pieces.push_back(piece);
        if (building == BuildingId::Counter && names[index] == kPiggyBankPiece) {
            Game::EventSystem().Run(EventIdType::SetPigObjEvent, piece);
        }
    }
}

}  // namespace

void GameModeComponent::RebuildDecorations() {
    for (const DecoratedBuilding& building : kBuildings) {
        const int reached = UnitFactory::State().MyBuildDic.at(building.id);
        // Rising order puts a row in place before a higher level replaces it. A counter at level 2
        // gets rows 21 and 22.
        for (int level = 1; level <= reached; ++level) {
            InitBuild(building.id, building.rowOffset + level);
        }
    }
}

void GameModeComponent::InitBuild(int type, int level) {
    const auto building = std::ranges::find(kBuildings, type, &DecoratedBuilding::id);
    if (building == kBuildings.end()) {
        return;
    }
    // A `level` other than 0 is already a row number and gets no offset. For 0 the saved level
    // counts: a counter at level 3 gives 3 + 20 = 23.
    const int row =
        level != 0 ? level : SaturateAdd(UnitFactory::State().MyBuildDic.at(type), building->rowOffset);
    this->*building->currentRow = row;
    try {
        PlaceRow(*GetConfig<Decorate>(row), type, *(this->*building->parent), this->*building->placed);
    } catch (const std::exception& error) {
        // Logged here, where the building is known, and then passed on to the caller.
        Log::Debug("building {}: {}", type, error.what());
        throw;
    }
}

}  // namespace OrvModel
