/*
 * These tests register systems and event handlers in the fixture, then create probes, run frames
 * and raise events, and compare the order of what happened. Probes and handlers write short texts
 * into one shared list, which TakeTrace hands over and empties. Failures inside systems and
 * handlers do not reach the caller but go to the log, where TakeErrors collects them. Names are
 * found by text, and arguments must match a handler's parameter types without conversion between
 * numbers.
 */
#include "core/events/event_system.h"

#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Steps = std::vector<std::string>;

// Shared by the probes, the handler classes and the lambdas, since those outside the fixture have
// no member of it to write to.
Steps& Trace() {
    return engine::PerRun<Steps>();
}

// Empties the list as it reads, so each expectation sees only the steps since the one before.
Steps TakeTrace() {
    return std::exchange(Trace(), {});
}

struct Probe : Component {
    void Awake(const std::string& given) {
        name = given;
        Note("awake");
    }
    void Update() {
        Note("update");
        // Taken out before the call, so the action runs in one update only and stays alive even if
        // it disposes its own probe.
        if (const auto action = std::exchange(onUpdate, nullptr)) {
            action();
        }
    }
    void Note(const std::string& step) const { Trace().push_back(step + " " + name); }

    std::string name;
    std::function<void()> onUpdate;
};

struct ProbeDestroySystem : DestroySystem<Probe> {
    void Destroy(Probe& self) override { self.Note("destroy"); }
};

// Registered below under two event names, so one class serves both.
struct TwoNames : AEvent<int> {
    void Run(int value) override { Trace().push_back("class " + std::to_string(value)); }
};

// Has no event base class, so registering it as a handler is refused with a logged error.
struct NoHandler {};

class EventSystemTest : public support::CoreTest {
protected:
    void Register(CodeModule& module) override {
        module.AddAwake<Probe>("ProbeAwakeSystem", &Probe::Awake);
        // A second awake system for the same class. The arguments given at creation decide which
        // of the two runs: a text takes the one above, an int this one.
        module.AddAwake<Probe>("FailingAwakeSystem", [](Probe&, int) { throw std::runtime_error("asleep"); });
        module.AddStart<Probe>("ProbeStartSystem", [](Probe& self) { self.Note("start"); });
        module.AddUpdate<Probe>("ProbeUpdateSystem", &Probe::Update);
        module.AddLoad<Probe>("ProbeLoadSystem", [](Probe& self) { self.Note("load"); });
        module.Add<ProbeDestroySystem>(ObjectSystemAttribute());

        module.AddEvent(EventIdType::UpdateMoneyEvent, [](int amount) {
            Trace().push_back("money " + std::to_string(amount));
            if (amount < 0) {
                throw std::runtime_error("debt");
            }
        });
        // Comes after the lambda for the same event, so "money" is expected before "class".
        module.Add<TwoNames>(EventAttribute(EventIdType::UpdateMoneyEvent), EventAttribute("Other"));
        // The first function is asked for the target at each raise, and the event's argument is
        // then passed to Note on it.
        module.AddEvent(
            EventIdType::PiaoZiEvent, [this] { return target; }, &Probe::Note);
        module.AddEvent("ShowObject", EventIdType::SetPigObjEvent, [](const engine::ObjectHandle& object) {
            Trace().push_back(object ? "object" : "none");
        });
    }

    // Passing a name selects the awake system that takes a text.
    static std::shared_ptr<Probe> Make(const char* name, FromPool fromPool = FromPool::No) {
        return ComponentFactory::Create<Probe>(fromPool, name);
    }

    Ref<Probe> target;
};

TEST_F(EventSystemTest, AwakeRunsInsideCreationAndStartOnceBeforeTheUpdates) {
    // The returned pointer is dropped, yet the probe still runs in later frames, so its life does
    // not depend on the caller holding it.
    Make("a");
    Make("b");
    EXPECT_THAT(TakeTrace(), ElementsAre("awake a", "awake b"));
    // Two frames show that start comes once, and that all starts come before the first update.
    RunFrames(2);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("start a", "start b", "update a", "update b", "update a", "update b"));
}

