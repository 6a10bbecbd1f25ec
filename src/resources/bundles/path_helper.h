#pragma once

#include <string>

/// The two folders that hold bundle files.
namespace OrvModel::PathHelper {

/// Where downloaded bundles go: a folder of their own below the save's, since an update deletes the files
/// that it does not know. A run that keeps no data on the device has only the shipped folder.
std::string AppHotfixResPath();

/// The streaming-assets folder, with the bundles that are shipped with the game.
std::string AppResPath();
inline std::string AppResPath4Web() {
    return AppResPath();
}

}  // namespace OrvModel::PathHelper
