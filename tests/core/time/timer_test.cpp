/*
 * Drives timed waits by moving a fake clock and running updates by hand, and notes in `marks`
 * which coroutines got past their wait and in what order. Each noting routine also holds a share
 * of `witness`, so its use count tells how many are still paused and whether abandoned ones were
 * freed. The cases cover ordering, cancellation, repeated ids, far dates, interrupted updates,
 * vanished owners and quitting.
 */
#include <limits>

#include "core/time/delay.h"
#include "core/time/id_generater.h"
#include "core/time/orv_cancellation_token_source.h"
#include "core/time/time_helper.h"
#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Owner : Component {};
struct OwnerBehaviour : engine::Behaviour {};

class TimerTest : public support::CoreTest {
protected:
    static TimerComponent& Timers() { return *TimerComponent::Instance(); }

    /// Moves the clock and runs one update.
    void Advance(std::int64_t milliseconds) {
        // The clock moves first, so the update that follows already sees the new time.
        clock->SetMilliseconds(TimeHelper::ClientNow() + milliseconds);
        Game::EventSystem().Update();
    }

    OrvVoid NoteAfter(OrvTask<> task, int mark) {
        // Lives in the coroutine's frame: it is released when the routine ends or when its frame
        // is destroyed while paused.
        const std::shared_ptr<int> held = witness;
        co_await task;
        marks.push_back(mark);
    }

    OrvVoid WaitTwice() {
        co_await Timers().WaitAsync(-5);
        marks.push_back(1);
        co_await Timers().WaitAsync(0);
        marks.push_back(2);
    }

    // One share belongs to the fixture itself and is subtracted.
    long PausedRoutines() const { return witness.use_count() - 1; }

    std::vector<int> marks;
    std::shared_ptr<int> witness = std::make_shared<int>();
};

TEST_F(TimerTest, WaitsCompleteByDueTimeThenInStartingOrder) {
    NoteAfter(Timers().WaitAsync(3000), 4);
    NoteAfter(Timers().WaitAsync(2000), 2);
    NoteAfter(Timers().WaitTillAsync(TimeHelper::ClientNow() + 2000), 3);
    NoteAfter(Timers().WaitAsync(1000), 1);
    // The current time plus this wait would overflow. It has to count as far in the future and not
    // as already due.
    NoteAfter(Timers().WaitAsync(std::numeric_limits<std::int64_t>::max()), 9);
    Advance(2500);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));

    // Earlier than the one that the component last saw coming.
    NoteAfter(Timers().WaitAsync(499), 5);
    Advance(499);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 5));
    Advance(1);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 5, 4));
}

TEST_F(TimerTest, WaitThatIsAlreadyDueTakesOneUpdate) {
    WaitTwice();
    EXPECT_THAT(marks, IsEmpty());
    // The second wait starts during this update and is due at once, yet it is left for the next
    // one. A routine that keeps waiting zero can therefore not hold an update forever.
    Advance(0);
    EXPECT_THAT(marks, ElementsAre(1));
    Advance(0);
    EXPECT_THAT(marks, ElementsAre(1, 2));
}

