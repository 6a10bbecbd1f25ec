/*
 * Plays a randomly drawn script of consecutive `Talk` rows, where a tap on a line opens the next
 * row and a tap on the last one pays its reward. ShowInfo must run first, as it sets the list and
 * the counter by which OpenIdInfo recognises the last line.
 */
#include "ui/special_events/ui_talk_view_component.h"

#include "core/components/entity.h"
#include "core/events/event_id_type.h"
#include "data/config/columns.h"
#include "data/config/config.h"
#include "data/config/constants.h"
#include "engine/base/random.h"

namespace OrvModel {

void UITalkViewComponent::Awake() {
    speakers_ = SpeakerBoxes(Part("TalkView"));
    endPanel_ = EndPanel(Part("OverView"));
}

void UITalkViewComponent::ShowInfo() {
    endPanel_.Hide();

    const std::vector<IdRange> scripts = ParseRanges(ConstantText(ConstantId::TalkScripts));
    const int drawn = engine::GetRandom().Int(0, static_cast<int>(scripts.size()));
    const IdRange script = scripts.at(static_cast<std::size_t>(drawn));
    idList.clear();
    // For rows 5 to 8 the list is 5, 6, 7. The counter reaches 3 at row 8, which is no longer
    // below the size, so that line pays. A script of one row leaves the list empty and pays on its
    // first tap.
    for (int id = script.first; id < script.last; ++id) {
        idList.push_back(id);
    }
    curIndex = 0;
    OpenIdInfo(script.first);
}

void UITalkViewComponent::OpenIdInfo(int id) {
    const Record<Talk> talk = GetConfig<Talk>(id);
    const SpokenLine line{talk->Name, talk->Icon, talk->NeiRong, talk->LeftOrRigth};
    const Ref<UITalkViewComponent> self = this;
    if (curIndex < idList.size()) {
        speakers_.Say(line, [self, id] { self->OpenIdInfo(id + 1); });
    } else {
        speakers_.Say(line, [self, talk] { self->OverTalk(talk->JiangLi); });
    }
    ++curIndex;
}

void UITalkViewComponent::OverTalk(int money) {
    speakers_.Close();
    endPanel_.Pay(money);
    Game::EventSystem().Run(EventIdType::RevoidChuFaEvent);
}

}  // namespace OrvModel
