#pragma once

#include <string>
#include <vector>

#include "engine/draw/world_drawing.h"
#include "engine/rig/curve.h"
#include "engine/scene/scene_object.h"

// Holders for whoever edits scenes and data. No rule of the game reads them.
namespace OrvModel {

/// Keeps a curve on a scene object.
class AnimCurve final : public engine::Behaviour {
public:
    engine::Curve anim;

    void Read(const engine::Properties& properties) override {
        anim = engine::Curve::Read(properties, "anim");
    }
};

/// Marks a backdrop.
class BGController final : public engine::Behaviour {
public:
    engine::Handle<engine::WorldSprite> bg;

private:
    void OnAssembled() override { bg = Owner().TryGetInTree<engine::WorldSprite>(); }
};

/// A cool-down ("CD") marker that hides itself.
class CdShowClass final : public engine::Behaviour {
public:
    void CdShow(int /*value*/) { Owner().SetActive(false); }
};

struct Inventory {};

struct StaffInfoClass {
    std::vector<std::string> EggIdList;
    std::vector<int> ChickList;
};

struct StaffInfoListClass {
    std::vector<StaffInfoClass> StaffInfoClassList;
    std::vector<int> ChickList;
};

}  // namespace OrvModel
