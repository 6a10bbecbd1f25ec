#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// The root of the project's tree.
std::filesystem::path SourceDir();

/// The assets that the game ships with.
std::filesystem::path ShippedAssets();

/// A new, empty folder that is removed with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// Writes a file below the folder, making the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view content) const;

private:
    std::filesystem::path path_;
};

}  // namespace support
