/*
 * Checks how tasks, their completion sources and the coroutines that await them work together:
 * results and failures pass down a chain, and abandoned routines are freed. No loop or scheduler
 * runs here; a source resumes its awaiter inside the call that completes it, so each effect can be
 * checked on the next line. Lifetimes are observed through a shared pointer that the routines
 * carry as a parameter.
 */
#include "core/async/task.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "support/captured_log.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using enum AwaiterStatus;

/// Its use count tells how many of the routines that were given it still exist.
using Witness = std::shared_ptr<int>;

// The unnamed `Witness` is still copied into the coroutine's frame, and is released when the frame
// is destroyed.
OrvTask<int> PlusOne(OrvTask<int> task, Witness = {}) {
    const int value = co_await task;
    co_return value + 1;
}

// `seen` is touched only once the task has given a value, so it may be null for a task that fails.
OrvVoid Record(OrvTask<int> task, std::vector<int>* seen, Witness = {}) {
    const int value = co_await task;
    seen->push_back(value);
}

// With a finished `task` the error is thrown before the call returns; with a pending one, when
// that task completes.
template <class Error>
OrvTask<> FailAfter(OrvTask<> task, Error error) {
    co_await task;
    throw error;
}

TEST(TaskTest, RoutineThatNeverPausesGivesAPlainValue) {
    const OrvTask<int> task = PlusOne(OrvTask<int>(6));
    // Only a task without a source equals one made from a value.
    EXPECT_EQ(task, OrvTask<int>(7));
    EXPECT_EQ(task.ToString(), "7");
    EXPECT_EQ(OrvTask<>(task), OrvTask<>::CompletedTask());
    EXPECT_EQ(OrvTask<>(CompletedTasks::One).ToString(), "()");
    EXPECT_EQ(task.GetHashCode(), OrvTask<int>::FromResult(7).GetHashCode());
    EXPECT_EQ(OrvTask<>().GetHashCode(), 0U);
}

TEST(TaskTest, CompletingResumesTheChainInsideTheCall) {
    OrvTaskCompletionSource<int> source;
    std::vector<int> seen;
    // Two links, so the 1 set below passes through as 2 and is recorded as 3.
    const OrvTask<int> task = PlusOne(PlusOne(source.Task()));
    Record(task, &seen).Coroutine();
    EXPECT_EQ(task.ToString(), "(Pending)");
    // Asking a pending task for its result throws; it does not wait.
    EXPECT_THROW(task.GetResult(), NotSupportedError);

    source.SetResult(1);
    EXPECT_THAT(seen, ElementsAre(3));
    EXPECT_EQ(OrvTask<>(task).Status(), Succeeded);
}

