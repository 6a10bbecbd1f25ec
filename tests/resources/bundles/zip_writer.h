#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace support {

/// Writes a zip file of these files, by name, making the folders on the way.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files);

}  // namespace support
