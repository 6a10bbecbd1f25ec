/*
 * Pins down the edge cases of three containers: what they do with duplicates, missing keys and
 * emptiness, and in which order they give things back. The multi-maps hand out shared pointers to
 * their lists, so a list can outlive its entry, and several tests watch such a pointer to see
 * whether the list was recycled.
 */
#include <gmock/gmock.h>

#include "core/collections/double_map.h"
#include "core/collections/multi_map.h"
#include "core/collections/queue_dictionary.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MultiMapTest, KeysAscendAndGoWithTheirLastValue) {
    MultiMap<int, int> map;
    EXPECT_THROW(map.FirstKey(), InvalidOperationError);
    map.Add(5, 1);
    map.Add(3, 2);
    map.Add(5, 3);
    map.Add(5, 1);
    EXPECT_EQ(map.FirstKey(), 3);
    // Counts keys, not the four values.
    EXPECT_EQ(map.Count(), 2U);

    EXPECT_FALSE(map.Remove(5, 2));
    // Removes just the first match: 1, 3, 1 becomes 3, 1.
    EXPECT_TRUE(map.Remove(5, 1));
    EXPECT_THAT(map.GetAll(5), ElementsAre(3, 1));
    // That was the key's last value, so the key goes too; later reads give a default or an empty
    // list.
    EXPECT_TRUE(map.Remove(3, 2));
    EXPECT_FALSE(map.ContainsKey(3));
    EXPECT_EQ(map.GetOne(3), 0);
    EXPECT_THAT(map.GetAll(3), IsEmpty());
}

TEST(MultiMapTest, OnlyTheUnorderedMapRecyclesOnClear) {
    MultiMap<int, int> ordered;
    ordered.Add(1, 1);
    const auto dropped = ordered[1];
    ordered.Clear();
    EXPECT_THAT(*dropped, ElementsAre(1));

    UnOrderMultiMap<int, int> unordered;
    unordered.Add(1, 1);
    const auto recycled = unordered[1];
    unordered.Clear();
    unordered.Add(2, 7);
    // The list of key 1 was emptied, pooled and reused for key 2, so the old pointer now sees the
    // new value.
    EXPECT_THAT(*recycled, ElementsAre(7));
}

TEST(MultiMapTest, PoolKeepsAHundredAndOneListsOldestFirst) {
    MultiMap<int, int> map;
    std::vector<MultiMap<int, int>::ListPtr> lists;
    for (int key = 0; key < 102; ++key) {
        map.Add(key, key);
        lists.push_back(map[key]);
    }
    for (int key = 0; key < 102; ++key) {
        map.Remove(key);
    }
    EXPECT_THAT(*lists[100], IsEmpty());
    // The pool was full with the lists of keys 0 to 100, so this one was dropped with its content
    // untouched.
    EXPECT_THAT(*lists[101], ElementsAre(101));
    EXPECT_EQ(map.FetchList(), lists[0]);
}

TEST(DoubleMapTest, StaysOneToOne) {
    DoubleMap<int, std::string> map;
    map.Add(1, "a");
    map.Add(2, "b");
    map.Add(3, "a");
    map.Add(1, "c");
    // `Add` ignores a pair whose key or value is already taken, so neither 3 with "a" nor 1 with
    // "c" went in.
    EXPECT_EQ(map.GetKeyByValue("a"), 1);
    EXPECT_EQ(map.GetValueByKey(3), "");
    EXPECT_TRUE(map.Contains(1, "b"));

    map.RemoveByValue("a");
    EXPECT_THAT(map.Keys(), ElementsAre(2));
    // The callback removes entries during the walk, which `ForEach` must withstand.
    map.ForEach([&](int key, const std::string&) { map.RemoveByKey(key); });
    EXPECT_THAT(map.Values(), IsEmpty());

    DoubleMap<int, const int*> pointers;
    pointers.Add(1, nullptr);
    EXPECT_FALSE(pointers.ContainsKey(1));
}

TEST(QueueDictionaryTest, KeepsTheOrderOfInsertion) {
    QueueDictionary<std::string, int> queue;
    // Does nothing on an empty queue, whereas `FirstKey` throws.
    queue.Dequeue();
    EXPECT_THROW(queue.FirstKey(), std::out_of_range);
    queue.Enqueue("c", 1);
    queue.Enqueue("b", 2);
    queue.Enqueue("a", 3);
    EXPECT_THROW(queue.Enqueue("a", 4), std::invalid_argument);

    queue.Dequeue();
    // "c" has just left, so this removes "b" and leaves "a" with 3.
    queue.Remove(queue.FirstKey());
    EXPECT_EQ(queue.Count(), 1U);
    EXPECT_EQ(queue.FirstValue(), 3);
    EXPECT_THROW(queue["c"], std::out_of_range);
}

}  // namespace
}  // namespace OrvModel
