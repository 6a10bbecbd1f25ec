#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/framework/wiring.h"
#include "ui/speakers/end_panel.h"

namespace OrvModel {

/// Drives the special event that asks a question: the right answer wins coins and the wrong one costs some,
/// and a video improves either outcome. Its view owns it.
class UIDilogueViewComponent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UIDilogue;

    void Awake();
    void Update();

    /// Asks one of the questions, at random.
    void ShowInfo();
    /// Shows the outcome of an answer. `money` is negative for a loss.
    void OverTalk(int money, bool isWin, const std::string& str);
    /// HuoDeJiangLi, "get the reward": pays `bei` ("times") the money. With the video's multiple, a video
    /// that is watched to its end pays as much again.
    void HuoDeJiangLi(int bei, int money);
    /// FaKuang, "fine": charges the negative `money`, or plays a video instead when `mian` ("waived").
    void FaKuang(bool mian, int money);

private:
    /// The panel that follows an answer.
    struct Outcome {
        Outcome() = default;
        Outcome(const engine::ObjectHandle& root, std::string_view coinTextPath);

        engine::ObjectHandle obj;
        TextHandle nameTxt;  ///< The coins won or lost.
        TextHandle jianJie;
        ButtonHandle okBtn;  ///< Accepts the outcome.
        ButtonHandle erBtn;  ///< Asks for the video.
    };

    void SwapAnswers();
    void Finish();

    engine::ObjectHandle talkViewObj;
    engine::ObjectHandle one_obj;  ///< The question.
    TextHandle one_jianJie;
    TextHandle one_nameTxt;
    ImageHandle one_icon;
    ButtonHandle okBtn;  ///< The right answer.
    ButtonHandle erBtn;  ///< The wrong one.
    TextHandle ok_Text;
    TextHandle er_Text;
    Outcome two;    ///< After the right answer.
    Outcome three;  ///< After the wrong one.
    EndPanel endPanel_;

    bool m_isClose = false;
    float m_closeTime = 0;
};

}  // namespace OrvModel
