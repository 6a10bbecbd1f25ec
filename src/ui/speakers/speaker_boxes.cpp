/*
 * Shows one line of a conversation in one of two boxes and hands the tap on it to the caller. Say
 * closes both boxes before it fills and shows the chosen one, so a tap handler from the previous
 * line does not outlive it.
 */
#include "ui/speakers/speaker_boxes.h"

#include <utility>

namespace OrvModel {

SpeakerBoxes::Box::Box(const engine::ObjectHandle& root)
    : button(root->Get<engine::Button>()),
      jianJie(root->Find<engine::Text>("speakUI/jianJie")),
      nameTxt(root->Find<engine::Text>("speakUI/nameTxt")),
      icon(root->Find<engine::Image>("icon")) {}

SpeakerBoxes::SpeakerBoxes(const engine::ObjectHandle& talkView)
    : talkViewObj(talkView), one(talkView->Find("one")), two(talkView->Find("two")) {}

void SpeakerBoxes::Say(const SpokenLine& line, std::function<void()> onTap) {
    // Also when the box stays the same, so that it plays its opening clip for every line.
    Close();

    const Box& box = line.side == 0 ? one : two;
    SetPicture(box.icon, line.icon);
    box.nameTxt->text = line.name;
    box.jianJie->text = line.text;
    box.button->onClick.Set(std::move(onTap));
    SetShown(box.button, true);
    talkViewObj->SetActive(true);
}

void SpeakerBoxes::Close() {
    talkViewObj->SetActive(false);
    // Clears the handlers as well as hiding the buttons, which drops whatever the old callbacks
    // captured.
    for (const Box* box : {&one, &two}) {
        box->button->onClick.Clear();
        SetShown(box->button, false);
    }
}

}  // namespace OrvModel
