#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A link to a directory is never followed, so no walk leaves its tree or goes round in a circle.
namespace OrvModel::FileHelper {

/// Appends the files of the directory, then those of each subdirectory in turn.
void GetAllFiles(std::vector<std::string>& files, const std::filesystem::path& dir);

/// Deletes everything in the directory, which itself stays.
void CleanDirectory(const std::filesystem::path& dir);

/// Overwrites files of the same name. Refuses a target whose full path begins with the source's, whatever the
/// case, which includes a sibling with a longer name. A missing source is no error.
void CopyDirectory(const std::filesystem::path& srcDir, const std::filesystem::path& tgtDir);

}  // namespace OrvModel::FileHelper
