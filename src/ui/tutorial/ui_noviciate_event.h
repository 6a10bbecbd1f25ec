#pragma once

#include <deque>
#include <vector>

#include "core/async/orv_void.h"
#include "ui/framework/ui_base_component.h"
#include "ui/framework/ui_type.h"
#include "ui/speakers/end_panel.h"
#include "ui/speakers/speaker_boxes.h"

namespace OrvModel {

/// Drives the tutorial. The game asks for the first line of a chain in the `Xinshou` table, the player taps
/// through it, and its last line closes the talk or hands over to the game. No line is shown twice in a run,
/// so an open chain is never replaced, or its lesson and its hand-over would be lost: a request that comes
/// meanwhile waits for its end. Its view owns it.
class UINoviciateEvent final : public UIBaseComponent {
public:
    static constexpr auto kViewName = UIType::UINoviciateEvent;

    void Awake();

    /// The game's request for the chain that starts at `id`. A refused one changes nothing on the screen.
    void ShowInfo(int id);
    /// Shows the line, unless it is refused.
    void OpenIdInfo(int id);

    // What a tap on the last line of a chain does.

    /// Closes the talk.
    void NextOnClick();
    /// Opens the sign-in.
    void OnClickOne();
    /// Has the main view point at the first nest.
    void OnClickTwo();
    /// Moves the camera down to the counter, and goes on talking there.
    OrvVoid OnClickThree();
    /// Ends the tutorial.
    void OnClickFour();
    /// Releases the order that the shop has parked.
    void OnClickFive();
    /// Calls the rich customer.
    void OnClickSix();
    /// Opens the staff panel.
    void OnClickSeven();

    void ShowQianDaoUI();
    /// Ends the talk with a reward.
    void OverTalk(int money);

private:
    bool Accepts(int id) const;
    /// The tap on a line whose `NextId` is `code`.
    void Answer(int code);
    void ShowWaitingRequest();

    SpeakerBoxes speakers_;
    EndPanel endPanel_;
    /// Its children frame what a line speaks of, and are named by that line's id.
    engine::ObjectHandle marks_;
    /// The number of lines shown so far.
    int curIndex = 0;
    int m_lastId = 0;
    /// Every line shown in this run.
    std::vector<int> m_idList;
    /// The requests that came while a chain was open, oldest first.
    std::deque<int> waiting_;
    /// Requests are accepted; false while the camera moves.
    bool m_isClick = true;
    /// The camera move has begun.
    bool m_isOnClck19 = false;
};

}  // namespace OrvModel
