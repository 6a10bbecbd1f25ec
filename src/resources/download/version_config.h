#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/object.h"

namespace OrvModel {

inline constexpr char kVersionFile[] = "Version.txt";

struct FileVersionInfo {
    std::string File;
    /// 32 lower-case hexadecimal digits.
    std::string MD5;
    std::int64_t Size = 0;
};

/// The version manifest: the bundle files that a server has, or that were shipped with the game.
struct VersionConfig : Object {
    /// Throws `FormatError` for a damaged text, and for a file name that would leave the bundle folder.
    static VersionConfig Parse(std::string_view json);

    /// Adds the size of every file to `TotalSize`.
    void EndInit() override;

    std::int32_t Version = 0;
    std::int64_t TotalSize = 0;
    tsl::ordered_map<std::string, FileVersionInfo> FileInfoDict;
};

}  // namespace OrvModel
