/*
 * Loads assets by path and narrows them to the type that the caller wants. Templates and audio go
 * through LoadExactly, which tells a missing asset from one of another kind. Sprites go straight
 * to the typed Load of the engine's assets.
 */
#include "resources/assets_helper.h"

#include <fmt/core.h>

#include "core/errors.h"
#include "core/type_name.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"

namespace OrvModel {
namespace {

template <class T>
std::shared_ptr<T> LoadExactly(std::string_view path) {
    const std::shared_ptr<engine::Asset> asset = ResourcesHelper::Load(path);
    // The cast gives null for a missing asset as well as for a wrong type, so the test below looks
    // at both pointers: only an asset that exists and does not fit throws.
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) {
        throw InvalidCastError(fmt::format("The asset '{}' is no {}.", path, TypeName(typeid(T))));
    }
    return typed;
}

}  // namespace

std::shared_ptr<engine::Asset> ResourcesHelper::Load(std::string_view path) {
    return engine::GetAssets().Load(path);
}

engine::ObjectHandle AssetsHelper::LoadTemplate(std::string_view path, bool isInstan) {
    const auto stored = LoadExactly<engine::Template>(path);
    if (!stored) {
        // The handle carries the reason, so the path is still known where the missing object comes
        // to be used.
        return engine::ObjectHandle::Missing(fmt::format("there is no template '{}'", path));
    }
    return isInstan ? engine::GetScene().Instantiate(stored->Root()) : &stored->Root();
}

std::shared_ptr<engine::Sprite> AssetsHelper::LoadSprite(std::string_view path, bool /*isPng*/) {
    return engine::GetAssets().Load<engine::Sprite>(path);
}

std::shared_ptr<engine::AudioClip> AssetsHelper::LoadAudio(std::string_view path) {
    return LoadExactly<engine::AudioClip>(path);
}

}  // namespace OrvModel
