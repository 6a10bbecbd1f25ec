#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace OrvModel {

/// The pending calls of one session by call id, in one array kept in the order of the ids. Ids come in
/// rising order, so a new call goes at the end and a lookup is a binary search; a call that ends leaves a
/// hole that is dropped from either end at once and from the middle when holes are half of the array. So
/// steady traffic allocates nothing, and no id, however a peer chooses it, costs more than a search.
template <class Value>
class CallTable {
public:
    std::size_t Size() const { return live_; }
    bool Empty() const { return live_ == 0; }

    /// A new call under the id, made in place, replacing any call under the same id. The reference holds
    /// until the table next changes.
    Value& Emplace(std::int32_t id) {
        if (entries_.empty() || entries_.back().id < id) {
            entries_.emplace_back(id);
            ++live_;
            return entries_.back().value.emplace();
        }
        // Only after the ids wrapped, or for an id that is in the table already.
        auto at = LowerBound(id);
        if (at != entries_.end() && at->id == id) {
            live_ += at->value ? 0 : 1;
            return at->value.emplace();
        }
        at = entries_.emplace(at, id);
        ++live_;
        return at->value.emplace();
    }

    /// Takes the call out; empty when there is none.
    std::optional<Value> Take(std::int32_t id) {
        const auto at = LowerBound(id);
        if (at == entries_.end() || at->id != id || !at->value) {
            return std::nullopt;
        }
        std::optional<Value> taken = std::move(at->value);
        at->value.reset();
        --live_;
        Trim();
        return taken;
    }

    bool Erase(std::int32_t id) { return Take(id).has_value(); }

    /// Every call, in the order of their ids, and the table empty.
    std::vector<std::pair<std::int32_t, Value>> TakeAll() {
        std::vector<std::pair<std::int32_t, Value>> all;
        all.reserve(live_);
        for (Entry& entry : entries_) {
            if (entry.value) {
                all.emplace_back(entry.id, std::move(*entry.value));
            }
        }
        Clear();
        return all;
    }

    void Clear() {
        entries_.clear();
        head_ = 0;
        live_ = 0;
    }

private:
    struct Entry {
        explicit Entry(std::int32_t id) : id(id) {}

        std::int32_t id;
        std::optional<Value> value;
    };

    typename std::vector<Entry>::iterator LowerBound(std::int32_t id) {
        // Answers mostly come in the order of their calls: the oldest call is tried first.
        if (head_ < entries_.size() && entries_[head_].id >= id) {
            return entries_.begin() + static_cast<std::ptrdiff_t>(head_);
        }
        return std::lower_bound(entries_.begin() + static_cast<std::ptrdiff_t>(head_), entries_.end(), id,
                                [](const Entry& entry, std::int32_t wanted) { return entry.id < wanted; });
    }

    void Trim() {
        while (!entries_.empty() && !entries_.back().value) {
            entries_.pop_back();
        }
        while (head_ < entries_.size() && !entries_[head_].value) {
            ++head_;
        }
        if (head_ >= entries_.size()) {
            Clear();
            return;
        }
        if (entries_.size() - live_ > entries_.size() / 2) {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.value; });
            head_ = 0;
        }
    }

    std::vector<Entry> entries_;
    /// Entries before it are holes.
    std::size_t head_ = 0;
    std::size_t live_ = 0;
};

}  // namespace OrvModel
