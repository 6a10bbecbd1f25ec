#pragma once

#include <string>

namespace OrvModel {

enum class GameMode { Test = 0, Release = 1 };

/// The build settings. `Init` fills in its own two before anything else starts.
struct Define {
    /// The settings of this run.
    static Define& Current();

    bool IsAsync = true;
    bool IsEditorMode = false;
    bool IsInterpreted = false;
    OrvModel::GameMode GameMode = OrvModel::GameMode::Test;
    /// Whether resource paths are those of the asset bundles ("ab").
    bool LoadRes_ab = false;
    /// Prefixes the keys of the preference store.
    std::string GameName = "Dravel";
};

}  // namespace OrvModel
