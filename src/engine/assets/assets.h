#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class BehaviourRegistry;
class TemplateReader;

/// Where asset files come from. Names are relative, with "/" and their extension.
class AssetFiles {
public:
    virtual ~AssetFiles() = default;

    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// The names of all the files below a folder, sorted; "" is the top.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

/// The files of a folder on the device. A name that would leave the folder finds nothing.
std::unique_ptr<AssetFiles> FilesInFolder(std::string folder);

/// Loads assets by path, without the extension, and keeps them. The engine owns the one for the built-in
/// resource folder. A malformed file throws `DataError`.
class Assets {
public:
    /// Sees each newly decoded asset, and returns the one to keep in its place.
    using Adopter = std::function<std::shared_ptr<Asset>(std::shared_ptr<Asset>)>;

    Assets(std::unique_ptr<AssetFiles> files, const BehaviourRegistry& behaviours, Adopter adopt = {});
    ~Assets();

    /// The asset of whatever kind, or null.
    std::shared_ptr<Asset> Load(std::string_view path);

    /// Null when there is no `T` at the path.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }

    /// Throws `MissingError` when there is no `T` at the path.
    template <class T>
    std::shared_ptr<T> Require(std::string_view path) {
        auto asset = Load<T>(path);
        if (!asset) {
            ThrowNotFound(path);
        }
        return asset;
    }

    const AssetFiles& Files() const { return *files_; }

private:
    std::shared_ptr<Asset> Decode(const std::string& path);
    [[noreturn]] static void ThrowNotFound(std::string_view path);

    std::unique_ptr<AssetFiles> files_;
    std::unique_ptr<TemplateReader> templates_;
    Adopter adopt_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_;
    std::set<std::string> beingLoaded_;
};

Assets& GetAssets();

}  // namespace engine
