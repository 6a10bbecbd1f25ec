#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The contents of a zip file, by file name.
using Archive = std::map<std::string, std::string, std::less<>>;

/// A bundle is unpacked into memory, so these keep a hostile one from exhausting it.
inline constexpr std::size_t kMostFilesInArchive = 4096;
inline constexpr std::size_t kMostBytesInArchive = 128 << 20;

/// Unpacks a zip file. Throws `DataError` when it is missing, damaged or too large, or holds a name that is
/// not a plain relative one. Any thread may call it.
Archive ReadArchive(const std::string& path);

/// Whether the name is pieces joined by "/" that stay below whatever folder it is appended to.
bool IsPlainRelativeName(std::string_view name);

}  // namespace engine
