/*
 * Passes whole numbers, texts and floats to the engine's preferences, with each key put under the
 * game's name first, so that reads and writes meet at the same entry.
 */
#include "data/save/prefs_helper.h"

#include "core/define.h"
#include "engine/device/preferences.h"

namespace OrvModel::PrefsHelper {
namespace {

// The name and the key are joined without a separator: "Shop" and "Mute" would give "ShopMute".
// Changing this rule would cut the game off from values already stored.
std::string FullKey(const std::string& key) {
    return Define::Current().GameName + key;
}

}  // namespace

void SaveDataByInt(int value, const std::string& key) {
    engine::GetPreferences().SetInt(FullKey(key), value);
}

int GetDataByInt(const std::string& key, int defaultValue) {
    return engine::GetPreferences().GetInt(FullKey(key), defaultValue);
}

void SaveDataByString(const std::string& value, const std::string& key) {
    engine::GetPreferences().SetString(FullKey(key), value);
}

std::string GetDataByString(const std::string& key, const std::string& defaultValue) {
    return engine::GetPreferences().GetString(FullKey(key), defaultValue);
}

void SaveDataByFloat(float value, const std::string& key) {
    engine::GetPreferences().SetFloat(FullKey(key), value);
}

float GetDataByFloat(const std::string& key, float defaultValue) {
    return engine::GetPreferences().GetFloat(FullKey(key), defaultValue);
}

}  // namespace OrvModel::PrefsHelper
