#pragma once

#include "engine/scene/scene_object.h"

// Coins that the farm pays, with a floating text over their source.
namespace OrvModel {

/// The few coins for a tap on a hen or an egg.
void PayForTap(const engine::SceneObject& tapped);

/// The price of an egg or a chick.
void PayForSale(const engine::SceneObject& sold, int price);

}  // namespace OrvModel
