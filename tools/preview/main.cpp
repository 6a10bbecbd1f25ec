/*
 * Reads the command line into a `Request`, turns its folder, screen size and paths into the form
 * that the drawing code expects, and saves the resulting sheet or scene as a PNG. Exceptions from
 * that work end as one message on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "platform/asset_folder.h"
#include "platform/screen_size.h"
#include "preview/preview.h"

namespace {

/// Lets the shell's patterns name assets: a file stands for the asset that it holds.
std::string ToAssetPath(const std::string& argument, const std::string& assetFolder) {
    namespace fs = std::filesystem;
    // With the folder "assets", the file "assets/hens/white.png" becomes "hens/white". An argument
    // that is no existing file passes through unchanged, as an asset path already.
    return fs::is_regular_file(argument) ? fs::relative(argument, assetFolder).replace_extension().string()
                                         : argument;
}

}  // namespace

int main(int argc, char** argv) {
    preview::Request request;
    std::string output = "preview.png";
    std::string size = "720x1280";
    bool asScene = false;

    CLI::App app("Draws sprites and templates to a PNG file with the game's own renderer.");
    app.add_option("paths", request.paths, "Asset paths, or files in the asset folder")->required();
    app.add_option("-o,--output", output, "The file to write")->capture_default_str();
    app.add_option("--assets", request.assetFolder, "The asset folder");
    app.add_option("--clip", request.clip, "The clip that rigs play");
    app.add_option("--time", request.times, "Seconds, such as 0,0.2,0.4; a picture for each")->delimiter(',');
    app.add_option("--cell", request.cell, "The side of a sheet's cells")->check(CLI::Range(64, 2048));
    // `Tiled` divides by the number of columns, so zero must not get through.
    app.add_option("--columns", request.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_flag("--scene", asScene, "Draws all the templates on one screen instead of a contact sheet");
    app.add_option("--size", size, "The scene's screen")->capture_default_str();
    app.add_option("--camera-y", request.cameraY, "The scene's camera")->capture_default_str();
    app.add_option("--show", request.show, "Objects of the scene to switch on")->delimiter(',');
    app.add_option("--hide", request.hide, "Objects of the scene to switch off")->delimiter(',');
    // Returns from `main` by itself after `--help` or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Has to come before the paths, which are made relative to the folder found here.
        request.assetFolder = platform::FindAssetFolder(request.assetFolder);
        request.size = platform::ParseScreenSize(size);
        // The stage's clock runs forward only, so "0.4,0" has to be drawn as 0, then 0.4.
        std::ranges::sort(request.times);
        for (std::string& path : request.paths) {
            path = ToAssetPath(path, request.assetFolder);
        }
        (asScene ? preview::DrawScene(request) : preview::DrawSheet(request)).SavePng(output);
        return EXIT_SUCCESS;
    } catch (...) {
        fmt::print(stderr, "preview: {}\n", engine::Describe(std::current_exception()));
        return EXIT_FAILURE;
    }
}
