#pragma once

#include <string_view>

#include "resources/download/version_config.h"

/// The changes that an update makes to the device's bundle folder.
namespace OrvModel::BundleFolder {

/// Creates the folder, or deletes the files in it and in its subfolders that the server no longer lists.
/// Throws before anything is deleted when the folder is a symbolic link or holds one, naming it.
void Prepare(const VersionConfig& remote);

/// Puts the file in place in one step. When the bytes do not have its digest, or cannot be written, or a
/// symbolic link stands on the way, this throws and the old file stays.
void Replace(const FileVersionInfo& file, std::string_view bytes);

}  // namespace OrvModel::BundleFolder
