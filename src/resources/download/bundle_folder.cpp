#include "resources/download/bundle_folder.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "core/errors.h"
#include "core/helpers/md5_helper.h"
#include "engine/engine.h"
#include "resources/bundles/path_helper.h"

namespace OrvModel {
namespace {

namespace fs = std::filesystem;

/// One that a crash leaves behind is swept up by the next update, like any unlisted file.
constexpr char kPartialFile[] = ".partial";

void WriteChecked(const fs::path& path, std::string_view bytes, const std::string& expected) {
    std::ofstream stream(path, std::ios::binary);
    stream << bytes;
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + path.string());
    }
    if (const std::string digest = MD5Helper::FileMD5(path); digest != expected) {
        throw FormatError(fmt::format("the MD5 digest is {}, not {}", digest, expected));
    }
}

}  // namespace

void BundleFolder::Prepare(const VersionConfig& remote) {
    const fs::path folder = PathHelper::AppHotfixResPath();
    fs::create_directories(folder);
    if (std::error_code ignored; fs::equivalent(folder, engine::SaveFolder(), ignored)) {
        throw InvalidOperationError("The bundle folder is a link to the folder of the saved game.");
    }
    // Without a save folder the bundles fall back to the shipped ones, whose unlisted files must stay.
    if (std::error_code ignored; fs::equivalent(folder, PathHelper::AppResPath(), ignored)) {
        throw InvalidOperationError(
            "There is no folder for downloaded bundles: the game has no save folder.");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name != kVersionFile && !remote.FileInfoDict.contains(name)) {
            fs::remove(entry);
        }
    }
}

void BundleFolder::Replace(const FileVersionInfo& file, std::string_view bytes) {
    const fs::path folder = PathHelper::AppHotfixResPath();
    const fs::path partial = folder / kPartialFile;
    const fs::path target = folder / file.File;
    try {
        WriteChecked(partial, bytes, file.MD5);
        fs::create_directories(target.parent_path());
        fs::rename(partial, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

}  // namespace OrvModel
