#pragma once

#include <filesystem>
#include <string>

namespace OrvModel::MD5Helper {

/// The digest of the file's content as 32 lower-case digits. Throws `std::filesystem::filesystem_error` when
/// the file cannot be read.
std::string FileMD5(const std::filesystem::path& filePath);

}  // namespace OrvModel::MD5Helper
