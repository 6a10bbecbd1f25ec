#pragma once

#include <string_view>

/// The names of the views. A view's template is "Bundles/UI/" followed by its name.
namespace OrvModel::UIType {

/// The title screen, with the loading bar.
inline constexpr std::string_view UILogin = "UILogin";
/// The main view over the running shop.
inline constexpr std::string_view UIGame = "UIGame";
/// PiaoZi: the lines that scroll across the screen.
inline constexpr std::string_view UIPiaoZi = "UIPiaoZi";
/// QianDao: the daily sign-in.
inline constexpr std::string_view UIQianDao = "UIQianDao";
/// The choice dialogue.
inline constexpr std::string_view UIDilogue = "UIDialogueEvent";
/// A talk between two speakers.
inline constexpr std::string_view UITalkEvent = "UITalkEvent";
/// HuoDong, "activity": the card guess.
inline constexpr std::string_view UIHuoDongEvent = "UIHuoDongEvent";
/// The tutorial.
inline constexpr std::string_view UINoviciateEvent = "UINoviciateEvent";
/// The toast.
inline constexpr std::string_view UINoAds = "UINoAds";
/// Says that the save is damaged, or that progress is not being saved.
inline constexpr std::string_view UISaveNotice = "UISaveNotice";

// Reserved names, without a view.
inline constexpr std::string_view Root = "Root";
inline constexpr std::string_view UILoading = "UILoading";
inline constexpr std::string_view UIFight = "UIFight";
inline constexpr std::string_view UIFightOther = "UIFightOther";
inline constexpr std::string_view UISign = "UISign";
inline constexpr std::string_view UISet = "UISet";
inline constexpr std::string_view UIFail = "UIFail";
inline constexpr std::string_view UIRecommend = "UIRecommend";
inline constexpr std::string_view UIRandom = "UIRandomRole";
inline constexpr std::string_view UIHead = "UIHead";
inline constexpr std::string_view UIUpdate = "UIUpdate";

}  // namespace OrvModel::UIType
