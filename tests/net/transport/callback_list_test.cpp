/*
 * Checks that a callback list keeps a running handler alive while that handler clears the list and
 * adds another.
 */
#include "net/transport/callback_list.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace OrvModel {
namespace {

TEST(CallbackListTest, AHandlerThatClearsTheListLivesUntilTheCallIsOver) {
    CallbackList<int> list;
    std::vector<int> calls;
    auto witness = std::make_shared<int>(7);
    const std::weak_ptr<int> watched = witness;
    // The move leaves the handler's capture as sole owner, so the weak pointer expires with the
    // handler.
    list += [&list, &calls, &watched, witness = std::move(witness)](int value) {
        list.Clear();
        // Its captures are still there after the clear.
        EXPECT_FALSE(watched.expired());
        calls.push_back(*witness + value);
        list += [&calls](int later) { calls.push_back(later); };
    };
    list += [&calls](int) { calls.push_back(-1); };

    list(1);
    // 7 + 1 = 8; neither the cleared second handler nor the newly added one ran.
    EXPECT_EQ(calls, std::vector<int>{8});
    EXPECT_TRUE(watched.expired());

    list(2);
    EXPECT_EQ(calls, (std::vector<int>{8, 2}));
}

}  // namespace
}  // namespace OrvModel
