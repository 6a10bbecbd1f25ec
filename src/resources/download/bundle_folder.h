#pragma once

#include <string_view>

#include "resources/download/version_config.h"

/// The changes that an update makes to the device's bundle folder.
namespace OrvModel::BundleFolder {

/// Creates the folder, or deletes the files in it that the server no longer lists.
void Prepare(const VersionConfig& remote);

/// Puts the file in place in one step. When the bytes do not have its digest, or cannot be written, this
/// throws and the old file stays.
void Replace(const FileVersionInfo& file, std::string_view bytes);

}  // namespace OrvModel::BundleFolder
