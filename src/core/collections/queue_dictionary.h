#pragma once

#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace OrvModel {

/// A map that remembers the order of insertion. Reading what is not there throws `std::out_of_range`.
template <class T, class K>
class QueueDictionary {
public:
    void Enqueue(const T& key, K value) {
        if (!dictionary.try_emplace(key, std::move(value)).second) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        list.push_back(key);
    }

    /// Drops the oldest pair, if there is one.
    void Dequeue() {
        if (!list.empty()) {
            dictionary.erase(list.front());
            list.pop_front();
        }
    }

    /// The key is taken by value because it may be `FirstKey()`.
    void Remove(T key) {
        dictionary.erase(key);
        std::erase(list, key);
    }

    bool ContainsKey(const T& key) const { return dictionary.contains(key); }
    std::size_t Count() const { return list.size(); }
    const T& FirstKey() const { return list.at(0); }
    const K& FirstValue() const { return dictionary.at(FirstKey()); }
    const K& operator[](const T& key) const { return dictionary.at(key); }

    void Clear() {
        list.clear();
        dictionary.clear();
    }

private:
    std::deque<T> list;
    std::unordered_map<T, K> dictionary;
};

}  // namespace OrvModel
