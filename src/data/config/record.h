#pragma once

#include <memory>
#include <string_view>
#include <utility>

namespace OrvModel {

[[noreturn]] void ThrowMissingRecord(std::string_view kind, int id);

/// A checked reference to a row of a table: false when the table has no such row, and then any use
/// throws with the kind and the id that was asked for. It is cheap to copy and keeps its row alive,
/// so it may be stored, or carried by an event, across a reload of the tables.
template <class T>
class Record {
public:
    Record() = default;
    Record(std::shared_ptr<const T> row, int id) : row_(std::move(row)), id_(id) {}

    explicit operator bool() const { return row_ != nullptr; }

    const T& operator*() const {
        if (!row_)
            ThrowMissingRecord(T::kKind, id_);
        return *row_;
    }
    const T* operator->() const { return &**this; }

    bool operator==(const Record& other) const { return row_ == other.row_; }

private:
    std::shared_ptr<const T> row_;
    int id_ = 0;
};

}  // namespace OrvModel
