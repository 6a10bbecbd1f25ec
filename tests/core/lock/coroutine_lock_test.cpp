/*
 * Exercises a lock that coroutines take by numeric key: a free key is granted at once, and a taken
 * one queues the askers in order. Releasing a lock resumes the next waiter inside the `Dispose`
 * call, so the tests need no frames or updates and can check the order right after each release.
 * They also cover stale handles, a notification for a key nobody holds, and disposal of the
 * component while routines wait.
 */
#include "core/lock/coroutine_lock.h"

#include "support/core_test.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CoroutineLockTest : public support::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        locks = Game::Scene().AddComponent<CoroutineLockComponent>();
    }

    /// Takes the key, notes when it got it, and keeps it until `release` is completed.
    OrvVoid Take(std::int64_t key, std::string name, OrvTask<> release) {
        const OrvTask<HeldLock> waited = locks->Wait(key);
        const HeldLock held = co_await waited;
        // Noted after the lock is granted, so `order` shows the order of holding and not that of
        // asking.
        order.push_back(name);
        co_await release;
        // This call runs the next waiter's code before it returns.
        held.Dispose();
    }

    Ref<CoroutineLockComponent> locks;
    std::vector<std::string> order;
};

TEST_F(CoroutineLockTest, OneHolderAtATimeInTheOrderOfAsking) {
    const OrvTask<HeldLock> first = locks->Wait(7);
    // Nobody holds key 7 yet, so the task is complete without any waiting.
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult()->Key(), 7);

    OrvTaskCompletionSource<> releaseB;
    Take(7, "b", releaseB.Task()).Coroutine();
    // `c` and `d` get a completed task as their release, so they give the lock back as soon as
    // they have it, while `b` keeps it until `releaseB` is set.
    Take(7, "c", OrvTask<>::CompletedTask()).Coroutine();
    Take(7, "d", OrvTask<>::CompletedTask()).Coroutine();
    Take(8, "other key", OrvTask<>::CompletedTask()).Coroutine();
    // Key 8 has its own queue, so its routine runs through although three others are waiting for
    // key 7.
    EXPECT_THAT(order, ElementsAre("other key"));

    // The next routine resumes inside the holder's `Dispose`.
    first.GetResult().Dispose();
    EXPECT_THAT(order, ElementsAre("other key", "b"));
    // One call runs the rest of the chain: `b` resumes and disposes, which lets `c` in, whose
    // dispose lets `d` in.
    releaseB.SetResult();
    EXPECT_THAT(order, ElementsAre("other key", "b", "c", "d"));

    // The last holder freed the key.
    EXPECT_TRUE(locks->Wait(7).IsCompleted());
}

TEST_F(CoroutineLockTest, SecondDisposeOfAHandedOverLockDoesNothing) {
    const HeldLock first = locks->Wait(7).GetResult();
    const OrvTask<HeldLock> second = locks->Wait(7);
    first.Dispose();
    ASSERT_TRUE(second.IsCompleted());

    // Locks are pooled, so the third holder may well get the first one's object back.
    const OrvTask<HeldLock> third = locks->Wait(7);
    const OrvTask<HeldLock> fourth = locks->Wait(7);
    // Passes the key from the second holder to the third, with the fourth still queued.
    second.GetResult().Dispose();
    ASSERT_TRUE(third.IsCompleted());

    // This handle's turn is long over. Were it to act on a reused lock object, it would end the
    // third holder's lock and let the fourth in too early.
    first.Dispose();
    EXPECT_TRUE(third.GetResult());
    EXPECT_FALSE(fourth.IsCompleted());
    third.GetResult().Dispose();
    EXPECT_TRUE(fourth.IsCompleted());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(CoroutineLockTest, NotifyingAFreeKeyIsLogged) {
    locks->Notify(42);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("CoroutineLockComponent Notify not found queue: 42")));
}

TEST_F(CoroutineLockTest, DisposingTheComponentDropsTheWaiters) {
    const HeldLock first = locks->Wait(7).GetResult();
    const OrvTask<HeldLock> waiting = locks->Wait(7);
    // Dropped waiters are not completed: `waiting` stays pending, and the late dispose of `first`
    // finds nothing to hand over and logs nothing.
    locks->Dispose();
    EXPECT_FALSE(CoroutineLockComponent::Instance());
    first.Dispose();
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace OrvModel
