#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace OrvModel {

/// The main view's two pools of things that rise from a point of the shop and fade: coin amounts, and
/// markers for a wait ("cd", cool-down). What is asked for while its whole pool is showing is dropped.
class FloatingTexts {
public:
    explicit FloatingTexts(const engine::ObjectHandle& cd_content);

    void ShowMoneyText(engine::Vec3 position, int money);
    void ShowCdText(engine::Vec3 position);

private:
    std::vector<engine::ObjectHandle> cd_cdList;
    std::vector<engine::ObjectHandle> cd_moneyList;
};

}  // namespace OrvModel
