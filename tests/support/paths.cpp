/*
 * Locates the project's files from a root fixed at compile time, and ties a scratch folder on disk
 * to the life of a TempDir.
 */
#include "support/paths.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace support {

std::filesystem::path SourceDir() {
    return DRAVEL_SOURCE_DIR;
}

std::filesystem::path ShippedAssets() {
    return SourceDir() / "assets";
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dravel-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds the
    // real name only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::filesystem::path& relative, std::string_view content) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace support
