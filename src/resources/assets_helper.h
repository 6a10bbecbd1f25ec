#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"
#include "engine/scene/scene_object.h"

namespace OrvModel {

namespace ResourcesHelper {

/// The asset of whatever kind, or null.
std::shared_ptr<engine::Asset> Load(std::string_view path);

}  // namespace ResourcesHelper

/// The typed loaders. Every load is synchronous, and a missing asset is no error until it is used.
namespace AssetsHelper {

/// A new instance in the scene with `isInstan`; without, the stored template itself, so that a change to it
/// shows in every later instance. Throws `InvalidCastError` for another kind of asset.
engine::ObjectHandle LoadTemplate(std::string_view path, bool isInstan);

/// Null for another kind of asset too.
std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path, bool isPng = false);

/// Throws `InvalidCastError` for another kind of asset.
std::shared_ptr<engine::AudioClip> LoadAudio(std::string_view path);

}  // namespace AssetsHelper
}  // namespace OrvModel
