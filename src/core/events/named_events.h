#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/events/event.h"

namespace OrvModel {

/// The handlers of the named events, by name. Part of the event system.
///
/// Raising is frequent and the names are few and fixed, so the table is a power-of-two array indexed by the
/// hash that the name brings along. A lookup compares the text as well as the hash, so a name that nobody
/// registered never reaches another name's handlers, whatever its hash. A constant name that has been found
/// so once is known afterwards by where its text lies, which a raise tests in the raiser's own code.
class NamedEvents {
public:
    /// A null handler is kept and skipped.
    void Add(EventName name, std::shared_ptr<IEvent> handler);
    void Clear();

    /// Runs the name's handlers in order; what one throws is logged.
    ///
    /// Inline: for a constant name the compiler knows the bucket, the length and the place of the text, so
    /// that a name found before costs a few comparisons and no call.
    void Raise(const EventName& name, Arguments arguments) const {
        const Entry* entry = buckets_[name.Hash() % kBuckets];
        if (entry != nullptr && name.IsConstant() && entry->constantText == name.Text().data() &&
            entry->name.size() == name.Text().size()) {
            RunHandlers(*entry, arguments);
        } else {
            RaiseByText(name, arguments);
        }
    }

private:
    static constexpr std::size_t kBuckets = 512;

    struct Entry {
        /// The text of a constant name found equal to `name`, so that the next raise with that constant
        /// compares no letters. A constant's text never changes where it lies, so the same place and length
        /// mean the same name.
        const char* constantText = nullptr;
        std::vector<IEvent*> handlers;
        std::string name;
        std::uint64_t hash = 0;
        /// The next entry in the same bucket.
        Entry* next = nullptr;

        bool IsNamed(const EventName& other);
    };

    /// The way of every name that `Raise` does not recognise at once: by hash and text.
    void RaiseByText(const EventName& name, Arguments arguments) const;

    static void RunHandlers(const Entry& entry, Arguments arguments) {
        // By index: a handler may register another, which runs in this same raise.
        for (std::size_t i = 0; i < entry.handlers.size(); ++i) {
            if (IEvent* handler = entry.handlers[i]) {
                Handle(*handler, arguments);
            }
        }
    }

    /// Out of line, so that the raiser's code holds no handling of what a handler throws.
    static void Handle(IEvent& handler, Arguments arguments);
    Entry* Find(const EventName& name) const;

    std::array<Entry*, kBuckets> buckets_{};
    std::deque<Entry> entries_;
    std::vector<std::shared_ptr<IEvent>> handlers_;
};

}  // namespace OrvModel
