#include "resources/download/version_config.h"

#include <fmt/core.h>

#include "core/helpers/saturate.h"
#include "core/serialization/json_helper.h"
#include "engine/base/quote.h"
#include "engine/bundles/archive.h"

namespace OrvModel {

BOOST_DESCRIBE_STRUCT(FileVersionInfo, (), (File, MD5, Size))
BOOST_DESCRIBE_STRUCT(VersionConfig, (), (Version, TotalSize, FileInfoDict))

namespace {

/// Room for thousands of files. Reading an object takes time by the square of its members.
constexpr std::size_t kLongestManifest = 512 << 10;

}  // namespace

VersionConfig VersionConfig::Parse(std::string_view json) {
    if (json.size() > kLongestManifest) {
        throw FormatError("The version manifest is too long.");
    }
    auto config = JsonHelper::FromJson<VersionConfig>(json);
    for (const auto& [name, info] : config.FileInfoDict) {
        if (!engine::IsPlainRelativeName(name) || !engine::IsPlainRelativeName(info.File)) {
            throw FormatError(
                fmt::format("The entry {} names no file within the bundle folder.", engine::Quote(name)));
        }
        if (info.Size < 0) {
            throw FormatError(fmt::format("The entry {} has a negative size.", engine::Quote(name)));
        }
    }
    return config;
}

void VersionConfig::EndInit() {
    for (const auto& [name, info] : FileInfoDict) {
        TotalSize = SaturateAdd(TotalSize, info.Size);
    }
}

}  // namespace OrvModel
