#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/ui/pressable.h"

namespace engine {

/// A switch that a click flips. It shows its state by activating one descendant while it is on and another
/// while it is off.
class Toggle final : public Pressable {
public:
    /// Gets the new state whenever it changes, by a click, by `SetOn` or through the group.
    Signal<bool> onValueChanged;

    bool IsOn() const { return on_; }
    /// Switching it on first switches off the others of its group.
    void SetOn(bool on);

    void Read(const Properties& properties) override;

private:
    void OnAssembled() override { ShowState(); }
    void OnClick() override;

    void ShowState();

    bool on_ = false;
    std::string onMark_;
    std::string offMark_;
};

/// Makes the toggles below its object a choice of one: a click cannot switch off the one that is on.
class ToggleGroup final : public Widget {};

}  // namespace engine
