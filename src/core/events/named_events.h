#pragma once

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
/// registered never reaches another name's handlers, whatever its hash.
class NamedEvents {
public:
    NamedEvents();

    /// A null handler is kept and skipped.
    void Add(EventName name, std::shared_ptr<IEvent> handler);
    void Clear();

    /// Runs the name's handlers in order; what one throws is logged.
    void Raise(const EventName& name, Arguments arguments) const;

private:
    struct Entry {
        std::uint64_t hash;
        std::string name;
        std::vector<IEvent*> handlers;
        /// The next entry in the same bucket.
        Entry* next = nullptr;
        /// The text of a constant name found equal to `name`, so that the next raise with that constant
        /// compares no letters.
        const char* constantText = nullptr;

        bool IsNamed(const EventName& other);
    };

    Entry* Find(const EventName& name) const;

    std::vector<Entry*> buckets_;
    std::deque<Entry> entries_;
    std::vector<std::shared_ptr<IEvent>> handlers_;
};

}  // namespace OrvModel
