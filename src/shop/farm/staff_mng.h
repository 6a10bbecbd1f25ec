#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <vector>

#include "data/config/config.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

class ChickMode;
class ChileckMode;
class EggMode;

/// From `Chick` id to a number of chicks.
using ChickCounts = tsl::ordered_map<int, int>;

/// The farm store: it makes the hens, eggs and chicks, knows every one that is alive, and keeps the saved
/// field in step with them, one slot for each egg and chick. The shop controller owns it.
///
/// "Chileck" is a hen, "ji wo" a nest, and "fu hua" hatching.
class StaffMng : public engine::Tracked {
public:
    /// The laying hens, by the number of their nest, counted from 1.
    static std::map<int, engine::Handle<ChileckMode>>& OnLineChileckModeDic();
    static bool HasHenIn(int nest);

    int StaffId = 0;
    int EggOnlyId = 1;    ///< The next egg's unique number.
    int ChickOnlyId = 1;  ///< The next chick's.
    /// By unique number, and so the oldest first.
    std::map<int, engine::Handle<EggMode>> EggModeDic;
    std::map<int, engine::Handle<ChickMode>> ChickModeDic;
    /// The urger's factor on every hatching time.
    float AddCuiDanSpeed = 1;

    engine::ObjectHandle FuHuaJiWoObj;            ///< The parent of everything in the field.
    engine::ObjectHandle fu_leftObj;              ///< The field's top left corner.
    engine::ObjectHandle fu_rigthObj;             ///< Its bottom right corner.
    engine::ObjectHandle fu_initScaneObj;         ///< Its entry.
    engine::Vec3 FuDanInPos{0};                   ///< Where laid eggs gather.
    std::vector<engine::Vec3> FuHuaInitPathList;  ///< The eggs' way in.
    std::vector<engine::Vec3> FuHuaOutPathList;   ///< The chicks' way out.

    /// Takes every hen off the list of nests.
    void Start() { OnLineChileckModeDic().clear(); }
    /// Brings back the saved field.
    void InitOther();

    /// Throws when the nest is taken.
    void CreateChileck(const Record<Chicken>& hen, engine::SceneObject& nestObject, int nest);
    /// Throws when the nest is empty.
    void DownChileck(int nest);

    /// With `restoring` the egg has its saved slot already and hatches at `position`, or anywhere when that
    /// is zero. Without, it takes a slot and the trip into the field.
    void CreateEgg(int eggId, int spellId, bool restoring, engine::Vec3 position);
    /// With `restoring` the chick has its saved slot already and stands anywhere. Without, it has just
    /// hatched at `position`.
    void CreateChick(int chickId, bool restoring, engine::Vec3 position, int spellId);

    void AddEgg(int eggId, int onlyId, int spellId, EggMode& egg);
    void DeEgg(int eggId, int onlyId, int spellId);
    void AddChick(int chickId, int onlyId, ChickMode& chick, int spellId);
    void DeChick(int chickId, int onlyId, int spellId);

    /// The eggs and chicks that count against the field's capacity.
    int Population() const { return static_cast<int>(EggModeDic.size() + ChickModeDic.size()); }
    engine::Vec3 RandomFieldPoint() const;
    /// The chicks that are neither reserved nor walking out, oldest first.
    std::vector<ChickMode*> FreeChicks() const;

    /// "Zhua ji", catching: reserves free chicks, as many of each kind as there are, and returns their unique
    /// numbers. Of the chicks of the substitutes' kind, the last `substitutes` must carry a spell.
    std::vector<int> ZhuaJiAction(const ChickCounts& needs, int substitutes = 0);
    /// Makes room by selling up to `number` free chicks or, failing those, hatching eggs.
    void RandReChilckOrEgg(int number);
    /// The loss of a card game: it takes all the eggs if there are no more than two.
    void RandDeEggEvent();
};

}  // namespace OrvModel
