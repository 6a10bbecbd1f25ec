/*
 * These tests pin down the order of work within a frame: posted actions first, then the hotfix
 * hook and the update pass, then the late hook and the late pass. Each part adds a word to steps,
 * and the tests compare the whole sequence.
 */
#include <thread>

#include "core/async/one_thread_synchronization_context.h"
#include "core/hotfix/hotfix.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Ticker : Component {};

class FrameLoopTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        module.AddUpdate<Ticker>("Update", [this](Ticker&) { steps.emplace_back("update"); });
        module.AddLateUpdate<Ticker>("LateUpdate", [this](Ticker&) { steps.emplace_back("late"); });
    }

    std::function<void()> Note(const char* step) {
        return [this, step] { steps.emplace_back(step); };
    }

    static void PostFromAnotherThread(const std::function<void()>& action) {
        auto& context = OneThreadSynchronizationContext::Instance();
        // Joining at once means the action is queued when this returns, which keeps the order of
        // posts fixed.
        std::thread([&] { context.Post(action); }).join();
    }

    std::vector<std::string> steps;
};

TEST_F(FrameLoopTest, PostedWorkAndHooksComeBeforeThePasses) {
    Game::Scene().AddComponent<Ticker>();
    Game::Hotfix().Update = Note("hook");
    Game::Hotfix().LateUpdate = Note("late hook");
    Game::Hotfix().OnApplicationQuit = Note("quit hook");
    PostFromAnotherThread([this] {
        PostFromAnotherThread(Note("posted meanwhile"));
        // Posted from the frame's own thread, so it runs on the spot. It therefore comes before
        // the action queued one line earlier, which still runs in the same frame.
        OneThreadSynchronizationContext::Instance().Post(Note("at once"));
    });
    EXPECT_THAT(steps, ElementsAre());

    RunFrames();
    RestartEngine();
    EXPECT_THAT(steps, ElementsAre("at once", "posted meanwhile", "hook", "update", "late hook", "late",
                                   "quit hook"));
}

TEST_F(FrameLoopTest, FailingPostedActionCostsOnlyThatFramesUpdate) {
    Game::Scene().AddComponent<Ticker>();
    PostFromAnotherThread([] { throw std::runtime_error("broken"); });
    PostFromAnotherThread(Note("next"));
    RunFrames(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
    // The exception ends the first frame's update part, so only "late" is left of it. The second
    // frame goes on with "next", and the failed action is not tried again.
    EXPECT_THAT(steps, ElementsAre("late", "next", "update", "late"));
}

}  // namespace
}  // namespace OrvModel