TEST(TaskTest, SourceCompletesOnlyOnce) {
    OrvTaskCompletionSource<int> source;
    source.SetResult(1);
    // The `Try` forms report a second completion by returning false, while the plain form throws.
    // The first result stays either way.
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THAT([&] { source.SetException(std::runtime_error("late")); },
                ThrowsMessage<InvalidOperationError>(StrEq("TaskT_TransitionToFinal_AlreadyCompleted")));
    EXPECT_EQ(source.GetResult(), 1);

    bool ran = false;
    // A callback that is added after completion runs at once, inside this call.
    source.OnCompleted([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(TaskTest, LastAwaiterWinsAndTheOtherIsFreed) {
    OrvTaskCompletionSource<int> source;
    const Witness witness = std::make_shared<int>();
    std::vector<int> first;
    std::vector<int> second;
    Record(source.Task(), &first, witness);
    Record(source.Task(), &second);
    // A source holds a single awaiter. The second `Record` displaced the first, whose frame was
    // destroyed with its witness before any result came.
    EXPECT_EQ(witness.use_count(), 1);

    source.SetResult(5);
    EXPECT_THAT(first, ElementsAre());
    EXPECT_THAT(second, ElementsAre(5));
}

TEST(TaskTest, FailureTravelsToTheTaskBeforeOrAfterAPause) {
    OrvTaskCompletionSource<> source;
    // `{}` is a task that is already complete, so this one has failed by the time it is returned.
    const OrvTask<> early = FailAfter({}, std::runtime_error("early"));
    const OrvTask<> late = FailAfter(source.Task(), OperationCanceledError());
    EXPECT_EQ(early.Status(), Faulted);
    EXPECT_EQ(late.Status(), Pending);

    source.SetResult();
    // The type of the error decides the status: `OperationCanceledError` gives `Canceled`, where
    // the `runtime_error` above gave `Faulted`.
    EXPECT_EQ(late.Status(), Canceled);
    // Asked twice, because reading a failure must not use it up.
    for (int again = 0; again < 2; ++again) {
        EXPECT_THAT([&] { early.GetResult(); }, ThrowsMessage<std::runtime_error>(StrEq("early")));
        EXPECT_THROW(late.GetResult(), OperationCanceledError);
    }
}

TEST(TaskTest, CancelledTaskWithATokenIsFaulted) {
    const CancellationTokenSource source;
    EXPECT_EQ(OrvTask<>::FromCanceled().Status(), Canceled);
    EXPECT_EQ(OrvTask<>::FromCanceled(), OrvTask<>::FromCanceled());
    EXPECT_THROW(OrvTask<int>::FromCanceled().GetResult(), OperationCanceledError);
    EXPECT_EQ(OrvTask<>::FromCanceled(source.Token()).Status(), Faulted);
}

OrvTask<> AwaitVoid() {
    const OrvVoid nothing;
    co_await nothing;
}

TEST(TaskTest, FireAndForgetLogsItsFailureAndCannotBeAwaited) {
    support::CapturedLog log;
    OrvTaskCompletionSource<int> source;
    // Null is fine here: the await throws before `seen` is reached.
    Record(source.Task(), nullptr);
    source.SetException(std::runtime_error("burnt"));
    // Nobody holds the routine's outcome, so the log is the one place where its failure shows.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("burnt")));

    EXPECT_THAT(
        [] { AwaitVoid().GetResult(); },
        ThrowsMessage<InvalidOperationError>(StrEq("OrvAvoid can not await, use Coroutine method instead!")));
}

TEST(TaskTest, DroppingTheLastProducerFreesAChainOfAnyLength) {
    constexpr int kLength = 200'000;
    const Witness witness = std::make_shared<int>();
    std::optional<OrvTaskCompletionSource<int>> source(std::in_place);
    // Both optionals now hold a producer of the same task, so the chain must survive the loss of
    // either one.
    auto copy = source;
    OrvTask<int> task = source->Task();
    for (int link = 0; link < kLength; ++link) {
        task = PlusOne(task, witness);
    }

    source.reset();
    // One count for each of the 200,000 waiting routines, and one for the test itself.
    EXPECT_EQ(witness.use_count(), kLength + 1);
    copy.reset();
    // The length matters: if each frame destroyed the next one by a nested call, a chain like this
    // would exhaust the stack.
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_EQ(task.Status(), Pending);

    // A routine that comes too late is freed as well.
    EXPECT_EQ(PlusOne(task, witness).Status(), Pending);
    EXPECT_EQ(witness.use_count(), 1);
}

OrvVoid ResetAfter(std::optional<OrvTaskCompletionSource<>>* source) {
    co_await (*source)->Task();
    source->reset();
}

// `source` is emptied by the routine while its own `SetResult` is still running, so that call must
// not touch the source's members once it has resumed the awaiter.
TEST(TaskTest, ResumedRoutineMayDestroyTheSourceThatResumedIt) {
    std::optional<OrvTaskCompletionSource<>> source(std::in_place);
    ResetAfter(&source);
    source->SetResult();
    EXPECT_FALSE(source);
}

}  // namespace
}  // namespace OrvModel
