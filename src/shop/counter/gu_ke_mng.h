#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "data/config/constants.h"
#include "engine/scene/scene_object.h"
#include "shop/counter/build_mode.h"

namespace OrvModel {

/// Lets customers ("gu ke") in, on a clock and by chance, and moves their queue up. The shop controller owns
/// it.
class GuKeMng : public engine::Tracked {
public:
    /// The points of `PathV3List`.
    enum PathPoint : std::size_t { kEntry, kCounter, kCorner, kExit };

    int GuKeOnlyId = 1;  ///< The next customer's id.
    /// Everyone who has come in and has not yet begun to walk out.
    std::map<int, engine::Handle<GuKeMode>> GuKeModeDic;
    std::vector<engine::Vec3> PathV3List;
    engine::ObjectHandle NpcPosObj;  ///< The customers' parent.
    engine::ObjectHandle QiPaoObj;   ///< The anchor of the order bubble ("qi pao").
    engine::Handle<BuildMode> CurBuildMode;
    bool IsYingYe = false;  ///< "Open for business".
    // Chances ("gai lv") in percent: that a dish is an unlocked one, and that a customer comes.
    int MenuGaiLv = 0;
    int JinKeGaiLv = 20;

    /// Builds the counter whose template that constant names, with its queue beginning at `waitePos`.
    void CreateBlackBuild(ConstantId id, engine::SceneObject& fatherObj, engine::Vec3 waitePos);
    void Init();
    void Update();

    /// Does nothing when the queue is full.
    void CreateGuKe();
    /// The head of the queue leaves, served or refused, and the others move up.
    void OverBuyIng(bool isOkTask);

private:
    /// The look for a customer of that template: one that the fewest of those in the shop wear, so that a
    /// queue rarely shows two alike. It draws on no chance, so that a seeded run stays the same.
    std::size_t ChooseLook(const GuKeMode& customer);

    float m_jianGeJinKeTime = 2;  ///< The seconds between two rolls for a customer.
    float m_runTime = 0;
    /// Of each template, by its name: the look to prefer among equals next time.
    std::map<std::string, std::size_t, std::less<>> m_nextLook;
};

}  // namespace OrvModel
