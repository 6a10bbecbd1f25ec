/*
 * Keeps a switch's state, the descendants that show it and the other toggles of its group in step.
 * Clicks and code both go through `SetOn`, which finds the nearest group upwards and then that
 * group's members downwards.
 */
#include "engine/ui/toggle.h"

#include <vector>

#include "engine/assets/properties.h"
#include "engine/ui/widget_walk.h"

namespace engine {
namespace {

/// The toggles at and below `object` that have no nearer group.
void CollectMembers(const SceneObject& object, std::vector<Toggle*>& members) {
    if (auto* toggle = object.TryGet<Toggle>()) {
        members.push_back(toggle);
    }
    for (const SceneObject& child : object.Children()) {
        if (child.TryGet<ToggleGroup>() == nullptr) {
            CollectMembers(child, members);
        }
    }
}

}  // namespace

void Toggle::SetOn(bool on) {
    // Also keeps members that are already off from emitting.
    if (on == on_) {
        return;
    }
    on_ = on;
    ShowState();
    if (const auto* group = FindAtOrAbove<ToggleGroup>(&Owner()); on && group != nullptr) {
        std::vector<Toggle*> members;
        CollectMembers(group->Owner(), members);
        for (Toggle* member : members) {
            if (member != this) {
                // Switching off does not look at the group, so this goes no deeper. The others
                // emit false before this toggle emits true.
                member->SetOn(false);
            }
        }
    }
    onValueChanged.Emit(on);
}

void Toggle::Read(const Properties& properties) {
    Pressable::Read(properties);
    // Sets the state without emitting; `OnAssembled` shows it later.
    properties.Read("on", on_);
    properties.Read("mark", onMark_);
    properties.Read("offMark", offMark_);
}

void Toggle::OnClick() {
    // In a group the argument is always true, so clicking the toggle that is on changes nothing.
    SetOn(!on_ || FindAtOrAbove<ToggleGroup>(&Owner()) != nullptr);
}

void Toggle::ShowState() {
    if (!onMark_.empty()) {
        Owner().Find(onMark_)->SetActive(on_);
    }
    if (!offMark_.empty()) {
        Owner().Find(offMark_)->SetActive(!on_);
    }
}

}  // namespace engine
