/*
 * Serves asset files from one folder on disk, under names relative to that folder. Reading and
 * listing put the name through the same check first, so a name that is absolute or contains `..`
 * finds nothing instead of throwing. A missing file also gives nothing, while one that is there
 * but cannot be opened throws.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FolderFiles final : public AssetFiles {
public:
    explicit FolderFiles(fs::path root) : root_(std::move(root)) {}

    std::optional<std::string> Read(const std::string& name) const override {
        std::error_code ignored;
        if (!StaysInside(name) || !fs::is_regular_file(root_ / name, ignored)) {
            return std::nullopt;
        }
        std::ifstream file(root_ / name, std::ios::binary);
        if (!file) {
            throw std::runtime_error("cannot read " + (root_ / name).string());
        }
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }

    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> names;
        if (!StaysInside(folder)) {
            return names;
        }
        std::error_code ignored;
        // A missing folder sets the error code and gives the end iterator, so the list is empty.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ / folder, ignored)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().lexically_relative(root_).generic_string());
            }
        }
        // The file system promises no order, so sorting keeps the result the same between runs.
        std::ranges::sort(names);
        return names;
    }

private:
    // Looks only at the parts of the name, not at the disk. An empty root refuses all names, which
    // would otherwise resolve against the working directory.
    bool StaysInside(const fs::path& name) const {
        return !root_.empty() && name.is_relative() &&
               std::find(name.begin(), name.end(), "..") == name.end();
    }

    fs::path root_;
};

}  // namespace

std::unique_ptr<AssetFiles> FilesInFolder(std::string folder) {
    return std::make_unique<FolderFiles>(std::move(folder));
}

}  // namespace engine
