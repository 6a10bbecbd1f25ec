#pragma once

#include <functional>
#include <string>

#include "ui/framework/wiring.h"

namespace OrvModel {

/// One line of a conversation.
struct SpokenLine {
    std::string name;
    /// The whole path of the speaker's portrait.
    std::string icon;
    std::string text;
    /// 0 for the first box, anything else for the second.
    int side = 0;
};

/// The two boxes in which the talks and the tutorial show their lines, one at a time. While a line is shown
/// they cover the screen, and a tap anywhere answers it. A member of the view's component.
class SpeakerBoxes {
public:
    SpeakerBoxes() = default;
    explicit SpeakerBoxes(const engine::ObjectHandle& talkView);

    /// Replaces the line on the screen, and what a tap does.
    void Say(const SpokenLine& line, std::function<void()> onTap);
    void Close();
    bool IsOpen() const { return talkViewObj->IsActive(); }

private:
    struct Box {
        Box() = default;
        explicit Box(const engine::ObjectHandle& root);

        ButtonHandle button;
        TextHandle jianJie;  ///< JianJie, "summary": the line.
        TextHandle nameTxt;
        ImageHandle icon;
    };

    engine::ObjectHandle talkViewObj;
    Box one;
    Box two;
};

}  // namespace OrvModel
