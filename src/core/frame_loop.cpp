#include "core/frame_loop.h"

#include "core/async/one_thread_synchronization_context.h"
#include "core/events/event_system.h"
#include "core/game.h"
#include "core/hotfix/hotfix.h"

namespace OrvModel {
namespace {

/// By value, because a hook may replace itself.
void CallIfSet(std::function<void()> hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

void FrameLoop::OnUpdate() {
    OneThreadSynchronizationContext::Instance().Update();
    CallIfSet(Game::Hotfix().Update);
    Game::EventSystem().Update();
}

void FrameLoop::OnLateUpdate() {
    CallIfSet(Game::Hotfix().LateUpdate);
    Game::EventSystem().LateUpdate();
}

void FrameLoop::OnQuit() {
    // A failing hook must not keep the components from releasing their threads and files.
    engine::Guarded([] { CallIfSet(Game::Hotfix().OnApplicationQuit); });
    Game::Close();
}

}  // namespace OrvModel
