#include "resources/download/bundle_folder.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <vector>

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

/// An update deletes and replaces files, so a link would let it reach whatever the link points to.
void RefuseLink(const fs::path& path) {
    if (fs::is_symlink(fs::symlink_status(path))) {
        throw InvalidOperationError(fmt::format(
            "The bundle folder holds the symbolic link {}, and an update follows no link.", path.string()));
    }
}

fs::path Folder() {
    fs::path folder = PathHelper::AppHotfixResPath();
    return folder.has_filename() ? folder : folder.parent_path();
}

/// The files below the folder that the server does not list. Throws before anything is deleted when the
/// folder holds a link, at any depth.
std::vector<fs::path> StaleFiles(const fs::path& folder, const VersionConfig& remote) {
    std::vector<fs::path> stale;
    // The walk itself does not enter linked folders.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        RefuseLink(entry.path());
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && name != kVersionFile && !remote.FileInfoDict.contains(name)) {
            stale.push_back(entry.path());
        }
    }
    return stale;
}

/// Makes the folders from `folder` down to the one that holds `file`, one at a time, and refuses a link among
/// them.
void MakeFoldersFor(const fs::path& folder, const fs::path& file) {
    fs::path at = folder;
    RefuseLink(at);
    for (const fs::path& part : file.parent_path()) {
        at /= part;
        RefuseLink(at);
        fs::create_directory(at);
    }
}

}  // namespace

void BundleFolder::Prepare(const VersionConfig& remote) {
    constexpr char kNoFolder[] = "There is no folder for downloaded bundles: the game has no save folder.";
    if (engine::SaveFolder().empty()) {
        throw InvalidOperationError(kNoFolder);
    }
    const fs::path folder = Folder();
    RefuseLink(folder);
    fs::create_directories(folder);
    if (std::error_code ignored; fs::equivalent(folder, engine::SaveFolder(), ignored)) {
        throw InvalidOperationError("The bundle folder is a link to the folder of the saved game.");
    }
    // Without a save folder the bundles fall back to the shipped ones, whose unlisted files must stay.
    if (std::error_code ignored; fs::equivalent(folder, PathHelper::AppResPath(), ignored)) {
        throw InvalidOperationError(kNoFolder);
    }
    for (const fs::path& file : StaleFiles(folder, remote)) {
        fs::remove(file);
    }
}

void BundleFolder::Replace(const FileVersionInfo& file, std::string_view bytes) {
    const fs::path folder = Folder();
    const fs::path partial = folder / kPartialFile;
    const fs::path target = folder / file.File;
    MakeFoldersFor(folder, file.File);
    RefuseLink(partial);
    RefuseLink(target);
    try {
        WriteChecked(partial, bytes, file.MD5);
        fs::rename(partial, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

}  // namespace OrvModel
