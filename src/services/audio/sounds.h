#pragma once

#include <string_view>

namespace OrvModel {

/// The names of the game's sounds in the resource folder.
namespace SoundName {

inline constexpr std::string_view Music = "bgm";
inline constexpr std::string_view Click = "点击";
inline constexpr std::string_view TooFewCoins = "lesscoin";
inline constexpr std::string_view BlindBox = "lottery";
inline constexpr std::string_view CoinsCollected = "coins";
inline constexpr std::string_view DishFried = "finish";
inline constexpr std::string_view GoldenEgg = "拾取金币";
/// Followed by a number from 1 to `kHenCalls`.
inline constexpr std::string_view HenCall = "noisy";
inline constexpr int kHenCalls = 4;

}  // namespace SoundName

// The three ways in which the shop and the views use `AudioManager::PlayAudio`.

void PlayEffect(std::string_view name);
/// One of the hens' calls, at random.
void PlayHenCall();
/// The shop's tune from its beginning, looped and fading in.
void PlayMusic();

}  // namespace OrvModel
