#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/errors.h"

namespace OrvModel {
namespace detail {

/// Several values for each key, in lists that are reused through a bounded pool.
template <class Dictionary>
class BasicMultiMap {
public:
    using Key = typename Dictionary::key_type;
    /// A live list. It is emptied when its key goes and may come back under another key; whoever keeps one
    /// can still read it safely.
    using ListPtr = typename Dictionary::mapped_type;
    using List = typename ListPtr::element_type;
    using Value = typename List::value_type;

    /// A list is kept while the pool holds no more than this, so the pool grows to one more.
    static constexpr std::size_t kPoolLimit = 100;

    void Add(const Key& key, Value value) {
        ListPtr& list = dictionary[key];
        if (!list) {
            list = FetchList();
        }
        list->push_back(std::move(value));
    }

    /// Removes the first such value, and the key with its last one.
    bool Remove(const Key& key, const Value& value) {
        const ListPtr list = (*this)[key];
        if (!list) {
            return false;
        }
        const auto found = std::find(list->begin(), list->end(), value);
        if (found == list->end()) {
            return false;
        }
        list->erase(found);
        if (list->empty()) {
            Remove(key);
        }
        return true;
    }

    bool Remove(const Key& key) {
        const auto found = dictionary.find(key);
        if (found == dictionary.end()) {
            return false;
        }
        RecycleList(std::move(found->second));
        dictionary.erase(found);
        return true;
    }

    /// Null when the key is absent.
    ListPtr operator[](const Key& key) const {
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? nullptr : found->second;
    }

    /// A copy of the key's values.
    List GetAll(const Key& key) const {
        const ListPtr list = (*this)[key];
        return list ? *list : List();
    }

    /// The key's first value, or the default.
    Value GetOne(const Key& key) const {
        const ListPtr list = (*this)[key];
        return list && !list->empty() ? list->front() : Value();
    }

    bool Contains(const Key& key, const Value& value) const {
        const ListPtr list = (*this)[key];
        return list && std::find(list->begin(), list->end(), value) != list->end();
    }

    bool ContainsKey(const Key& key) const { return dictionary.contains(key); }
    /// The number of keys.
    std::size_t Count() const { return dictionary.size(); }
    Dictionary& GetDictionary() { return dictionary; }
    const Dictionary& GetDictionary() const { return dictionary; }

    const typename Dictionary::value_type& First() const {
        if (dictionary.empty()) {
            throw InvalidOperationError("The map is empty.");
        }
        return *dictionary.begin();
    }

    ListPtr FetchList() {
        if (queue.empty()) {
            return std::make_shared<List>();
        }
        ListPtr list = std::move(queue.front());
        queue.pop_front();
        list->clear();
        return list;
    }

    void RecycleList(ListPtr list) {
        if (list && queue.size() <= kPoolLimit) {
            list->clear();
            queue.push_back(std::move(list));
        }
    }

protected:
    Dictionary dictionary;

private:
    std::deque<ListPtr> queue;
};

}  // namespace detail

/// Several values for each key, with the keys in ascending order.
template <class T, class K>
class MultiMap : public detail::BasicMultiMap<std::map<T, std::shared_ptr<std::vector<K>>>> {
public:
    const T& FirstKey() const { return this->First().first; }

    /// Drops the lists as they are.
    void Clear() { this->dictionary.clear(); }
};

/// Several values for each key, with the keys in no order.
template <class T, class K>
class UnOrderMultiMap : public detail::BasicMultiMap<std::unordered_map<T, std::shared_ptr<std::vector<K>>>> {
public:
    /// Offers the lists to the pool.
    void Clear() {
        for (auto& [key, list] : this->dictionary) {
            this->RecycleList(std::move(list));
        }
        this->dictionary.clear();
    }
};

}  // namespace OrvModel
