#include "core/helpers/file_helper.h"

#include <stdexcept>

#include <boost/algorithm/string/predicate.hpp>

namespace OrvModel::FileHelper {
namespace {

namespace fs = std::filesystem;

struct Listing {
    std::vector<fs::path> files;
    std::vector<fs::path> directories;
};

Listing List(const fs::path& dir) {
    Listing listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        (entry.is_directory() && !entry.is_symlink() ? listing.directories : listing.files).push_back(entry);
    }
    return listing;
}

}  // namespace

void GetAllFiles(std::vector<std::string>& files, const fs::path& dir) {
    const Listing listing = List(dir);
    files.insert(files.end(), listing.files.begin(), listing.files.end());
    for (const fs::path& directory : listing.directories) {
        GetAllFiles(files, directory);
    }
}

void CleanDirectory(const fs::path& dir) {
    const Listing listing = List(dir);
    for (const fs::path& directory : listing.directories) {
        fs::remove_all(directory);
    }
    for (const fs::path& file : listing.files) {
        fs::remove(file);
    }
}

void CopyDirectory(const fs::path& srcDir, const fs::path& tgtDir) {
    const auto fullPath = [](const fs::path& path) {
        return fs::weakly_canonical(fs::absolute(path)).string();
    };
    if (boost::istarts_with(fullPath(tgtDir), fullPath(srcDir))) {
        throw std::invalid_argument("父目录不能拷贝到子目录！");
    }
    if (!fs::exists(srcDir)) {
        return;
    }
    fs::create_directories(tgtDir);
    const Listing listing = List(srcDir);
    for (const fs::path& file : listing.files) {
        const fs::path target = tgtDir / file.filename();
        if (fs::is_directory(file)) {
            fs::remove(target);
            fs::copy_symlink(file, target);
        } else {
            fs::copy_file(file, target, fs::copy_options::overwrite_existing);
        }
    }
    for (const fs::path& directory : listing.directories) {
        CopyDirectory(directory, tgtDir / directory.filename());
    }
}

}  // namespace OrvModel::FileHelper
