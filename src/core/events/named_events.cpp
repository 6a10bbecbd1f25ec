#include "core/events/named_events.h"

#include "engine/base/log.h"

#include <algorithm>

namespace OrvModel {
namespace {

constexpr std::size_t kBuckets = 512;

}  // namespace

NamedEvents::NamedEvents() : buckets_(kBuckets) {}

void NamedEvents::Add(EventName name, std::shared_ptr<IEvent> handler) {
    Entry* entry = Find(name);
    if (entry == nullptr) {
        Entry*& bucket = buckets_[name.Hash() % kBuckets];
        entry = bucket = &entries_.emplace_back(Entry{name.Hash(), std::string(name.Text()), {}, bucket});
    }
    entry->handlers.push_back(handler.get());
    handlers_.push_back(std::move(handler));
}

void NamedEvents::Clear() {
    std::ranges::fill(buckets_, nullptr);
    entries_.clear();
    handlers_.clear();
}

void NamedEvents::Raise(const EventName& name, Arguments arguments) const {
    const Entry* entry = Find(name);
    if (entry == nullptr) {
        return;
    }
    // By index: a handler may register another.
    for (std::size_t i = 0; i < entry->handlers.size(); ++i) {
        if (IEvent* handler = entry->handlers[i]) {
            engine::Guarded([&] { handler->Handle(arguments); });
        }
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
    // A constant's text never changes where it lies, so the same place means the same name.
    if (other.IsConstant() && text.data() == constantText) {
        return true;
    }
    // The hash rules out nearly every other name cheaply; only the text tells two names of one hash apart.
    if (hash != other.Hash() || name != text) {
        return false;
    }
    if (other.IsConstant()) {
        constantText = text.data();
    }
    return true;
}

}  // namespace OrvModel
