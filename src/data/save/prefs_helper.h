#pragma once

#include <string>

/// Typed preferences under the game's name, apart from the saved game. They reach the device with
/// the store's next save.
namespace OrvModel::PrefsHelper {

void SaveDataByInt(int value, const std::string& key);
int GetDataByInt(const std::string& key, int defaultValue);
void SaveDataByString(const std::string& value, const std::string& key);
std::string GetDataByString(const std::string& key, const std::string& defaultValue);
void SaveDataByFloat(float value, const std::string& key);
float GetDataByFloat(const std::string& key, float defaultValue);

}  // namespace OrvModel::PrefsHelper
