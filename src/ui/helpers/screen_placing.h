#pragma once

#include "engine/scene/scene_object.h"

namespace OrvModel::UnitFactory {

/// The local position at which the widget `obj` covers a point of the shop. The origin for a widget without
/// a parent.
engine::Vec3 WorldPointToUILocalPoint(engine::Vec3 point, const engine::SceneObject& obj);

/// Moves the widget `obj` over a point of the shop.
void ShowTowerUpgrade(engine::Vec3 point, engine::SceneObject& obj);

}  // namespace OrvModel::UnitFactory
