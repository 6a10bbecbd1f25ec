/*
 * Keeps the handlers in hash buckets with chained entries. A raise that the inline test misses
 * goes through RaiseByText and Find, where a match with a constant name records its address for
 * later raises.
 */
#include "core/events/named_events.h"

#include "engine/base/log.h"

namespace OrvModel {

void NamedEvents::Add(EventName name, std::shared_ptr<IEvent> handler) {
    Entry* entry = Find(name);
    if (entry == nullptr) {
        Entry*& bucket = buckets_[name.Hash() % kBuckets];
        // The old head is read for next before bucket is overwritten, so the new entry leads its
        // chain; hashes 5 and 517 share bucket 5. A growing deque does not move its entries, so
        // these pointers hold.
        entry = bucket = &entries_.emplace_back(
            Entry{.handlers = {}, .name = std::string(name.Text()), .hash = name.Hash(), .next = bucket});
    }
    entry->handlers.push_back(handler.get());
    handlers_.push_back(std::move(handler));
}

void NamedEvents::Clear() {
    // Buckets point into entries_, and entries point at what handlers_ owns, so the three are
    // emptied together.
    buckets_.fill(nullptr);
    entries_.clear();
    handlers_.clear();
}

void NamedEvents::RaiseByText(const EventName& name, Arguments arguments) const {
    if (const Entry* entry = Find(name)) {
        RunHandlers(*entry, arguments);
    }
}

void NamedEvents::Handle(IEvent& handler, Arguments arguments) {
    try {
        handler.Handle(arguments);
    } catch (...) {
        engine::LogException(std::current_exception());
    }
}

NamedEvents::Entry* NamedEvents::Find(const EventName& name) const {
    Entry* entry = buckets_[name.Hash() % kBuckets];
    while (entry != nullptr && !entry->IsNamed(name)) {
        entry = entry->next;
    }
    return entry;
}

bool NamedEvents::Entry::IsNamed(const EventName& other) {
    const std::string_view text = other.Text();
    if (text.size() != name.size()) {
        return false;
    }
    // The same place and length mean the same text.
    if (other.IsConstant() && text.data() == constantText) {
        return true;
    }
    // The hash rules out nearly every other name cheaply; only the text tells two names of one hash apart.
    if (hash != other.Hash() || name != text) {
        return false;
    }
    if (other.IsConstant()) {
        // Only a constant's address is recorded, since other text may change or its memory be
        // reused.
        constantText = text.data();
    }
    return true;
}

}  // namespace OrvModel