TEST_F(EventSystemTest, PassTakesInNewComponentsAndSkipsDisposedOnes) {
    const Ref<Probe> a = Make("a");
    // Comes from the pool, so that disposing it below puts the same object back for "d" to take.
    const Ref<Probe> b = Make("b", FromPool::Yes);
    Make("c");
    // Uses up the starts, so that the next trace holds updates only.
    RunFrames();
    TakeTrace();

    // The new component is the disposed one again, and must not get that one's turn.
    a->onUpdate = [&] {
        b->Dispose();
        Make("d", FromPool::Yes);
        // The pass stood at a, with b and c to come. b's turn is skipped, c runs, and d comes last
        // because it was added last. Its start waits for the next frame.
        a->Dispose();
    };
    RunFrames();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("update a", "destroy b", "awake d", "destroy a", "update c", "update d"));
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("start d", "update c", "update d"));
}

TEST_F(EventSystemTest, OnlyAwakeSystemsOfTheCallsShapeRunAndAFailureIsContained) {
    // No awake system takes a double. The value is not cut down to the int 1, and finding no match
    // is not an error.
    ComponentFactory::Create<Probe>(FromPool::No, 1.5);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    // The awake system throws, but the component is still created and returned.
    const auto failed = ComponentFactory::Create<Probe>(FromPool::No, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("asleep")));

    failed->name = "f";
    RunFrames();
    // The first probe never got a name, hence the texts that end in a space. The one whose awake
    // failed still starts and updates.
    EXPECT_THAT(TakeTrace(), ElementsAre("start ", "start f", "update ", "update f"));
}

TEST_F(EventSystemTest, SecondRegistrationKeepsTheComponentsAndRunsTheLoadPass) {
    Make("a");
    CodeModule more;
    more.AddUpdate<Probe>("ExtraSystem", [](Probe& self) { self.Note("extra"); });
    more.Add<NoHandler>(EventAttribute("Other"));
    // Runs the load systems at once for components that already exist, so "load a" comes before
    // "start a".
    Game::EventSystem().Add(DLLType::Hotfix, more);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("NoHandler 没有继承IEvent"));

    RunFrames();
    Game::EventSystem().Run("Other", 1);
    // The old update system stays and the new one runs after it. "class 1" appears once, so the
    // second registration did not list the earlier handlers twice.
    EXPECT_THAT(TakeTrace(), ElementsAre("awake a", "load a", "start a", "update a", "extra a", "class 1"));
    // Nothing was registered under this type, and asking for it throws.
    EXPECT_THROW(Game::EventSystem().Get(DLLType::Editor), std::out_of_range);
}

TEST_F(EventSystemTest, HandlersRunInOrderAndAFailureDoesNotStopTheNext) {
    // An event without handlers passes quietly: no step and no error.
    Game::EventSystem().Run(EventIdType::ShowMainView);
    // A text put together at run time finds the same handlers as the constant.
    Game::EventSystem().Run(std::string("UpdateMoneyEvent"), -5);
    EXPECT_THAT(TakeTrace(), ElementsAre("money -5", "class -5"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("debt")));
}

TEST_F(EventSystemTest, WrongArgumentsAreLoggedAndNeverConverted) {
    Game::EventSystem().Run("Other", "five");
    // Even 5.0, which would fit an int exactly, is refused.
    Game::EventSystem().Run("Other", 5.0F);
    Game::EventSystem().Run("Other", nullptr);
    Game::EventSystem().Run("Other", std::vector<std::string>{"five"});
    Game::EventSystem().Run("Other", engine::Vec3(5, 0, 0));
    // A wrong number of arguments gives a different message from a wrong type, as the last two
    // entries below show.
    Game::EventSystem().Run("Other");
    Game::EventSystem().Run("Other", 1, 2);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    // The types are named as the code spells them.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Cannot cast an argument of type std::string to int."),
                            HasSubstr("of type float to int."), HasSubstr("of type std::nullptr_t to int."),
                            HasSubstr("of type std::vector<std::string> to int."),
                            HasSubstr("of type glm::vec<3, float> to int."), HasSubstr("not implemented"),
                            HasSubstr("not implemented")));

    // Null is accepted for an object handle, so the handler runs and sees an empty one.
    Game::EventSystem().Run(EventIdType::SetPigObjEvent, nullptr);
    EXPECT_THAT(TakeTrace(), ElementsAre("none"));
}