TEST_F(TimerTest, CancelledWaitNeverCompletesAndItsRoutineIsFreed) {
    CancellationTokenSource source;
    const OrvTask<> task = Timers().WaitAsync(100, source.Token());
    NoteAfter(task, 1);
    source.Cancel();
    // The token is already cancelled when this wait starts, so its routine is freed without ever
    // pausing for a timer.
    NoteAfter(Timers().WaitAsync(100, source.Token()), 2);
    EXPECT_EQ(PausedRoutines(), 0);
    Advance(100);
    EXPECT_THAT(marks, IsEmpty());
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(TimerTest, RepeatedIdsAfterTheClockIsSetBackHarmNoWait) {
    CancellationTokenSource removed;
    CancellationTokenSource over;
    NoteAfter(Timers().WaitAsync(5000), 1);
    NoteAfter(Timers().WaitAsync(2000, removed.Token()), 0);
    NoteAfter(Timers().WaitAsync(1000, over.Token()), 2);
    removed.Cancel();
    Advance(1000);
    // An id from another second restarts the counter. Once the clock is back, the count begins
    // again at one, in a second whose first ids were already given out.
    IdGenerater::GenerateId();
    Advance(-1000);

    // These get the ids of a pending, a removed and a completed timer.
    for (const int mark : {3, 4, 5}) {
        NoteAfter(Timers().WaitAsync(6000), mark);
    }
    // This wait completed long ago, and its id now belongs to the wait of mark 5. Cancelling it
    // must leave that wait alone.
    over.Cancel();
    Advance(5000);
    // The new waits started with the clock set back, so they are due at 6000, one second after
    // mark 1.
    EXPECT_THAT(marks, ElementsAre(2, 1));
    Advance(1000);
    EXPECT_THAT(marks, ElementsAre(2, 1, 3, 4, 5));
}

TEST_F(TimerTest, WaitsRunOnPastThirtyTwoBitSecondsAndThroughTheYear9999) {
    // Each start is a second and a half before a boundary: of the seconds that an id keeps, of a signed and
    // of an unsigned 32-bit count of seconds, and of the year 10000.
    for (const std::int64_t start :
         {1'073'741'822'500LL, 2'147'483'646'500LL, 4'294'967'294'500LL, 253'402'300'798'500LL}) {
        marks.clear();
        clock->SetMilliseconds(start);
        NoteAfter(Timers().WaitAsync(3000), 3);
        NoteAfter(Timers().WaitAsync(1000), 1);
        NoteAfter(Timers().WaitTillAsync(start + 2000), 2);
        NoteAfter(Timers().WaitAsync(std::numeric_limits<std::int64_t>::max()), 9);
        // Stops one millisecond short of the first due time; the next step reaches it, and the
        // step of 2000 passes the boundary and completes the other two in order.
        Advance(999);
        EXPECT_THAT(marks, IsEmpty()) << start;
        Advance(1);
        EXPECT_THAT(marks, ElementsAre(1)) << start;
        Advance(2000);
        EXPECT_THAT(marks, ElementsAre(1, 2, 3)) << start;
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    // The endless wait of each of the four rounds is still pending, even after the clock's jumps
    // to later starts.
    EXPECT_EQ(PausedRoutines(), 4);
}

TEST_F(TimerTest, InterruptedUpdateIsFinishedByTheNext) {
    // Throws from inside the update that completes this wait, before the second wait, due at the
    // same time, has had its turn.
    Timers().WaitAsync(10).GetAwaiter().OnCompleted([] { throw std::runtime_error("interrupted"); });
    NoteAfter(Timers().WaitAsync(10), 1);
    Advance(10);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("interrupted")));
    EXPECT_THAT(marks, IsEmpty());
    // No time passes, so mark 1 can come just from the work left over by the interrupted update.
    Advance(0);
    EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(TimerTest, DelayEndsTheRoutineWhenItsOwnerIsGone) {
    const auto kept = ComponentFactory::Create<Owner>(FromPool::No);
    const auto reused = ComponentFactory::Create<Owner>(FromPool::Yes);
    const auto behaviour = engine::GetScene().Create("actor")->Add<OwnerBehaviour>();
    OrvTaskCompletionSource<int> failing;
    NoteAfter(Delay(kept.get(), 100), 1);
    NoteAfter(Delay(reused.get(), 100), 2);
    NoteAfter(Delay(behaviour.Get(), 100), 3);
    NoteAfter(WhileAlive(behaviour, failing.Task()), 4);

    reused->Dispose();
    // The pool hands out the same object again, so its address alone cannot show that the owner
    // was disposed. The routine behind mark 2 must still end.
    ASSERT_EQ(ComponentFactory::Create<Owner>(FromPool::Yes), reused);
    behaviour->Owner().Destroy();
    RunSeconds(1);
    // The owner of this task is gone, so its failure reaches no routine and mark 4 is not noted.
    failing.SetException(std::runtime_error("unheard"));
    EXPECT_THAT(marks, ElementsAre(1));
    // Mark 1 ran to its end and the other three were freed without resuming.
    EXPECT_EQ(PausedRoutines(), 0);
    EXPECT_EQ(WhileAlive(Ref<Owner>(kept), OrvTask<int>(7)).Result(), 7);
}

TEST_F(TimerTest, TokenSourceCancelsItselfUnlessDisposedFirst) {
    const auto lasting =
        ComponentFactory::Create<OrvCancellationTokenSource>(FromPool::No, std::int64_t{500});
    const auto dropped =
        ComponentFactory::Create<OrvCancellationTokenSource>(FromPool::No, std::int64_t{500});
    // Tokens are taken before the disposal and can still be asked afterwards.
    const CancellationToken lastingToken = lasting->Token();
    const CancellationToken droppedToken = dropped->Token();
    dropped->Dispose();
    // Cancelling after disposal does nothing, and neither does the timeout, so `droppedToken`
    // stays unrequested to the end.
    dropped->Cancel();

    Advance(499);
    EXPECT_FALSE(lastingToken.IsCancellationRequested());
    Advance(1);
    EXPECT_TRUE(lastingToken.IsCancellationRequested());
    // Once its time is up, the source cancels its token and disposes itself.
    EXPECT_TRUE(lasting->IsDisposed());
    EXPECT_FALSE(droppedToken.IsCancellationRequested());
}

TEST_F(TimerTest, QuitFreesThePausedRoutines) {
    NoteAfter(Timers().WaitAsync(1000), 1);
    ASSERT_EQ(PausedRoutines(), 1);
    // Quitting destroys the paused frame instead of resuming it, so the share is released and no
    // mark is made.
    run->Quit();
    EXPECT_EQ(PausedRoutines(), 0);
    EXPECT_THAT(marks, IsEmpty());
}

}  // namespace
}  // namespace OrvModel
