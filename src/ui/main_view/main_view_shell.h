#pragma once

#include <string>

#include "engine/base/handle.h"

namespace engine {
class Text;
}

namespace OrvModel {

/// What a panel may ask of the main view. The view owns its panels, so they keep a plain reference to this.
class MainViewShell {
public:
    /// Adds to the coins ("Glob"), shows the new total on every coin text and saves it. There is no lower
    /// bound: the caller checks that the player can pay.
    virtual void UpdateGlobEvent(int delta) = 0;
    /// Has `UpdateGlobEvent` write the total to a panel's own coin text too.
    virtual void AddCoinText(engine::Handle<engine::Text> text) = 0;

    /// Shows a line above everything else for a moment.
    virtual void ShowTip(const std::string& text) = 0;
    /// Lets coins fly up to the coin total.
    virtual void PlayMoneyFly() = 0;

    virtual void SetHudShown(bool shown) = 0;

    /// JiWo, "nest": shows the "+" button over each nest that is built and has no hen.
    virtual void SetJiWoEvent() = 0;
    /// The same for one nest, counted from 1.
    virtual void RefreshNestButton(int nest) = 0;

    /// The tutorial's marks over the nests: its hand, and the dimmer around the first nest.
    virtual void HideNestPointer() = 0;
    virtual void HideNestDimmer() = 0;
    /// Shows the hand again if the dimmer still waits for the first hen.
    virtual void ReturnNestPointer() = 0;

protected:
    ~MainViewShell() = default;
};

}  // namespace OrvModel
