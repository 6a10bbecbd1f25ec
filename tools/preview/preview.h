#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/draw/bitmap.h"

namespace preview {

/// What to draw. Paths are those of assets: from the asset folder, without the extension.
struct Request {
    std::string assetFolder;
    std::vector<std::string> paths;
    /// Played by every rig that has it.
    std::string clip;
    /// Seconds after the templates have appeared, rising. Each gives a picture.
    std::vector<double> times{0};

    // A contact sheet.
    int cell = 240;
    int columns = 6;

    // A scene.
    engine::Vec2 size = engine::kDesignSize;
    float cameraY = -3.5F;
    /// Objects to switch on and off, by name or as `ancestor/name`.
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

/// Each sprite or world template, at each time, fitted into a labelled cell.
platform::Bitmap DrawSheet(const Request& request);

/// All the templates together, as the screen would show them; the pictures of several times stand side by
/// side.
platform::Bitmap DrawScene(const Request& request);

}  // namespace preview
