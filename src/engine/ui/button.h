#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pressable.h"

namespace engine {

/// Answers a click on a blocking graphic of its object, or of a descendant that has no nearer button.
class Button final : public Pressable {
public:
    Signal<> onClick;

private:
    void OnClick() override { onClick.Emit(); }
};

}  // namespace engine
