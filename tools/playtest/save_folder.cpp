/*
 * An empty path asks for a temporary folder, which the destructor removes with its contents; a
 * given path is neither created nor removed here.
 */
#include "playtest/save_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace playtest {

// `isTemporary_` must look at `path_`, as `given` has been moved from.
SaveFolder::SaveFolder(std::string given) : path_(std::move(given)), isTemporary_(path_.empty()) {
    if (isTemporary_) {
        path_ = (std::filesystem::temp_directory_path() / "dravel-playtest-XXXXXX").string();
        // `mkdtemp` writes the final name into `path_` itself.
        if (mkdtemp(path_.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot make a folder for the save");
        }
    }
}

SaveFolder::~SaveFolder() {
    if (isTemporary_) {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace playtest