TEST_F(EventSystemTest, ANameIsFoundByItsTextAndNotOnlyByItsHash) {
    // Two names with one 64-bit hash.
    constexpr EventName kOne("bf13eaba83dea434");
    constexpr EventName kOther("b3b828bb3655e2a7");
    // Stops the build if the two hashes ever differ, because the test would then prove nothing.
    static_assert(kOne.Hash() == kOther.Hash());
    const auto note = [](std::string text) {
        return std::make_shared<EventProxy>([text](const auto&) { Trace().push_back(text); });
    };
    Game::EventSystem().RegisterEvent(kOne, note("one"));
    // Only this raise may reach the handler. The next two use the other name, once as a constant
    // and once as a run-time text.
    Game::EventSystem().Run(kOne);
    Game::EventSystem().Run(kOther);
    Game::EventSystem().Run(std::string(kOther.Text()));
    EXPECT_THAT(TakeTrace(), ElementsAre("one"));

    // Names made at run time are told apart too.
    Game::EventSystem().RegisterEvent(std::string(kOther.Text()), note("other"));
    // Both names now have a handler under the same hash, and each raise must reach its own.
    Game::EventSystem().Run(kOther);
    Game::EventSystem().Run(std::string(kOne.Text()));
    EXPECT_THAT(TakeTrace(), ElementsAre("other", "one"));
}

TEST_F(EventSystemTest, AHandlerMayRaiseFurtherEventsAndAddHandlersToTheListThatRuns) {
    constexpr EventName kOuter("Outer");
    EventSystem& events = Game::EventSystem();
    const auto note = [](std::string text) {
        return std::make_shared<EventProxy>([text](const auto&) { Trace().push_back(text); });
    };
    // Counts the raises; the outer handler holds it by reference, so both must stay within this
    // test.
    int raised = 0;
    events.RegisterEvent(kOuter, std::make_shared<EventProxy>([&](const auto&) {
                             Trace().push_back("outer " + std::to_string(++raised));
                             // The inner event finishes before the outer list goes on, so "money"
                             // and "class" come before "second".
                             events.Run(EventIdType::UpdateMoneyEvent, raised);
                             // Enough to move the list while it runs.
                             for (int i = 0; i < 3 && raised == 1; ++i) {
                                 events.RegisterEvent(kOuter, note("added"));
                             }
                         }));
    events.RegisterEvent(kOuter, note("second"));

    // The added handlers run last in the same raise, and a name found before is found again.
    events.Run(kOuter);
    events.Run(kOuter);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("outer 1", "money 1", "class 1", "second", "added", "added", "added", "outer 2",
                            "money 2", "class 2", "second", "added", "added", "added"));
}

TEST_F(EventSystemTest, HandlerFindsItsTargetAnewEachTime) {
    // No target is set yet. The failure is logged, and the handler stays registered for the next
    // raise.
    Game::EventSystem().Run(EventIdType::PiaoZiEvent, "hello");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not there")));
    // Set after registration, so the handler can only find it by asking again.
    target = Make("a");
    Game::EventSystem().Run(EventIdType::PiaoZiEvent, "hello");
    EXPECT_THAT(TakeTrace(), ElementsAre("awake a", "hello a"));
}

TEST_F(EventSystemTest, ProxyPassesAnyArgumentsAsAList) {
    Game::EventSystem().RegisterEvent(
        "Any", std::make_shared<EventProxy>([](const std::vector<Argument>& list) {
            // The count and the last argument make the text: 1, true and "x" give "3x". The list
            // must not be empty here, since back() needs an element.
            Trace().push_back(std::to_string(list.size()) + list.back().As<std::string>());
        }));
    Game::EventSystem().Run("Any", 1, true, "x");
    Game::EventSystem().Run("Any", "y");
    EXPECT_THAT(TakeTrace(), ElementsAre("3x", "1y"));
}

}  // namespace
}  // namespace OrvModel
